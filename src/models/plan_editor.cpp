/*
 * Holds one open champion's plans while they are viewed and edited. Edits to an existing plan go
 * through SetEditedLines, which keeps the modified flag true to the saved lines, and are recorded
 * as before and after lines for Undo and Redo. History and drags name a plan by its id in
 * planIds_, a list parallel to userPlans, so they survive deletions that shift positions.
 * OpenChampion comes first: it loads the plans, hands out ids and may set readOnly_, which blocks
 * edits. Save and Rename write to storage before they change memory, so a refused write loses
 * nothing.
 */
#include "models/plan_editor.h"

#include <algorithm>

#include "models/plan_slot_rules.h"

namespace models {
namespace {

using catalogue::BuildPlan;
using catalogue::ItemLines;

// Does no bounds check: callers pass slots that went through InGrid or came from FirstFreeSlot.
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
    // The default build is a single plan, not a list, so it has no tabs.
    return nullptr;
}

int PlanEditor::TabOfSource() const {
    return source_ == PlanSource::Recommended ? recommendedTab_ : myTab_;
}

// For the default build this is myTab_ too; SelectTab asks ShownList first, so it cannot overwrite
// the remembered tab from there.
int& PlanEditor::TabOfSource() {
    return source_ == PlanSource::Recommended ? recommendedTab_ : myTab_;
}

int PlanEditor::ShownTab() const {
    const std::vector<BuildPlan>* list = ShownList();
    if (!list || list->empty()) return -1;
    // A remembered tab past the end (the list got shorter) falls back to the first.
    const int tab = TabOfSource();
    return tab >= 0 && static_cast<size_t>(tab) < list->size() ? tab : 0;
}

const BuildPlan* PlanEditor::ShownPlan() const {
    if (!champion_) return nullptr;
    if (source_ == PlanSource::DefaultBuild) return &champion_->defaultBuild;
    const int tab = ShownTab();
    return tab < 0 ? nullptr : &(*ShownList())[static_cast<size_t>(tab)];
}

// The writable counterpart of ShownPlan. It gives null for the other two sources, so edits cannot
// reach the data set's builds.
BuildPlan* PlanEditor::ShownUserPlan() {
    if (!champion_ || source_ != PlanSource::MyPlans) return nullptr;
    const int tab = ShownTab();
    return tab < 0 ? nullptr : &champion_->userPlans[static_cast<size_t>(tab)];
}

// Works on a copy: unknown ids vanish from the view but stay in the plan until an edit writes the
// filtered lines back.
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
    return champion_ && !readOnly_ && source_ == PlanSource::MyPlans &&
           champion_->userPlans.size() < catalogue::kMaxUserPlans;
}

bool PlanEditor::ShownPlanModified() const {
    if (!champion_ || source_ != PlanSource::MyPlans) return false;
    const BuildPlan* plan = ShownPlan();
    return plan && plan->modified;
}

bool PlanEditor::CanApply() const {
    return ShownPlan() != nullptr;
}

std::wstring PlanEditor::ItemSetTitle() const {
    if (!champion_) return std::wstring();
    if (source_ != PlanSource::MyPlans) return champion_->Name;
    const BuildPlan* plan = ShownPlan();
    return plan ? plan->name : champion_->Name;
}

bool PlanEditor::HasUnsavedPlans() const {
    if (!champion_) return false;
    return std::any_of(champion_->userPlans.begin(), champion_->userPlans.end(),
                       [](const BuildPlan& plan) { return plan.modified != 0; });
}

std::vector<std::wstring> PlanEditor::UnsavedPlanNames() const {
    std::vector<std::wstring> names;
    if (!champion_) return names;
    for (const BuildPlan& plan : champion_->userPlans)
        if (plan.modified) names.push_back(plan.name);
    return names;
}

std::wstring PlanEditor::ShownPlanName() const {
    if (source_ != PlanSource::MyPlans) return std::wstring();
    const BuildPlan* plan = ShownPlan();
    return plan ? plan->name : std::wstring();
}

int32_t PlanEditor::PressedItem() const {
    if (!press_ || !champion_ || readOnly_ || source_ != PlanSource::MyPlans) return 0;
    // A pressed slot is read as it is now, not from an id remembered at the press.
    if (press_->slot) return SlotItem(*press_->slot);
    return press_->item != 0 && isKnownItem_(press_->item) ? press_->item : 0;
}

int PlanEditor::IndexOfPlan(int planId) const {
    if (!champion_) return -1;
    // After a reload the two lists can differ in length, so only their common part is searched.
    const size_t count = std::min(planIds_.size(), champion_->userPlans.size());
    for (size_t i = 0; i < count; ++i)
        if (planIds_[i] == planId) return static_cast<int>(i);
    return -1;
}

// --- Operations --------------------------------------------------------------------

void PlanEditor::ForgetHistory() {
    // Makes the current champion the owner of the history. nextPlanId_ is not reset, so plans
    // numbered from here on cannot be mistaken for earlier ones.
    historyChampion_ = champion_;
    undo_.clear();
    redo_.clear();
    planIds_.clear();
}

bool PlanEditor::OpenChampion(catalogue::ChampionInfo* champion) {
    // A drag cut short by the switch puts its item back before anything is read.
    CancelDrag();
    press_.reset();
    champion_ = champion;
    // Must run before the ids are handed out below: another champion starts with an empty id list,
    // the same one keeps its ids.
    if (champion_ != historyChampion_) ForgetHistory();
    source_ = PlanSource::DefaultBuild;
    // Tabs belong to the champion they were chosen for.
    recommendedTab_ = 0;
    myTab_ = 0;
    readOnly_.reset();
    readOnlyRefused_ = false;
    if (!champion_) return true;
    const plans::PlanReadStatus read = storage_.LoadPlans(*champion_);
    if (read == plans::PlanReadStatus::InUse || read == plans::PlanReadStatus::ReadFailed) {
        // Unknown plans are not "no plans": nothing may be written over them, and the
        // next opening reads again. The with-plans mark stays as it was.
        readOnly_ = ReadOnlyPlans{read, std::nullopt};
        return true;
    }
    // The plans just read are written straight back. If that fails they can still be viewed, but
    // not edited.
    const plans::PlanWriteStatus rewrite = storage_.SaveAllPlans(*champion_);
    // Without a host directory there is no file whose keys could disagree.
    if (rewrite != plans::PlanWriteStatus::Written && rewrite != plans::PlanWriteStatus::HostDirectoryUnknown)
        readOnly_ = ReadOnlyPlans{std::nullopt, rewrite};
    for (BuildPlan& plan : champion_->userPlans) {
        plan.editedLines = plan.savedLines;
        plan.modified = 0;
    }
    // The same champion again keeps its history, its plans named by position.
    while (planIds_.size() < champion_->userPlans.size()) planIds_.push_back(nextPlanId_++);
    champion_->hasPlans = champion_->userPlans.empty() ? 0 : 1;
    return true;
}

bool PlanEditor::SelectSource(PlanSource source) {
    if (!champion_) return false;
    source_ = source;
    return true;
}

bool PlanEditor::SelectTab(int index) {
    const std::vector<BuildPlan>* list = ShownList();
    if (!list || list->empty()) return false;
    // An index outside the list selects the first tab and still counts as success.
    if (index < 0 || static_cast<size_t>(index) >= list->size()) index = 0;
    TabOfSource() = index;
    return true;
}

bool PlanEditor::EnsureMyPlans() {
    if (!champion_) return false;
    source_ = PlanSource::MyPlans;
    return true;
}

// True tells the caller to stop. The flag it sets lets a refusal be told apart from an operation
// that had nothing to do.
bool PlanEditor::RefuseReadOnly() {
    if (!champion_ || !readOnly_) return false;
    readOnlyRefused_ = true;
    return true;
}

void PlanEditor::SetEditedLines(BuildPlan& plan, const ItemLines& lines) {
    plan.editedLines = lines;
    // The flag comes from a comparison, so taking an item out and putting it back into the same
    // slot makes the plan unmodified again.
    plan.modified = plan.editedLines == plan.savedLines ? 0 : 1;
}

void PlanEditor::Record(HistoryStep step) {
    // An empty step must not reach the clear below, or an action that changed nothing would wipe
    // out the redo steps.
    if (step.empty()) return;
    undo_.push_back(std::move(step));
    redo_.clear();
}

// Runs the change on the shown plan's lines and records one step if they differ. False means
// read-only or no champion; true means the edit was dealt with, even when nothing changed or the
// file refused the new plan.
bool PlanEditor::Edit(const std::function<void(ItemLines&)>& change) {
    if (RefuseReadOnly()) return false;
    if (!EnsureMyPlans()) return false;
    if (BuildPlan* plan = ShownUserPlan()) {
        // Kept unfiltered, so undo also brings back the ids that Known blanks.
        const ItemLines before = plan->editedLines;
        ItemLines lines = Known(before);
        change(lines);
        SetEditedLines(*plan, lines);
        if (lines != before) Record({LinesChange{planIds_[static_cast<size_t>(ShownTab())], before, lines}});
        return true;
    }
    // No plan yet: the edit is collected on a scratch plan, which becomes plan 1. The
    // file gets plan 1 empty; the edit stays unsaved until the player saves. A plan
    // the file refused would later look saved without being there, so it is not made.
    BuildPlan scratch;
    change(scratch.editedLines);
    // An edit that places nothing must not create a plan.
    if (IsEmpty(scratch.editedLines)) return true;
    scratch.name = NewPlanName(1);
    const plans::PlanWriteStatus status = storage_.SavePlan(scratch, champion_->Key, 0);
    if (status != plans::PlanWriteStatus::Written) {
        // The bool result cannot carry the reason, so it is left in refusedWrite_.
        refusedWrite_ = status;
        return true;
    }
    scratch.modified = 1;
    champion_->userPlans.push_back(scratch);
    // Drops ids left over from a longer list, so that the new id lands at the new plan's index.
    planIds_.resize(champion_->userPlans.size() - 1);
    planIds_.push_back(nextPlanId_++);
    myTab_ = 0;
    // Undoing this step empties the plan but does not delete it.
    Record({LinesChange{planIds_.back(), ItemLines{}, scratch.editedLines}});
    return true;
}

bool PlanEditor::AddItem(int32_t itemId, int block) {
    if (RefuseReadOnly()) return false;
    if (!EnsureMyPlans()) return false;
    if (itemId == 0 || !isKnownItem_(itemId)) return true;
    return Edit([&](ItemLines& lines) {
        // Without a free slot in the block the lines stay as they were given.
        if (const std::optional<SlotPosition> free = FirstFreeSlot(lines, block))
            At(lines, SlotRef{free->row, free->position}) = itemId;
    });
}

bool PlanEditor::RemoveItem(SlotRef slot) {
    // SlotItem also gives 0 outside the grid, so the lambda can index without a check.
    if (!champion_ || source_ != PlanSource::MyPlans || SlotItem(slot) == 0) return false;
    return Edit([&](ItemLines& lines) { At(lines, slot) = 0; });
}

PasteOutcome PlanEditor::Paste(const ItemLines& lines) {
    if (!champion_) return PasteOutcome::NoChampion;
    const ItemLines pasted = Known(lines);
    // A paste that takes no item is refused like text that is no build at all.
    if (IsEmpty(pasted)) return PasteOutcome::NothingKnown;
    if (RefuseReadOnly()) return PasteOutcome::ReadOnly;
    EnsureMyPlans();
    const BuildPlan* plan = ShownUserPlan();
    // Has to be worked out before Edit overwrites the lines. Pasting the very build the plan
    // already shows does not count as replacing edits.
    const bool replacing = plan && plan->modified && Known(plan->editedLines) != pasted;
    Edit([&](ItemLines& shown) { shown = pasted; });
    return replacing ? PasteOutcome::ReplacedUnsavedEdits : PasteOutcome::Pasted;
}

// Turns the remembered press into a drag. An item lifted from a slot leaves the plan at once but
// unrecorded: Drop records the whole move as one step from linesBefore, and CancelDrag puts those
// lines back.
bool PlanEditor::BeginPressDrag() {
    const int32_t item = PressedItem();
    const std::optional<SlotRef> from = press_ ? press_->slot : std::nullopt;
    // Cleared only now, because PressedItem and the line above read it.
    press_.reset();
    if (item == 0) return false;
    Drag drag{item, from};
    if (from) {
        // PressedItem found an item in the slot, so a plan of mine is shown.
        BuildPlan* plan = ShownUserPlan();
        drag.planId = planIds_[static_cast<size_t>(ShownTab())];
        drag.linesBefore = plan->editedLines;
        ItemLines lines = Known(plan->editedLines);
        At(lines, *from) = 0;
        SetEditedLines(*plan, lines);
    }
    drag_ = drag;
    return true;
}

// A drag that starts outside the slots touches no plan until Drop, but the page switches to the
// player's plans right away.
bool PlanEditor::BeginItemDrag(int32_t itemId) {
    if (itemId == 0 || itemId == plans::EMPTY_SLOT || !isKnownItem_(itemId)) return false;
    if (RefuseReadOnly()) return false;
    if (!EnsureMyPlans()) return false;
    press_.reset();
    drag_ = Drag{itemId, std::nullopt};
    return true;
}

bool PlanEditor::Drop(std::optional<SlotRef> target) {
    if (!drag_) return false;
    const Drag drag = *drag_;
    drag_.reset();
    if (!drag.from) {
        if (!target || !InGrid(*target)) return false;
        return Edit([&](ItemLines& lines) { At(lines, *target) = drag.item; });
    }
    const int index = IndexOfPlan(drag.planId);
    // The plan is gone, so there is nothing to place; the drag has ended all the same.
    if (index < 0) return true;
    BuildPlan& plan = champion_->userPlans[static_cast<size_t>(index)];
    ItemLines lines = plan.editedLines;
    // Off the slots the item lifted from a slot stays out of the plan; onto a slot the
    // slot it came from takes what the target held.
    if (target && InGrid(*target)) {
        // The source slot has been empty since the lift. With A lifted from slot 0 and B in slot
        // 2, slot 0 gets B and slot 2 gets A. Over its own slot, the item simply goes back in.
        At(lines, *drag.from) = At(lines, *target);
        At(lines, *target) = drag.item;
    }
    SetEditedLines(plan, lines);
    // Compared with the lines before the lift, so a drag that ends where it began adds no undo
    // step, unless Known blanked an id on the way.
    if (lines != drag.linesBefore) Record({LinesChange{drag.planId, drag.linesBefore, lines}});
    return true;
}

// Ends a drag without recording it. True only if the item came from a slot; a drag from outside
// has altered no plan that would need restoring.
bool PlanEditor::CancelDrag() {
    if (!drag_) return false;
    const Drag drag = *drag_;
    drag_.reset();
    if (!drag.from) return false;
    const int index = IndexOfPlan(drag.planId);
    if (index >= 0) SetEditedLines(champion_->userPlans[static_cast<size_t>(index)], drag.linesBefore);
    return true;
}

// Puts back one side of each change and shows the first plan it touched. The modified flag is
// worked out against the present saved lines, so undoing an edit after it was saved marks the plan
// modified again.
bool PlanEditor::Replay(const HistoryStep& step, bool undoing) {
    int shown = -1;
    for (const LinesChange& change : step) {
        const int index = IndexOfPlan(change.planId);
        if (index < 0) continue;  // the plan was deleted since
        SetEditedLines(champion_->userPlans[static_cast<size_t>(index)], undoing ? change.before : change.after);
        if (shown < 0) shown = index;
    }
    if (shown < 0) return false;
    source_ = PlanSource::MyPlans;
    myTab_ = shown;
    return true;
}

bool PlanEditor::Walk(std::vector<HistoryStep>& from, std::vector<HistoryStep>& to, bool undoing) {
    if (!champion_ || readOnly_) return false;
    // Goes first, because a later cancel would overwrite the replayed lines with the drag's
    // linesBefore.
    CancelDrag();
    press_.reset();
    // A step whose plans were all deleted since is passed over.
    while (!from.empty()) {
        HistoryStep step = std::move(from.back());
        from.pop_back();
        if (Replay(step, undoing)) {
            // Pushed directly and not through Record, which would clear the redo steps.
            to.push_back(std::move(step));
            return true;
        }
    }
    return false;
}

bool PlanEditor::Undo() {
    return Walk(undo_, redo_, true);
}

bool PlanEditor::Redo() {
    return Walk(redo_, undo_, false);
}

std::optional<plans::PlanWriteStatus> PlanEditor::NewPlan() {
    if (RefuseReadOnly()) return std::nullopt;
    if (!CanAddPlan()) return std::nullopt;
    // The count is also the new plan's position: with two plans, the third is written at position
    // 2, named by NewPlanName(3) and shown as tab 2.
    const int n = static_cast<int>(champion_->userPlans.size());
    BuildPlan plan;
    plan.name = NewPlanName(n + 1);
    const plans::PlanWriteStatus status = storage_.SavePlan(plan, champion_->Key, n);
    // A plan the file does not hold would later be "saved" without a write.
    if (status != plans::PlanWriteStatus::Written) return status;
    champion_->userPlans.push_back(plan);
    planIds_.resize(champion_->userPlans.size() - 1);
    planIds_.push_back(nextPlanId_++);
    champion_->hasPlans = 1;
    myTab_ = n;
    return status;
}

std::optional<plans::PlanWriteStatus> PlanEditor::Save() {
    if (RefuseReadOnly()) return std::nullopt;
    BuildPlan* plan = ShownUserPlan();
    if (!plan || !plan->modified) return std::nullopt;
    // Committed on a copy, so a refused write leaves the plan modified with its edits. The history
    // is not touched, so earlier edits can be undone after saving.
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
    // Recorded while the plan still holds the edits, so that Undo can bring them back.
    Record({LinesChange{planIds_[static_cast<size_t>(ShownTab())], plan->editedLines, plan->savedLines}});
    SetEditedLines(*plan, plan->savedLines);
    return true;
}

DeleteOutcome PlanEditor::DeletePlan(int index) {
    DeleteOutcome outcome;
    if (RefuseReadOnly()) return outcome;
    if (!champion_ || source_ != PlanSource::MyPlans || index < 0 ||
        static_cast<size_t>(index) >= champion_->userPlans.size())
        return outcome;
    const size_t before = champion_->userPlans.size();
    outcome.status = storage_.DeletePlan(*champion_, index);
    // Judged by the list's length and not by the status, because the storage call shortens the
    // list itself.
    outcome.deleted = champion_->userPlans.size() < before;
    // Erasing the same position keeps the later ids aligned: {4, 5, 6} without index 1 is {4, 6}.
    // History steps for id 5 remain, and Replay skips them.
    if (outcome.deleted && static_cast<size_t>(index) < planIds_.size()) planIds_.erase(planIds_.begin() + index);
    myTab_ = 0;
    champion_->hasPlans = champion_->userPlans.empty() ? 0 : 1;
    return outcome;
}

// Written is also the answer when there is nothing to rename and when the plans are read-only; the
// latter shows only in readOnlyRefused_.
plans::PlanWriteStatus PlanEditor::Rename(const std::wstring& name) {
    if (RefuseReadOnly()) return plans::PlanWriteStatus::Written;
    BuildPlan* plan = ShownUserPlan();
    if (!plan || name.empty() || name == plan->name) return plans::PlanWriteStatus::Written;
    // The name goes to the file with the plan as saved; unsaved edits stay unsaved.
    BuildPlan renamed = *plan;
    renamed.name = name;
    const plans::PlanWriteStatus status = storage_.SavePlan(renamed, champion_->Key, ShownTab());
    if (status == plans::PlanWriteStatus::Written) plan->name = name;
    return status;
}

ApplyOutcome PlanEditor::Apply() {
    if (!champion_) return ApplyOutcome::NoChampion;
    if (source_ == PlanSource::DefaultBuild) {
        gameFiles_.Restore(*champion_);
        return ApplyOutcome::Restored;
    }
    if (!ShownPlan()) return ApplyOutcome::NothingToApply;
    // Slots gives the edited lines, so unsaved edits are applied too, with unknown items left
    // blank.
    gameFiles_.Apply(*champion_, Slots(), ItemSetTitle());
    return ApplyOutcome::Applied;
}

void PlanEditor::Leave() {
    press_.reset();
    CancelDrag();
    // The list of a read-only champion may not reflect the file, so the mark is not derived from
    // it.
    if (champion_ && !readOnly_) champion_->hasPlans = champion_->userPlans.empty() ? 0 : 1;
}

// Goes on after a failure and returns the first one. If plans 1 and 3 are modified and only plan 1
// fails, plan 3 is saved and plan 1 stays modified.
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

bool PlanEditor::MustAskBeforeLeaving() {
    // The item of a drag cut short goes back first, so the question and its answer
    // see the plans as the player left them.
    CancelDrag();
    press_.reset();
    return HasUnsavedPlans();
}

LeaveOutcome PlanEditor::AnswerUnsavedQuestion(UnsavedAnswer answer) {
    LeaveOutcome outcome;
    if (answer == UnsavedAnswer::Stay) {
        outcome.mayLeave = false;
        return outcome;
    }
    if (!champion_) return outcome;
    if (answer == UnsavedAnswer::Discard) {
        // All discarded plans share one step, so a single Undo brings every one of them back.
        HistoryStep step;
        for (size_t i = 0; i < champion_->userPlans.size() && i < planIds_.size(); ++i) {
            BuildPlan& plan = champion_->userPlans[i];
            if (!plan.modified) continue;
            step.push_back(LinesChange{planIds_[i], plan.editedLines, plan.savedLines});
            SetEditedLines(plan, plan.savedLines);
        }
        Record(std::move(step));
        return outcome;
    }
    const plans::PlanWriteStatus status = SaveAllModified();
    if (status == plans::PlanWriteStatus::Written) return outcome;
    outcome.mayLeave = false;
    outcome.failedSave = status;
    // Taken after the saving, so it names just the plans whose write failed.
    outcome.unsavedNames = UnsavedPlanNames();
    return outcome;
}

}  // namespace models
