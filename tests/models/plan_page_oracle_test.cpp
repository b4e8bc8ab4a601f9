// Random sessions on the plan editor, each step compared with a reference page written
// here from the player's rules alone: plain lists of plans per source, a remembered
// tab per source, its own image of the plan file and its own edit history. Nothing
// the reference expects is read back from the editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "models/plan_editor.h"
#include "models/plan_slot_rules.h"
#include "plan_editor_fakes.h"

namespace models {
namespace {

using namespace models::fakes;

// Id 0 is an empty slot, so an item the game data does not know shows as a hole. The lines come in
// by value, which leaves the caller's stored copy with its unknown ids.
ItemLines KnownOnly(ItemLines lines) {
    for (auto& line : lines)
        for (int32_t& id : line)
            if (!kKnownItems.count(id)) id = 0;
    return lines;
}

// The page as the player expects it.
class ReferencePage {
public:
    struct Plan {
        int id = 0;
        std::wstring name;
        ItemLines saved{};
        ItemLines edited{};
        // Compares the raw lines, unknown ids included. A plan loaded with an unknown item is
        // therefore unmodified although its slot shows empty; it becomes modified once an edit
        // strips that id.
        bool Modified() const { return saved != edited; }
    };
    // One plan's whole lines before and after. The plan is named by id because deleting an earlier
    // plan shifts positions, while the history must still find the same plan.
    struct Change {
        int id = 0;
        ItemLines before{}, after{};
    };
    using Step = std::vector<Change>;

    // The plan file as it must be after each step, and whether writes fail now.
    std::map<std::wstring, StoredSection> file;
    bool writesFail = false;

    std::wstring key;
    PlanSource source = PlanSource::DefaultBuild;
    std::vector<Plan> mine;
    std::vector<BuildPlan> recommended;
    ItemLines defaultBuild{};
    int recommendedTab = 0;
    int myTab = 0;
    // A failed read sets both flags. A failed rewrite on opening sets readOnly alone: the plans
    // are then known and shown but cannot be edited.
    bool readOnly = false;
    bool unknownPlans = false;
    std::vector<Step> undo, redo;

    // --- What the page shows ---
    int Shown() const {
        // The default build has no tabs, so it counts as size 0 and gives -1, as does a source
        // without plans. A remembered tab outside the list falls back to 0.
        const size_t size = source == PlanSource::MyPlans       ? mine.size()
                            : source == PlanSource::Recommended ? recommended.size()
                                                                : 0;
        if (size == 0) return -1;
        const int tab = source == PlanSource::MyPlans ? myTab : recommendedTab;
        return tab >= 0 && static_cast<size_t>(tab) < size ? tab : 0;
    }
    // The pointer goes straight into mine, so it must not be used after a plan is added or erased.
    Plan* ShownMine() { return source == PlanSource::MyPlans && Shown() >= 0 ? &mine[Shown()] : nullptr; }
    ItemLines Slots() const {
        if (key.empty()) return ItemLines{};
        // The default build has to be answered before the check on Shown(), which is -1 for it and
        // would otherwise turn the slots empty.
        if (source == PlanSource::DefaultBuild) return KnownOnly(defaultBuild);
        if (Shown() < 0) return ItemLines{};
        return KnownOnly(source == PlanSource::MyPlans ? mine[Shown()].edited : recommended[Shown()].savedLines);
    }
    std::vector<std::wstring> TabTexts() const {
        std::vector<std::wstring> texts;
        if (source == PlanSource::MyPlans)
            for (const Plan& plan : mine) texts.push_back(plan.name + (plan.Modified() ? L"*" : L""));
        if (source == PlanSource::Recommended)
            for (const BuildPlan& plan : recommended) texts.push_back(plan.name);
        return texts;
    }
    bool AnyModified() const {
        return std::any_of(mine.begin(), mine.end(), [](const Plan& plan) { return plan.Modified(); });
    }

    // --- The player's operations ---
    void Open(const std::wstring& champion, const ChampionInfo& data, plans::PlanReadStatus read) {
        // Reopening the same champion keeps history and ids, so an undo step made earlier still
        // finds its plan. Another champion starts with neither.
        if (champion != key) {
            undo.clear();
            redo.clear();
            ids_.clear();
        }
        key = champion;
        source = PlanSource::DefaultBuild;
        recommendedTab = myTab = 0;
        recommended = data.recommendedBuilds;
        defaultBuild = data.defaultBuild.ShownLines();
        mine.clear();
        readOnly = unknownPlans = read != plans::PlanReadStatus::Read;
        // Leaves before file[key] is touched: indexing the map would create a section for a
        // champion whose plans could not be read.
        if (unknownPlans) return;
        StoredSection& section = file[key];
        for (const auto& stored : section)
            if (stored) mine.push_back(Plan{0, stored->name, stored->lines, stored->lines});
        if (writesFail) {
            // When the rewrite fails, the stored section keeps its gaps, so a position in mine may
            // not be the position in the file. Read-only keeps later writes from landing on the
            // wrong plan.
            readOnly = true;
        } else {
            // Closes gaps: plans stored at keys 2 and 4 move to positions 0 and 1, and positions 2
            // and 3 become empty. From here on an index in mine is also the index in the stored
            // section.
            StoredSection packed{};
            for (size_t i = 0; i < mine.size(); ++i) packed[i] = StoredPlan{mine[i].name, mine[i].saved};
            section = packed;
        }
        while (ids_.size() < mine.size()) ids_.push_back(nextId_++);
        // Ids go by position. On a reopening the earlier ids are handed out again, and new ones
        // are made only for plans beyond them.
        for (size_t i = 0; i < mine.size(); ++i) mine[i].id = ids_[i];
    }
    void SelectTab(int index) {
        if (Shown() < 0) return;
        const size_t size = source == PlanSource::MyPlans ? mine.size() : recommended.size();
        // An index outside the list selects the first tab instead of being ignored, so -1 moves
        // the player from tab 2 to tab 0.
        if (index < 0 || static_cast<size_t>(index) >= size) index = 0;
        (source == PlanSource::MyPlans ? myTab : recommendedTab) = index;
    }
    bool Write(size_t position, const std::wstring& name, const ItemLines& lines) {
        if (writesFail) return false;
        file[key][position] = StoredPlan{name, lines};
        return true;
    }
    void Record(Step step) {
        // An empty step must not reach the history, as it would also clear the redo list although
        // nothing changed.
        if (step.empty()) return;
        undo.push_back(std::move(step));
        redo.clear();
    }
    // An edit of my shown plan; without plans the first edit makes plan 1 (stored empty).
    void Edit(const std::function<void(ItemLines&)>& change) {
        if (readOnly) return;
        // The page moves to my plans even when the change turns out to alter nothing. This has to
        // come before ShownMine(), which gives null for the other sources.
        source = PlanSource::MyPlans;
        if (Plan* plan = ShownMine()) {
            // Editing starts from what the player sees, so unknown ids are dropped with the first
            // edit. The comparison below uses the raw lines, so losing such an id counts as a
            // change and is recorded even if the change itself did nothing.
            ItemLines lines = KnownOnly(plan->edited);
            change(lines);
            if (lines != plan->edited) Record({Change{plan->id, plan->edited, lines}});
            plan->edited = lines;
            return;
        }
        ItemLines lines{};
        change(lines);
        // The empty check comes first, so an edit that puts nothing in neither writes nor makes a
        // plan. A failed write also leaves the page without one.
        if (lines == ItemLines{} || !Write(0, L"方案 1", ItemLines{})) return;
        // Brings ids_ to the length of mine, so the id pushed next stands at the new plan's
        // position.
        ids_.resize(mine.size());
        ids_.push_back(nextId_++);
        // Only the empty plan was stored, so saved is empty while edited holds the lines: the new
        // plan is modified from the start. Undoing this step empties the plan but keeps it.
        mine.push_back(Plan{ids_.back(), L"方案 1", ItemLines{}, lines});
        myTab = 0;
        Record({Change{ids_.back(), ItemLines{}, lines}});
    }
    void Add(int32_t item, int block) {
        if (readOnly || key.empty()) return;
        // The source changes before the item is checked, so even an unknown item brings the player
        // to my plans.
        source = PlanSource::MyPlans;
        if (!kKnownItems.count(item)) return;
        Edit([&](ItemLines& lines) {
            // Takes the first free slot, row by row, within the wanted block. If the rows are
            // full, or the block is neither kEveryBlock nor a row from 0 to 4, the lines stay as
            // they are. Slots with unknown ids count as free, since Edit has already zeroed them.
            for (int row = 0; row < 5; ++row) {
                if (block != kEveryBlock && row != block) continue;
                for (int32_t& id : lines[row])
                    if (id == 0) {
                        id = item;
                        return;
                    }
            }
        });
    }
    PasteOutcome Paste(const ItemLines& pasted) {
        const ItemLines known = KnownOnly(pasted);
        // This answer comes before the read-only one and before the change of source, so pasting
        // nothing known leaves the page where it was.
        if (known == ItemLines{}) return PasteOutcome::NothingKnown;
        if (readOnly) return PasteOutcome::ReadOnly;
        source = PlanSource::MyPlans;
        const Plan* plan = ShownMine();
        // Must be worked out before Edit overwrites the lines. Pasting exactly what the slots
        // already show loses nothing, so it does not count as replacing.
        const bool replacing = plan && plan->Modified() && KnownOnly(plan->edited) != known;
        Edit([&](ItemLines& lines) { lines = known; });
        return replacing ? PasteOutcome::ReplacedUnsavedEdits : PasteOutcome::Pasted;
    }
    void NewPlan() {
        if (readOnly || source != PlanSource::MyPlans || mine.size() >= 4) return;
        // The number comes from the count alone: with two plans the new one is 方案 3, stored at
        // position 2. Creating a plan is not an undo step.
        const std::wstring name = L"方案 " + std::to_wstring(mine.size() + 1);
        if (!Write(mine.size(), name, ItemLines{})) return;
        ids_.resize(mine.size());
        ids_.push_back(nextId_++);
        mine.push_back(Plan{ids_.back(), name, ItemLines{}, ItemLines{}});
        myTab = static_cast<int>(mine.size()) - 1;
    }
    void Save() {
        Plan* plan = ShownMine();
        if (readOnly || !plan || !plan->Modified()) return;
        // saved follows only a write that succeeded, so after a failure the plan stays modified
        // and can be saved again.
        if (Write(static_cast<size_t>(Shown()), plan->name, plan->edited)) plan->saved = plan->edited;
    }
    void Revert() {
        // Read-only needs no check here: it is set only on opening, when the plans are freshly
        // loaded and equal to their saved lines, and no edit gets through afterwards.
        Plan* plan = ShownMine();
        if (!plan || !plan->Modified()) return;
        Record({Change{plan->id, plan->edited, plan->saved}});
        plan->edited = plan->saved;
    }
    void Delete(int index) {
        if (readOnly || source != PlanSource::MyPlans || index < 0 || static_cast<size_t>(index) >= mine.size()) return;
        // The first tab is selected even when the write then fails and the plan stays.
        myTab = 0;
        if (writesFail) return;
        mine.erase(mine.begin() + index);
        ids_.erase(ids_.begin() + index);
        StoredSection packed{};
        // The remaining plans are stored with their saved lines, so deleting one plan does not
        // save unsaved edits in another. History steps of the deleted plan stay until Replay
        // passes over them.
        for (size_t i = 0; i < mine.size(); ++i) packed[i] = StoredPlan{mine[i].name, mine[i].saved};
        file[key] = packed;
    }
    void Rename(const std::wstring& name) {
        Plan* plan = ShownMine();
        if (readOnly || !plan || name.empty() || name == plan->name) return;
        // Stores the new name with the saved lines, so renaming leaves unsaved edits unsaved.
        if (Write(static_cast<size_t>(Shown()), name, plan->saved)) plan->name = name;
    }
    // The answer to the unsaved-plans question; whether the player may leave.
    bool Answer(UnsavedAnswer answer) {
        if (answer == UnsavedAnswer::Stay) return false;
        if (answer == UnsavedAnswer::Discard) {
            // All discarded plans share one step, so a single undo brings back the edits of every
            // one of them.
            Step step;
            for (Plan& plan : mine)
                if (plan.Modified()) {
                    step.push_back(Change{plan.id, plan.edited, plan.saved});
                    plan.edited = plan.saved;
                }
            Record(step);
            return true;
        }
        bool all = true;
        for (size_t i = 0; i < mine.size(); ++i)
            if (mine[i].Modified()) {
                // A failed write does not stop the loop. The player may leave only if no modified
                // plan is left unsaved.
                if (Write(i, mine[i].name, mine[i].edited))
                    mine[i].saved = mine[i].edited;
                else
                    all = false;
            }
        return all;
    }
    bool Replay(bool undoing) {
        std::vector<Step>& from = undoing ? undo : redo;
        std::vector<Step>& to = undoing ? redo : undo;
        if (key.empty() || readOnly) return false;
        // Steps whose plans have all been deleted are dropped, and the next older one is tried. So
        // one undo can use up several steps, and can return false although the list was not empty
        // at first.
        while (!from.empty()) {
            Step step = from.back();
            from.pop_back();
            int first = -1;
            for (const Change& change : step) {
                for (size_t i = 0; i < mine.size(); ++i)
                    if (mine[i].id == change.id) {
                        // Puts back whole lines rather than a difference, so the step applies
                        // whatever the plan holds now, for instance after a reopening threw
                        // unsaved edits away.
                        mine[i].edited = undoing ? change.before : change.after;
                        if (first < 0) first = static_cast<int>(i);
                    }
            }
            if (first < 0) continue;
            source = PlanSource::MyPlans;
            // Shows the first plan of the step that still exists, so the player sees what changed.
            myTab = first;
            to.push_back(step);
            return true;
        }
        return false;
    }
    int IdAt(int index) const { return mine[static_cast<size_t>(index)].id; }

private:
    std::vector<int> ids_;
    // Only counts up. A reused id would let an old step change a newer plan.
    int nextId_ = 1;
};

// Puts the same random moves to the real editor in f_ and to ref_, then compares the two. The
// random numbers come only from the seed, so a failing seed can be run again with the same
// session.
class OracleSession {
public:
    explicit OracleSession(unsigned seed) : random_(seed) {
        f_.Add(L"Draven", Plan(L"", Lines({{{2, 2}, 3031}})), {});
        // A gap: key 1 empty, keys 2 and 4 set.
        f_.file.sections[L"Draven"] = {std::nullopt, StoredPlan{L"二", Lines({{{0, 0}, 3006}})}, std::nullopt,
                                       StoredPlan{L"四", Lines({{{1, 1}, kUnknownItem}})}};
        // Copied before the first opening, because opening may repack the section. Afterwards each
        // side changes only its own file.
        ref_.file = f_.file.sections;
        Open();
    }

    void Step(int step) {
        // Drawn once per step and given to both sides, so a step that writes several plans sees
        // all its writes fail or none.
        ref_.writesFail = f_.file.failWrites = Chance(8);
        std::string op;
        const std::vector<int32_t> items(kKnownItems.begin(), kKnownItems.end());
        auto anyItem = [&] { return Chance(10) ? kUnknownItem : items[Pick(items.size())]; };
        auto anySlot = [&] { return SlotRef{static_cast<int>(Pick(5)), static_cast<int>(Pick(6))}; };
        PlanEditor& e = f_.editor;
        // Values 0 to 15 have their own case and 16 falls to redo, so each operation is equally
        // likely.
        switch (Pick(17)) {
            case 0:
                op = "open";
                Open();
                break;
            case 1: {
                op = "source";
                const PlanSource source = static_cast<PlanSource>(Pick(3));
                e.SelectSource(source);
                ref_.source = source;
                break;
            }
            case 2: {
                op = "tab";
                // Gives -1 to 3, so indexes below and beyond the list are tried too.
                const int tab = static_cast<int>(Pick(5)) - 1;
                e.SelectTab(tab);
                ref_.SelectTab(tab);
                break;
            }
            case 3: {
                op = "add";
                const int32_t item = anyItem();
                const int block = Chance(4) ? kEveryBlock : static_cast<int>(Pick(7)) - 1;
                e.AddItem(item, block);
                ref_.Add(item, block);
                break;
            }
            case 4: {
                op = "remove";
                const SlotRef slot = anySlot();
                e.RemoveItem(slot);
                // The guard matters: Edit would switch to my plans and strip unknown ids, while
                // removing from an empty slot or another source must change nothing.
                if (ref_.source == PlanSource::MyPlans && ref_.Slots()[slot.row][slot.position] != 0)
                    ref_.Edit([&](ItemLines& lines) { lines[slot.row][slot.position] = 0; });
                break;
            }
            case 5:
                op = "slot drag";
                SlotDrag(anySlot());
                break;
            case 6: {
                op = "grid drag";
                const int32_t item = anyItem();
                const std::optional<SlotRef> to = Chance(4) ? std::nullopt : std::optional<SlotRef>(anySlot());
                const bool started = e.BeginItemDrag(item);
                EXPECT_EQ(started, kKnownItems.count(item) && !ref_.readOnly);
                if (started) {
                    // Starting the drag already switches to my plans, even if the item is then
                    // dropped off the slots. A drop on a filled slot overwrites it.
                    ref_.source = PlanSource::MyPlans;
                    e.Drop(to);
                    if (to) ref_.Edit([&](ItemLines& lines) { lines[to->row][to->position] = item; });
                }
                break;
            }
            case 7:
                op = "new";
                e.NewPlan();
                ref_.NewPlan();
                break;
            case 8:
                op = "save";
                e.Save();
                ref_.Save();
                break;
            case 9:
                op = "revert";
                e.Revert();
                ref_.Revert();
                break;
            case 10: {
                op = "delete";
                const int index = static_cast<int>(Pick(4));
                e.DeletePlan(index);
                ref_.Delete(index);
                break;
            }
            case 11: {
                op = "rename";
                // So few names make it likely that a rename repeats the plan's present name, which
                // must write nothing.
                const std::wstring name = Chance(3) ? L"" : L"名" + std::to_wstring(Pick(3));
                e.Rename(name);
                ref_.Rename(name);
                break;
            }
            case 12: {
                op = "apply";
                // Cleared first, so an apply from an earlier step cannot pass for this one.
                f_.game.applied.reset();
                const int restores = f_.game.restores;
                const ApplyOutcome outcome = e.Apply();
                if (ref_.source == PlanSource::DefaultBuild) {
                    EXPECT_EQ(outcome, ApplyOutcome::Restored);
                    EXPECT_EQ(f_.game.restores, restores + 1);
                } else if (ref_.Shown() >= 0) {
                    EXPECT_EQ(outcome, ApplyOutcome::Applied);
                    EXPECT_EQ(f_.game.applied, ref_.Slots()) << "apply writes exactly what the slots show";
                } else {
                    EXPECT_EQ(outcome, ApplyOutcome::NothingToApply);
                    EXPECT_FALSE(f_.game.applied.has_value());
                }
                break;
            }
            case 13: {
                op = "paste";
                ItemLines pasted{};
                for (auto& line : pasted)
                    for (int32_t& id : line)
                        if (Chance(Chance(3) ? 40 : 3)) id = anyItem();
                EXPECT_EQ(e.Paste(pasted), ref_.Paste(pasted));
                break;
            }
            case 14: {
                op = "leave";
                EXPECT_EQ(e.MustAskBeforeLeaving(), ref_.AnyModified());
                const UnsavedAnswer answer = static_cast<UnsavedAnswer>(Pick(3));
                EXPECT_EQ(e.AnswerUnsavedQuestion(answer).mayLeave, ref_.Answer(answer));
                break;
            }
            case 15:
                op = "undo";
                EXPECT_EQ(e.Undo(), ref_.Replay(true));
                break;
            default:
                op = "redo";
                EXPECT_EQ(e.Redo(), ref_.Replay(false));
                break;
        }
        SCOPED_TRACE("step " + std::to_string(step) + ": " + op);
        e.TakeRefusedWrite();
        e.TakeReadOnlyRefusal();
        Compare();
    }

private:
    // Gives 0 to n - 1. n must not be 0, since n - 1 would wrap to the largest value.
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
    bool Chance(int oneIn) { return Pick(static_cast<size_t>(oneIn)) == 0; }

    void Open() {
        static const std::wstring keys[] = {L"Annie", L"Brand", L"Corki", L"Draven"};
        const std::wstring key = keys[Pick(4)];
        const plans::PlanReadStatus read =
            Chance(12) ? (Chance(2) ? plans::PlanReadStatus::InUse : plans::PlanReadStatus::ReadFailed)
                       : plans::PlanReadStatus::Read;
        // The status applies to this opening alone and is set back at once; the reference gets the
        // same status as an argument.
        f_.file.readStatus = read;
        champion_ = f_.Open(key);
        f_.file.readStatus = plans::PlanReadStatus::Read;
        ref_.Open(key, *champion_, read);
    }

    // A press on a slot that may become a drag, ended by a drop on a slot, off the
    // slots, or cut short (champion select, leaving the page).
    void SlotDrag(SlotRef from) {
        PlanEditor& e = f_.editor;
        e.PressSlot(from);
        const bool elsewhere = Chance(6);
        if (elsewhere) e.PressElsewhere();
        const bool mine = ref_.source == PlanSource::MyPlans && !ref_.readOnly;
        // Taken from the shown slots, so an empty slot or an unknown item gives 0 and no drag
        // starts. A non-zero value also proves that a plan of mine is shown, which the dereference
        // below relies on.
        const int32_t carried = elsewhere || !mine ? 0 : ref_.Slots()[from.row][from.position];
        EXPECT_EQ(e.PressedItem(), carried);
        EXPECT_EQ(e.BeginPressDrag(), carried != 0);
        if (carried == 0) return;
        ReferencePage::Plan& plan = *ref_.ShownMine();
        // before keeps the raw lines for the history, while lines is the shown state with the item
        // lifted out. Dropping off the slots needs no more than that: the item is gone.
        const ItemLines before = plan.edited;
        ItemLines lines = KnownOnly(plan.edited);
        lines[from.row][from.position] = 0;
        EXPECT_EQ(e.SlotItem(from), 0) << "the lifted item has left the slot";
        switch (Pick(4)) {
            case 0:
                e.CancelDrag();
                return;  // back where it was
            case 1:
                EXPECT_EQ(e.MustAskBeforeLeaving(), ref_.AnyModified()) << "asked as if the item were still there";
                return;
            case 2:
                e.Drop(std::nullopt);
                break;
            default: {
                const SlotRef to{static_cast<int>(Pick(5)), static_cast<int>(Pick(6))};
                e.Drop(to);
                // The two slots swap: with 3006 lifted and 3031 in the target, the source gets
                // 3031 and the target 3006. The order also covers a drop on the starting slot: it
                // is set to its own 0, then to the carried item.
                lines[from.row][from.position] = lines[to.row][to.position];
                lines[to.row][to.position] = carried;
                break;
            }
        }
        if (lines != before) ref_.Record({ReferencePage::Change{plan.id, before, lines}});
        plan.edited = lines;
    }

    void Compare() {
        PlanEditor& e = f_.editor;
        EXPECT_EQ(e.Source(), ref_.source);
        EXPECT_EQ(e.Slots(), ref_.Slots());
        EXPECT_EQ(e.ShownTab(), ref_.Shown());
        std::vector<std::wstring> texts;
        // Stays -1 when no tab is selected, which is what Shown() gives for a source without tabs.
        int selected = -1;
        const std::vector<PlanTab> tabs = e.Tabs();
        for (size_t i = 0; i < tabs.size(); ++i) {
            texts.push_back(tabs[i].text);
            if (tabs[i].selected) {
                EXPECT_EQ(selected, -1) << "one selected tab";
                selected = static_cast<int>(i);
            }
        }
        EXPECT_EQ(texts, ref_.TabTexts());
        EXPECT_EQ(selected, ref_.Shown());
        const ReferencePage::Plan* shown = ref_.ShownMine();
        EXPECT_EQ(e.ShownPlanModified(), shown && shown->Modified());
        EXPECT_EQ(e.ShownPlanName(), shown ? shown->name : L"");
        EXPECT_EQ(e.HasUnsavedPlans(), ref_.AnyModified());
        EXPECT_EQ(e.CanAddPlan(), !ref_.readOnly && ref_.source == PlanSource::MyPlans && ref_.mine.size() < 4);
        EXPECT_EQ(e.PlansReadOnly().has_value(), ref_.readOnly);
        // Tells only whether steps are left. Undo may still return false, on a read-only page or
        // when the plans of those steps are deleted.
        EXPECT_EQ(e.CanUndo(), !ref_.undo.empty());
        EXPECT_EQ(e.CanRedo(), !ref_.redo.empty());
        EXPECT_EQ(e.DraggedItem(), 0) << "every drag ended within its step";
        EXPECT_EQ(f_.file.sections, ref_.file) << "the plan file holds what was saved, where it was saved";
        std::vector<std::wstring> unsaved;
        for (const auto& plan : ref_.mine)
            if (plan.Modified()) unsaved.push_back(plan.name);
        EXPECT_EQ(e.UnsavedPlanNames(), unsaved);
    }

    std::mt19937 random_;
    Fixture f_;
    ReferencePage ref_;
    ChampionInfo* champion_ = nullptr;
};

TEST(PlanEditorOracle, EveryStepOfARandomSessionShowsAndStoresWhatTheReferencePageDoes) {
    for (unsigned seed = 1; seed <= 1500; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        OracleSession session(seed);
        for (int step = 0; step < 80; ++step) {
            session.Step(step);
            // Stops at the first step that differs, because later steps would only repeat the
            // difference. Without a failure this runs 1500 x 80 = 120,000 steps.
            if (::testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace models
