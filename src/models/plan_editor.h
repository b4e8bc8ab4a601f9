// PlanEditor: everything the plan page edits, as plain data. The window turns the
// player's input into one operation here and then draws what the editor says; it
// never reads the plans back from its controls.
//
// What it holds: the champion being edited, the source shown (default build,
// recommended builds, my plans), the tab shown for each, each user plan's saved and
// edited lines and modified mark (in the champion's record), the press that may
// become a drag and the drag in progress, and the champion's edit history for undo
// and redo. What the thirty slots show is always derived from that, so the slots,
// the modified marks, save/revert and apply can never disagree.
//
// Rules kept everywhere:
// - what the slots show is the shown plan's edited lines (ids the item table lacks
//   shown as empty); an item lifted out of a slot for a drag has left the plan until
//   the drag ends, and a drag cut short puts it back;
// - a plan is modified exactly when its edited lines differ from its saved lines;
// - only new, save, delete, rename and saving on leaving write the plan file (and
//   opening a champion, which puts its section in normal form);
// - plans that could not be read, or whose section could not be put in normal form,
//   are read only: nothing edits them and nothing writes the file for them;
// - every change of a plan's edited lines can be undone, and nothing else is;
// - apply writes exactly what the slots show, and nothing when no plan is shown.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/build_plan.h"
#include "catalogue/champion_table.h"
#include "plans/plan_read_status.h"
#include "plans/plan_write_status.h"

namespace models {

enum class PlanSource { DefaultBuild, Recommended, MyPlans };

struct SlotRef {
    int row = 0;
    int position = 0;
    bool operator==(const SlotRef& other) const { return row == other.row && position == other.position; }
};

// The plan file as the editor uses it.
class IPlanStorage {
public:
    virtual ~IPlanStorage() = default;
    // Replaces the champion's user plans with the stored ones; when the file could not
    // be read (InUse, ReadFailed) the list is left empty: the plans are unknown.
    virtual plans::PlanReadStatus LoadPlans(catalogue::ChampionInfo& champion) = 0;
    // Puts the champion's section in normal form (plans in keys 1 to n).
    virtual plans::PlanWriteStatus SaveAllPlans(catalogue::ChampionInfo& champion) = 0;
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

// Why the champion's plans are read only: they could not be read (so they are
// unknown, not "none"), or the section could not be put in normal form on opening
// (so a position no longer names one key of the file).
struct ReadOnlyPlans {
    std::optional<plans::PlanReadStatus> readFailure;
    std::optional<plans::PlanWriteStatus> rewriteFailure;
};

enum class PasteOutcome {
    Pasted,
    ReplacedUnsavedEdits,  // the plan's unsaved edits gave way (undo brings them back)
    NothingKnown,          // no item this edition knows: nothing changed
    ReadOnly,              // the plans are read only: nothing changed
    NoChampion,
};

// The question asked before the champion's edited plans are left behind (closing,
// going back to the champion grid, following champion select), and its answers.
inline constexpr wchar_t kUnsavedPlansText[] = L"您有修改的方案未保存，是否保存？";
enum class UnsavedAnswer { Save, Discard, Stay };

struct LeaveOutcome {
    bool mayLeave = true;
    // A save that failed: the first failing write, and the plans still unsaved.
    std::optional<plans::PlanWriteStatus> failedSave;
    std::vector<std::wstring> unsavedNames;
};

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
    // Whether the slots take edits: my plans shown, and not read only.
    bool SlotsEditable() const { return champion_ && !readOnly_ && source_ == PlanSource::MyPlans; }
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
    // The names of the plans with unsaved edits, in tab order.
    std::vector<std::wstring> UnsavedPlanNames() const;
    // Why the champion's plans cannot be edited; nullopt when they can.
    const std::optional<ReadOnlyPlans>& PlansReadOnly() const { return readOnly_; }
    // The name the rename dialog starts from: the shown plan's own name, without the
    // tab's unsaved mark; empty when no plan of mine is shown.
    std::wstring ShownPlanName() const;
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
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

    // Whether an edit, new plan, save, delete or rename was refused because the plans
    // are read only (the player is told why), once.
    bool TakeReadOnlyRefusal() {
        const bool refused = readOnlyRefused_;
        readOnlyRefused_ = false;
        return refused;
    }

    // --- Operations: each returns whether what the page shows changed --------------
    // Shows the champion's default build, with its plans freshly read from the file.
    // The edit history stays when the same champion opens again and is cleared when
    // another one opens.
    bool OpenChampion(catalogue::ChampionInfo* champion);
    bool SelectSource(PlanSource source);
    bool SelectTab(int index);
    // Adds the item to the first free slot of the block (kEveryBlock: every block in
    // order), switching to my plans first.
    bool AddItem(int32_t itemId, int block);
    bool RemoveItem(SlotRef slot);
    // Replaces the shown plan's lines with pasted ones (0: empty slot), switching to my
    // plans first; an edit like any other, so save, revert and undo treat it alike.
    // Lines without a known item are refused whole.
    PasteOutcome Paste(const catalogue::ItemLines& lines);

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
    // Ends a drag without placing it: an item lifted from a slot goes back there.
    bool CancelDrag();

    // Undo and redo the last change of a plan's edited lines (an add, remove, move,
    // swap, drop, paste, revert or discard), showing the plan it changed.
    bool Undo();
    bool Redo();

    // Adds an empty plan after the others and shows it; nullopt when there is no room.
    // A plan the file would not hold is not added.
    std::optional<plans::PlanWriteStatus> NewPlan();
    // Saves the shown plan; nullopt when it has nothing to save.
    std::optional<plans::PlanWriteStatus> Save();
    bool Revert();
    DeleteOutcome DeletePlan(int index);
    // Renames the shown plan; an empty name or its own name changes nothing (Written).
    // Unsaved edits stay unsaved: the file gets the name with the saved lines.
    plans::PlanWriteStatus Rename(const std::wstring& name);
    ApplyOutcome Apply();
    // The player leaves the champion's page: no press or drag outlives it.
    void Leave();
    // Saves every modified plan. Written when every write succeeded; a plan whose
    // write failed stays modified.
    plans::PlanWriteStatus SaveAllModified();

    // Before the champion's plans are left behind: a drag in progress is cut short
    // first (its item back where it came from); then true when the unsaved-plans
    // question must be asked.
    bool MustAskBeforeLeaving();
    // What the answer does: Save writes every modified plan and lets the player go on
    // only when all were written; Discard puts every plan back to its saved lines (an
    // undoable change) and goes on; Stay changes nothing and stays.
    LeaveOutcome AnswerUnsavedQuestion(UnsavedAnswer answer);

private:
    struct Press {
        std::optional<SlotRef> slot;
        int32_t item = 0;
    };
    struct Drag {
        int32_t item = 0;
        std::optional<SlotRef> from;
        // For a drag out of a slot: the plan it left and that plan's lines before.
        int planId = 0;
        catalogue::ItemLines linesBefore{};
    };
    // One plan's edited lines before and after a change; plans are named by an id of
    // their own, which follows them through deletes of other plans.
    struct LinesChange {
        int planId = 0;
        catalogue::ItemLines before{};
        catalogue::ItemLines after{};
    };
    using HistoryStep = std::vector<LinesChange>;

    const std::vector<catalogue::BuildPlan>* ShownList() const;
    const catalogue::BuildPlan* ShownPlan() const;
    catalogue::BuildPlan* ShownUserPlan();
    int& TabOfSource();
    int TabOfSource() const;
    catalogue::ItemLines Known(const catalogue::ItemLines& lines) const;
    // Switches to my plans when another source is shown; false without a champion.
    bool EnsureMyPlans();
    // Changes the shown user plan's edited lines; the first edit of a champion without
    // plans makes plan 1 and carries the edit over into it. Read-only plans refuse.
    bool Edit(const std::function<void(catalogue::ItemLines&)>& change);
    void SetEditedLines(catalogue::BuildPlan& plan, const catalogue::ItemLines& lines);
    void Record(HistoryStep step);
    // Applies the step's lines (after, or before when undoing) and shows the plan.
    bool Replay(const HistoryStep& step, bool undoing);
    // Takes steps off `from` until one still finds a plan, replays it and keeps it on `to`.
    bool Walk(std::vector<HistoryStep>& from, std::vector<HistoryStep>& to, bool undoing);
    int IndexOfPlan(int planId) const;
    // True (and remembered for the window) when the plans are read only.
    bool RefuseReadOnly();
    void ForgetHistory();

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
    std::optional<ReadOnlyPlans> readOnly_;
    bool readOnlyRefused_ = false;
    // The ids of the champion's user plans, in list order.
    std::vector<int> planIds_;
    int nextPlanId_ = 1;
    catalogue::ChampionInfo* historyChampion_ = nullptr;
    std::vector<HistoryStep> undo_;
    std::vector<HistoryStep> redo_;
};

}  // namespace models
