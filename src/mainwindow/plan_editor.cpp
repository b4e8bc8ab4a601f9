/*
 * Holds the state behind the plan page: the opened champion, the chosen source, a remembered tab
 * for each list, and the press or drag under way. What the page shows is worked out from these on
 * each call, with unknown item ids blanked. Slot changes go through Edit, which turns to the
 * player's own plans and changes their edited lines. Saving commits a copy and takes it over only
 * once the storage reports it written. OpenChampion comes first, since without a champion the
 * operations have nothing to act on.
 */
#include "mainwindow/plan_editor.h"

#include <algorithm>

#include "mainwindow/plan_slot_rules.h"

namespace mainwindow {
namespace {

using catalogue::BuildPlan;
using catalogue::ItemLines;

// Does no range check. Slots reach it after InGrid, from FirstFreeSlot, or after SlotItem found an
// item in them.
int32_t& At(ItemLines& lines, SlotRef slot) {
    return lines[static_cast<size_t>(slot.row)][static_cast<size_t>(slot.position)];
}

bool InGrid(SlotRef slot) {
    return slot.row >= 0 && slot.row < catalogue::kPlanLines && slot.position >= 0 &&
           slot.position < catalogue::kLineSlots;
}

bool IsEmpty(const ItemLines& lines) {
    return lines == ItemLines{};
}

}  // namespace

PlanEditor::PlanEditor(IPlanStorage& storage, IGameFiles& gameFiles, std::function<bool(int32_t)> isKnownItem)
    : storage_(storage), gameFiles_(gameFiles), isKnownItem_(std::move(isKnownItem)) {}

// --- What the page shows -----------------------------------------------------------

const std::vector<BuildPlan>* PlanEditor::ShownList() const {
    if (!champion_) return nullptr;
    if (source_ == PlanSource::Recommended) return &champion_->recommendedBuilds;
    if (source_ == PlanSource::MyPlans) return &champion_->userPlans;
    return nullptr;
}

// The two lists remember their tabs separately. The default build has no tabs, and callers leave
// before this when ShownList is null.
int PlanEditor::TabOfSource() const {
    return source_ == PlanSource::Recommended ? recommendedTab_ : myTab_;
}

int& PlanEditor::TabOfSource() {
    return source_ == PlanSource::Recommended ? recommendedTab_ : myTab_;
}

// Gives -1 when there is no tab to show: no champion, the default build, or an empty list.
int PlanEditor::ShownTab() const {
    const std::vector<BuildPlan>* list = ShownList();
    if (!list || list->empty()) return -1;
    // A remembered tab past the end (the list got shorter) falls back to the first.
    const int tab = TabOfSource();
    return tab >= 0 && static_cast<size_t>(tab) < list->size() ? tab : 0;
}

// The result points into the champion's own data; adding or deleting a plan can leave it dangling,
// so it is fetched anew for each operation.
const BuildPlan* PlanEditor::ShownPlan() const {
    if (!champion_) return nullptr;
    if (source_ == PlanSource::DefaultBuild) return &champion_->defaultBuild;
    const int tab = ShownTab();
    return tab < 0 ? nullptr : &(*ShownList())[static_cast<size_t>(tab)];
}

BuildPlan* PlanEditor::ShownUserPlan() {
    if (!champion_ || source_ != PlanSource::MyPlans) return nullptr;
    const int tab = ShownTab();
    return tab < 0 ? nullptr : &champion_->userPlans[static_cast<size_t>(tab)];
}

// Works on a copy, so a plan keeps ids the item table does not know until an edit or a paste
// writes the filtered lines back.
ItemLines PlanEditor::Known(const ItemLines& lines) const {
    ItemLines known = lines;
    for (catalogue::ItemLine& line : known)
        for (int32_t& id : line)
            if (id != 0 && !isKnownItem_(id)) id = 0;
    return known;
}

ItemLines PlanEditor::Slots() const {
    const BuildPlan* plan = ShownPlan();
    if (!plan) return ItemLines{};
    // User plans keep their edited lines equal to the saved ones while unmodified;
    // the data set's builds are never edited.
    return Known(source_ == PlanSource::MyPlans ? plan->editedLines : plan->ShownLines());
}

// 0 stands for an empty slot, a slot outside the grid and an unknown item alike, so a non-zero
// result also proves the slot is in range.
int32_t PlanEditor::SlotItem(SlotRef slot) const {
    if (!InGrid(slot)) return 0;
    ItemLines slots = Slots();
    return At(slots, slot);
}

std::vector<PlanTab> PlanEditor::Tabs() const {
    std::vector<PlanTab> tabs;
    const std::vector<BuildPlan>* list = ShownList();
    if (!list) return tabs;
    const int shown = ShownTab();
    for (size_t i = 0; i < list->size(); ++i) {
        const BuildPlan& plan = (*list)[i];
        tabs.push_back(PlanTab{PlanTabText(plan.name, TabsEditable() && plan.modified), static_cast<int>(i) == shown});
    }
    return tabs;
}

bool PlanEditor::CanAddPlan() const {
    return champion_ && source_ == PlanSource::MyPlans && champion_->userPlans.size() < catalogue::kMaxUserPlans;
}

bool PlanEditor::ShownPlanModified() const {
    if (!champion_ || source_ != PlanSource::MyPlans) return false;
    const BuildPlan* plan = ShownPlan();
    return plan && plan->modified;
}

bool PlanEditor::CanApply() const {
    return ShownPlan() != nullptr;
}

// With my plans chosen but none made yet, the champion's name stands in for the plan name.
std::wstring PlanEditor::ItemSetTitle() const {
    if (!champion_) return std::wstring();
    if (source_ != PlanSource::MyPlans) return champion_->Name;
    const BuildPlan* plan = ShownPlan();
    return plan ? plan->name : champion_->Name;
}

// Looks at all of the champion's own plans, whichever source or tab is shown.
bool PlanEditor::HasUnsavedPlans() const {
    if (!champion_) return false;
    return std::any_of(champion_->userPlans.begin(), champion_->userPlans.end(),
                       [](const BuildPlan& plan) { return plan.modified != 0; });
}

// A press on a slot is looked up now, not when it began, so it gives what the slot currently
// holds.
int32_t PlanEditor::PressedItem() const {
    if (!press_ || !champion_ || source_ != PlanSource::MyPlans) return 0;
    if (press_->slot) return SlotItem(*press_->slot);
    return press_->item != 0 && isKnownItem_(press_->item) ? press_->item : 0;
}

// --- Operations --------------------------------------------------------------------

bool PlanEditor::OpenChampion(catalogue::ChampionInfo* champion) {
    // The editor keeps this pointer and changes the champion's lists in place, so the champion
    // must stay alive until another one, or null, is opened.
    champion_ = champion;
    source_ = PlanSource::DefaultBuild;
    // Tabs belong to the champion they were chosen for.
    recommendedTab_ = 0;
    myTab_ = 0;
    press_.reset();
    drag_.reset();
    if (!champion_) return true;
    storage_.LoadPlans(*champion_);
    storage_.SaveAllPlans(*champion_);
    // Each plan starts out unmodified, with its edited lines equal to its saved ones; Slots relies
    // on that.
    for (BuildPlan& plan : champion_->userPlans) {
        plan.editedLines = plan.savedLines;
        plan.modified = 0;
    }
    champion_->hasPlans = champion_->userPlans.empty() ? 0 : 1;
    return true;
}

bool PlanEditor::SelectSource(PlanSource source) {
    if (!champion_) return false;
    source_ = source;
    return true;
}

// An index out of range selects the first tab; false means there is no tab at all.
bool PlanEditor::SelectTab(int index) {
    const std::vector<BuildPlan>* list = ShownList();
    if (!list || list->empty()) return false;
    if (index < 0 || static_cast<size_t>(index) >= list->size()) index = 0;
    TabOfSource() = index;
    return true;
}

bool PlanEditor::EnsureMyPlans() {
    if (!champion_) return false;
    source_ = PlanSource::MyPlans;
    return true;
}

// The one way slots change. It switches to my plans first, so an edit made while a data set build
// is shown lands in the player's plan. `change` gets a filtered copy and may leave it as it is.
bool PlanEditor::Edit(const std::function<void(ItemLines&)>& change) {
    if (!EnsureMyPlans()) return false;
    if (BuildPlan* plan = ShownUserPlan()) {
        ItemLines lines = Known(plan->editedLines);
        change(lines);
        plan->editedLines = lines;
        // Compared rather than just set: adding an item and then removing it makes the plan
        // unmodified again.
        plan->modified = plan->editedLines == plan->savedLines ? 0 : 1;
        return true;
    }
    // No plan yet: the edit is collected on a scratch plan, which becomes plan 1. The
    // file gets plan 1 empty; the edit stays unsaved until the player saves. A plan
    // the file refused would later look saved without being there, so it is not made.
    BuildPlan scratch;
    change(scratch.editedLines);
    // A change that placed nothing, such as an empty paste, creates no plan and writes nothing.
    if (IsEmpty(scratch.editedLines)) return true;
    scratch.name = NewPlanName(1);
    const plans::PlanWriteStatus status = storage_.SavePlan(scratch, champion_->Key, 0);
    if (status != plans::PlanWriteStatus::Written) {
        // The return value stays true, so the refusal is passed on through refusedWrite_.
        refusedWrite_ = status;
        return true;
    }
    scratch.modified = 1;
    champion_->userPlans.push_back(scratch);
    myTab_ = 0;
    return true;
}

bool PlanEditor::AddItem(int32_t itemId, int command) {
    if (!EnsureMyPlans()) return false;
    // An unknown item still counts as handled, because the page has already moved to my plans and
    // needs redrawing.
    if (itemId == 0 || !isKnownItem_(itemId)) return true;
    return Edit([&](ItemLines& lines) {
        if (const std::optional<SlotPosition> free = FirstFreeSlot(lines, command))
            At(lines, SlotRef{free->row, free->position}) = itemId;
    });
}

bool PlanEditor::RemoveItem(SlotRef slot) {
    // SlotItem also turns away slots outside the grid, which keeps the unchecked access below in
    // range.
    if (!champion_ || source_ != PlanSource::MyPlans || SlotItem(slot) == 0) return false;
    return Edit([&](ItemLines& lines) { At(lines, slot) = 0; });
}

bool PlanEditor::Paste(const ItemLines& lines) {
    const ItemLines pasted = Known(lines);
    return Edit([&](ItemLines& shown) { shown = pasted; });
}

bool PlanEditor::BeginPressDrag() {
    // Both the item and its slot are read before the press is cleared, since PressedItem depends
    // on it.
    const int32_t item = PressedItem();
    const std::optional<SlotRef> from = press_ ? press_->slot : std::nullopt;
    press_.reset();
    if (item == 0) return false;
    // The item leaves its slot as soon as the drag starts; Drop puts it back in or leaves it out.
    if (from) Edit([&](ItemLines& lines) { At(lines, *from) = 0; });
    drag_ = Drag{item, from};
    return true;
}

bool PlanEditor::BeginItemDrag(int32_t itemId) {
    if (itemId == 0 || itemId == plans::EMPTY_SLOT || !isKnownItem_(itemId)) return false;
    if (!EnsureMyPlans()) return false;
    press_.reset();
    // With no slot of origin, Drop overwrites the target instead of swapping.
    drag_ = Drag{itemId, std::nullopt};
    return true;
}

bool PlanEditor::Drop(std::optional<SlotRef> target) {
    if (!drag_) return false;
    const Drag drag = *drag_;
    drag_.reset();
    // Off the slots: an item lifted from a slot has already left the plan.
    if (!target || !InGrid(*target)) return drag.from.has_value();
    return Edit([&](ItemLines& lines) {
        // The order makes the swap work. Item 7 lifted from slot A and dropped on B holding 9: A
        // takes 9, then B takes 7. Dropped back on A, the first line changes nothing and the
        // second restores 7.
        if (drag.from) At(lines, *drag.from) = At(lines, *target);
        At(lines, *target) = drag.item;
    });
}

std::optional<plans::PlanWriteStatus> PlanEditor::NewPlan() {
    if (!CanAddPlan()) return std::nullopt;
    // The count serves as the new plan's position: with two plans, the third is stored at 2, named
    // with number 3 and shown as tab 2.
    const int n = static_cast<int>(champion_->userPlans.size());
    BuildPlan plan;
    plan.name = NewPlanName(n + 1);
    const plans::PlanWriteStatus status = storage_.SavePlan(plan, champion_->Key, n);
    // A plan the file does not hold would later be "saved" without a write.
    if (status != plans::PlanWriteStatus::Written) return status;
    champion_->userPlans.push_back(plan);
    champion_->hasPlans = 1;
    myTab_ = n;
    return status;
}

std::optional<plans::PlanWriteStatus> PlanEditor::Save() {
    BuildPlan* plan = ShownUserPlan();
    if (!plan || !plan->modified) return std::nullopt;
    // Committing a copy keeps the edits and the modified mark on the shown plan when the write is
    // refused.
    BuildPlan committed = *plan;
    committed.Commit();
    committed.modified = 0;
    const plans::PlanWriteStatus status = storage_.SavePlan(committed, champion_->Key, ShownTab());
    if (status == plans::PlanWriteStatus::Written) {
        *plan = committed;
        champion_->hasPlans = 1;
    }
    return status;
}

bool PlanEditor::Revert() {
    BuildPlan* plan = ShownUserPlan();
    if (!plan || !plan->modified) return false;
    plan->editedLines = plan->savedLines;
    plan->modified = 0;
    return true;
}

DeleteOutcome PlanEditor::DeletePlan(int index) {
    DeleteOutcome outcome;
    if (!champion_ || source_ != PlanSource::MyPlans || index < 0 ||
        static_cast<size_t>(index) >= champion_->userPlans.size())
        return outcome;
    // The storage takes the plan out of the list itself, so a shorter list is the sign that it was
    // deleted.
    const size_t before = champion_->userPlans.size();
    outcome.status = storage_.DeletePlan(*champion_, index);
    outcome.deleted = champion_->userPlans.size() < before;
    myTab_ = 0;
    champion_->hasPlans = champion_->userPlans.empty() ? 0 : 1;
    return outcome;
}

plans::PlanWriteStatus PlanEditor::Rename(const std::wstring& name) {
    // Nothing to rename counts as Written, so the caller shows no failure. Handing back the tab
    // text with its unsaved mark is also no change.
    BuildPlan* plan = ShownUserPlan();
    if (!plan || name.empty() || name == plan->name || name == PlanTabText(plan->name, plan->modified))
        return plans::PlanWriteStatus::Written;
    // The name goes to the file with the plan as saved; unsaved edits stay unsaved.
    BuildPlan renamed = *plan;
    renamed.name = name;
    const plans::PlanWriteStatus status = storage_.SavePlan(renamed, champion_->Key, ShownTab());
    if (status == plans::PlanWriteStatus::Written) plan->name = name;
    return status;
}

ApplyOutcome PlanEditor::Apply() {
    if (!champion_) return ApplyOutcome::NoChampion;
    // Applying the default build means restoring the game files, so this case is settled before a
    // plan is looked for.
    if (source_ == PlanSource::DefaultBuild) {
        gameFiles_.Restore(*champion_);
        return ApplyOutcome::Restored;
    }
    if (!ShownPlan()) return ApplyOutcome::NothingToApply;
    gameFiles_.Apply(*champion_, Slots(), ItemSetTitle());
    return ApplyOutcome::Applied;
}

// Ends a press or drag but saves nothing; edited plans stay modified in the champion.
void PlanEditor::Leave() {
    press_.reset();
    drag_.reset();
    if (champion_) champion_->hasPlans = champion_->userPlans.empty() ? 0 : 1;
}

// A refused write does not stop the others, and the first refusal is returned. If plans 0 and 2
// are modified and only 0 is refused, 2 is saved and the result is the status of 0.
plans::PlanWriteStatus PlanEditor::SaveAllModified() {
    plans::PlanWriteStatus result = plans::PlanWriteStatus::Written;
    if (!champion_) return result;
    for (size_t position = 0; position < champion_->userPlans.size(); ++position) {
        BuildPlan& plan = champion_->userPlans[position];
        if (!plan.modified) continue;
        BuildPlan committed = plan;
        committed.Commit();
        committed.modified = 0;
        const plans::PlanWriteStatus status = storage_.SavePlan(committed, champion_->Key, static_cast<int>(position));
        if (status == plans::PlanWriteStatus::Written) {
            plan = committed;
            champion_->hasPlans = 1;
        } else if (result == plans::PlanWriteStatus::Written) {
            result = status;
        }
    }
    return result;
}

}  // namespace mainwindow
