// PlanEditor: everything the plan page edits, as plain data. The window turns the
// player's input into one operation here and then draws what the editor says; it
// never reads the plans back from its controls.
//
// What it holds: the champion being edited, the source shown (default build,
// recommended builds, my plans), the tab shown for each, each user plan's saved and
// edited lines and modified mark (in the champion's record), the press that may
// become a drag and the drag in progress. What the thirty slots show is always
// derived from that, so the slots, the modified marks, save/revert and apply can
// never disagree.
//
// Rules kept everywhere:
// - what the slots show is the shown plan's edited lines (ids the item table lacks
//   shown as empty); an item lifted out of a slot for a drag has left the plan;
// - a plan is modified exactly when its edited lines differ from its saved lines;
// - only new, save, delete, rename and saving on leaving write the plan file (and
//   opening a champion, which puts its section in normal form);
// - apply writes exactly what the slots show, and nothing when no plan is shown.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/build_plan.h"
#include "catalogue/champion_table.h"
#include "plans/plan_write_status.h"

namespace mainwindow {

// The values are the source tabs' control ids.
enum class PlanSource { DefaultBuild = 1067, Recommended = 1068, MyPlans = 1069 };

struct SlotRef {
    int row = 0;
    int position = 0;
    bool operator==(const SlotRef& other) const { return row == other.row && position == other.position; }
};

// The plan file as the editor uses it.
class IPlanStorage {
public:
    virtual ~IPlanStorage() = default;
    // Replaces the champion's user plans with the stored ones.
    virtual void LoadPlans(catalogue::ChampionInfo& champion) = 0;
    // Puts the champion's section in normal form (plans in keys 1 to n).
    virtual plans::PlanWriteStatus SaveAllPlans(const catalogue::ChampionInfo& champion) = 0;
    // Writes the plan's saved lines and name at the position.
    virtual plans::PlanWriteStatus SavePlan(const catalogue::BuildPlan& plan, const std::wstring& championKey,
                                            int position) = 0;
    // Removes the plan at the position from the file and from the champion's list.
    virtual plans::PlanWriteStatus DeletePlan(catalogue::ChampionInfo& champion, int position) = 0;
};

// The game's item-set files as the editor uses them.
class IGameFiles {
public:
    virtual ~IGameFiles() = default;
    // Writes the lines (0: empty slot) as the champion's item set, titled title.
    virtual void Apply(const catalogue::ChampionInfo& champion, const catalogue::ItemLines& lines,
                       const std::wstring& title) = 0;
    // Puts the champion back to the game's own default.
    virtual void Restore(const catalogue::ChampionInfo& champion) = 0;
};

// One tab as the page shows it.
struct PlanTab {
    std::wstring text;  // the name, with "*" while an editable plan has unsaved edits
    bool selected = false;
};

enum class ApplyOutcome { NoChampion, NothingToApply, Applied, Restored };

struct DeleteOutcome {
    bool deleted = false;  // the plan left the list
    plans::PlanWriteStatus status = plans::PlanWriteStatus::Written;
};

class PlanEditor {
public:
    // isKnownItem: whether an id is an item of the item table; other ids show as empty.
    PlanEditor(IPlanStorage& storage, IGameFiles& gameFiles, std::function<bool(int32_t)> isKnownItem);

    // --- What the page shows -------------------------------------------------------
    catalogue::ChampionInfo* Champion() const { return champion_; }
    PlanSource Source() const { return source_; }
    // The thirty slots: 0 for an empty slot.
    catalogue::ItemLines Slots() const;
    int32_t SlotItem(SlotRef slot) const;
    // The tabs of the source shown (none for the default build).
    std::vector<PlanTab> Tabs() const;
    bool TabsEditable() const { return source_ == PlanSource::MyPlans; }
    // Index of the tab shown in the current source; -1 when none.
    int ShownTab() const;
    bool CanAddPlan() const;
    // Save and revert: shown on my plans, enabled while the shown plan is modified.
    bool ShowsSaveAndRevert() const { return champion_ && source_ == PlanSource::MyPlans; }
    bool ShownPlanModified() const;
    // The hint that only my plans can be edited.
    bool ShowsReadOnlyHint() const { return champion_ && source_ != PlanSource::MyPlans; }
    // Whether the apply button has something to write or restore.
    bool CanApply() const;
    // The title an item set of the shown build carries: the shown plan's name on my
    // plans (as its tab shows it, without the unsaved mark), else the champion's name.
    std::wstring ItemSetTitle() const;
    bool HasUnsavedPlans() const;
    // The item a drag carries; 0 when no drag is in progress.
    int32_t DraggedItem() const { return drag_ ? drag_->item : 0; }
    bool DraggingFromSlot() const { return drag_ && drag_->from.has_value(); }

    // The write an edit needed and the file refused (the first edit of a champion
    // without plans stores plan 1), once; the edit was not made.
    std::optional<plans::PlanWriteStatus> TakeRefusedWrite() {
        std::optional<plans::PlanWriteStatus> refused = refusedWrite_;
        refusedWrite_.reset();
        return refused;
    }

    // --- Operations: each returns whether what the page shows changed --------------
    // Shows the champion's default build, with its plans freshly read from the file.
    bool OpenChampion(catalogue::ChampionInfo* champion);
    bool SelectSource(PlanSource source);
    bool SelectTab(int index);
    // Adds the item to the first free slot of the rows the command tries (0: all rows
    // in order), switching to my plans first.
    bool AddItem(int32_t itemId, int command);
    bool RemoveItem(SlotRef slot);
    // Replaces the shown plan's lines with pasted ones (0: empty slot), switching to my
    // plans first; an edit like any other, so save and revert treat it alike.
    bool Paste(const catalogue::ItemLines& lines);

    // A left press anywhere on the page: on a slot, on an item picture that lends its
    // item (itemId), or on neither.
    void PressSlot(SlotRef slot) { press_ = Press{slot, 0}; }
    void PressPicture(int32_t itemId) { press_ = Press{std::nullopt, itemId}; }
    void PressElsewhere() { press_.reset(); }
    void Release() { press_.reset(); }
    // The item a drag of the last press would carry (0: the press cannot start one):
    // only on my plans, only from a slot or picture that shows an item.
    int32_t PressedItem() const;
    // Starts the drag of the last press; a slot's item leaves the slot at once.
    bool BeginPressDrag();
    // Starts a drag of an item from the item grid, switching to my plans first.
    bool BeginItemDrag(int32_t itemId);
    // Ends the drag: onto a slot the item is placed (the slot it came from takes what
    // the target held); anywhere else it is not placed.
    bool Drop(std::optional<SlotRef> target);

    // Adds an empty plan after the others and shows it; nullopt when there is no room.
    // A plan the file would not hold is not added.
    std::optional<plans::PlanWriteStatus> NewPlan();
    // Saves the shown plan; nullopt when it has nothing to save.
    std::optional<plans::PlanWriteStatus> Save();
    bool Revert();
    DeleteOutcome DeletePlan(int index);
    // Renames the shown plan; an empty name or the tab's own text changes nothing
    // (Written). Unsaved edits stay unsaved: the file gets the name with the saved lines.
    plans::PlanWriteStatus Rename(const std::wstring& name);
    ApplyOutcome Apply();
    // The player leaves the champion's page: no press or drag outlives it.
    void Leave();
    // Saves every modified plan (the unsaved-plans question answered yes). Written
    // when every write succeeded; a plan whose write failed stays modified.
    plans::PlanWriteStatus SaveAllModified();

private:
    struct Press {
        std::optional<SlotRef> slot;
        int32_t item = 0;
    };
    struct Drag {
        int32_t item = 0;
        std::optional<SlotRef> from;
    };

    const std::vector<catalogue::BuildPlan>* ShownList() const;
    const catalogue::BuildPlan* ShownPlan() const;
    catalogue::BuildPlan* ShownUserPlan();
    int& TabOfSource();
    int TabOfSource() const;
    catalogue::ItemLines Known(const catalogue::ItemLines& lines) const;
    // Switches to my plans when another source is shown; false without a champion.
    bool EnsureMyPlans();
    // Changes the shown user plan's edited lines; the first edit of a champion without
    // plans makes plan 1 and carries the edit over into it.
    bool Edit(const std::function<void(catalogue::ItemLines&)>& change);

    IPlanStorage& storage_;
    IGameFiles& gameFiles_;
    std::function<bool(int32_t)> isKnownItem_;

    catalogue::ChampionInfo* champion_ = nullptr;
    PlanSource source_ = PlanSource::DefaultBuild;
    int recommendedTab_ = 0;
    int myTab_ = 0;
    std::optional<Press> press_;
    std::optional<Drag> drag_;
    std::optional<plans::PlanWriteStatus> refusedWrite_;
};

}  // namespace mainwindow
