// The plan editor model: the faults players met on the plan page, as a table of
// short stories, and thousands of random sessions checked step by step against what
// the player expects to see and what the plan file must hold.
#include "mainwindow/plan_editor.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <set>

#include "mainwindow/plan_slot_rules.h"

namespace mainwindow {
namespace {

using catalogue::BuildPlan;
using catalogue::ChampionInfo;
using catalogue::ItemLines;
using plans::PlanWriteStatus;

// Must stay out of kKnownItems. The editor under test is given that set as its item table, so this
// id stands for an item that a plan file mentions and the table lacks.
constexpr int32_t kUnknownItem = 9999;
const std::set<int32_t> kKnownItems = {1001, 1004, 2003, 3006, 3020, 3031, 3089, 3157};

// What a stored plan is: its name and saved lines.
struct StoredPlan {
    std::wstring name;
    ItemLines lines{};
    // Needed for comparing whole sections as well: std::array and std::optional compare their
    // contents with this operator.
    bool operator==(const StoredPlan& other) const { return name == other.name && lines == other.lines; }
};
using StoredSection = std::array<std::optional<StoredPlan>, 4>;

// gtest finds this function through the type's namespace and uses it in failure messages. The name
// is wide text and the stream is narrow, so only its length is printed, followed by all item ids
// in row order.
void PrintTo(const StoredPlan& plan, std::ostream* out) {
    *out << "plan of " << plan.name.size() << " characters:";
    for (const auto& line : plan.lines)
        for (int32_t id : line) *out << ' ' << id;
}

// The plan file: one section per champion key, four keys each. Writes can be made to
// fail, and every write is counted.
class FakePlanFile : public IPlanStorage {
public:
    std::map<std::wstring, StoredSection> sections;
    // Read at each write, so a test can switch it on and off in the middle of a story.
    bool failWrites = false;
    int writes = 0;

    // Only the name and the saved lines are filled in; setting up the edited lines is left to the
    // editor. Empty positions are skipped, so a section with plans at 0 and 2 loads as plans 0 and
    // 1. A key without a section gets an empty one.
    void LoadPlans(ChampionInfo& champion) override {
        champion.userPlans.clear();
        for (const auto& stored : sections[champion.Key]) {
            if (!stored) continue;
            BuildPlan plan;
            plan.name = stored->name;
            plan.savedLines = stored->lines;
            champion.userPlans.push_back(plan);
        }
    }
    // The section is built anew, so positions beyond the champion's last plan become empty. It has
    // four places, so the champion must not have more than four plans.
    PlanWriteStatus SaveAllPlans(const ChampionInfo& champion) override {
        if (!Writable()) return PlanWriteStatus::WriteFailed;
        StoredSection section{};
        for (size_t i = 0; i < champion.userPlans.size(); ++i)
            section[i] = StoredPlan{champion.userPlans[i].name, champion.userPlans[i].savedLines};
        sections[champion.Key] = section;
        return PlanWriteStatus::Written;
    }
    PlanWriteStatus SavePlan(const BuildPlan& plan, const std::wstring& key, int position) override {
        // Checked before Writable, so a wrong position is reported as such even while writes fail,
        // and it does not count as a write.
        if (position < 0 || position > 3) return PlanWriteStatus::InvalidPosition;
        if (!Writable()) return PlanWriteStatus::WriteFailed;
        sections[key][static_cast<size_t>(position)] = StoredPlan{plan.name, plan.savedLines};
        return PlanWriteStatus::Written;
    }
    // The file's section and the champion's list change together, or not at all when the write
    // fails. Later plans move up: deleting position 1 of a, b, c, d leaves a, c, d and an empty
    // last place. The position must belong to an existing plan.
    PlanWriteStatus DeletePlan(ChampionInfo& champion, int position) override {
        if (!Writable()) return PlanWriteStatus::WriteFailed;
        StoredSection& section = sections[champion.Key];
        section[static_cast<size_t>(position)].reset();
        StoredSection packed{};
        size_t next = 0;
        for (const auto& stored : section)
            if (stored) packed[next++] = stored;
        section = packed;
        champion.userPlans.erase(champion.userPlans.begin() + position);
        return PlanWriteStatus::Written;
    }

private:
    // Counts the attempt before deciding its outcome, so refused writes are in the count too. The
    // random sessions use this to notice an operation that should not have tried to write at all.
    bool Writable() {
        ++writes;
        return !failWrites;
    }
};

class FakeGameFiles : public IGameFiles {
public:
    // Stays empty until the first Apply, which distinguishes applying an empty set from applying
    // nothing. Restore leaves it alone.
    std::optional<ItemLines> applied;
    std::wstring appliedTitle;
    int restores = 0;
    int calls = 0;
    void Apply(const ChampionInfo&, const ItemLines& lines, const std::wstring& title) override {
        ++calls;
        applied = lines;
        appliedTitle = title;
    }
    void Restore(const ChampionInfo&) override {
        ++calls;
        ++restores;
    }
};

// Slots that are not named hold 0, which means empty. Lines({{{0, 1}, 2003}}) is a full table with
// 2003 in row 0, position 1, and nothing else.
ItemLines Lines(std::initializer_list<std::pair<SlotRef, int32_t>> items) {
    ItemLines lines{};
    for (const auto& [slot, id] : items) lines[slot.row][slot.position] = id;
    return lines;
}

// Sets the saved lines only. The check of recommended builds in CheckInvariants reads savedLines
// for this reason.
BuildPlan Plan(const std::wstring& name, const ItemLines& lines) {
    BuildPlan plan;
    plan.name = name;
    plan.savedLines = lines;
    return plan;
}

// Champions: Annie has two stored plans (the second holding an id the item table
// lacks) and no recommended builds; Brand has none and two recommended builds; Corki
// has four plans.
struct Fixture {
    FakePlanFile file;
    FakeGameFiles game;
    std::map<std::wstring, std::unique_ptr<ChampionInfo>> champions;
    // The editor is constructed with the two fakes, and members are built in the order of their
    // declaration, so it has to come after them. Being last it is also destroyed first, while the
    // champions it was shown still exist.
    PlanEditor editor{file, game, [](int32_t id) { return kKnownItems.count(id) != 0; }};

    Fixture() {
        Add(L"Annie", Plan(L"", Lines({{{0, 0}, 1001}})), {});
        Add(L"Brand", Plan(L"", Lines({{{1, 0}, 3020}})),
            {Plan(L"推荐一", Lines({{{0, 0}, 1004}})), Plan(L"推荐二", Lines({{{2, 1}, 3089}}))});
        Add(L"Corki", Plan(L"", {}), {});
        file.sections[L"Annie"] = {StoredPlan{L"出门", Lines({{{0, 0}, 1001}, {{0, 1}, 2003}})},
                                   StoredPlan{L"后期", Lines({{{1, 0}, 3031}, {{1, 1}, kUnknownItem}})}};
        file.sections[L"Corki"] = {StoredPlan{L"a", Lines({{{0, 0}, 1001}})}, StoredPlan{L"b", {}},
                                   StoredPlan{L"c", Lines({{{4, 5}, 2003}})}, StoredPlan{L"d", {}}};
    }
    void Add(const std::wstring& key, const BuildPlan& defaultBuild, std::vector<BuildPlan> recommended) {
        auto champion = std::make_unique<ChampionInfo>();
        champion->Key = key;
        // Gives the champion a title that differs from its key, so the tests can tell which of the
        // two ends up on an item set.
        champion->Name = key + L" name";
        champion->defaultBuild = defaultBuild;
        champion->recommendedBuilds = std::move(recommended);
        champions[key] = std::move(champion);
    }
    // Returns a pointer that the map goes on owning. The key must be one of those added in the
    // constructor, since looking up another one would put an empty pointer into the map.
    ChampionInfo* Open(const std::wstring& key) {
        ChampionInfo* champion = champions[key].get();
        editor.OpenChampion(champion);
        return champion;
    }
};

// --- The faults, one story each -----------------------------------------------------

TEST(PlanEditorFaults, AnEditAfterSwitchingChampionLandsInThatChampionsShownPlan) {
    Fixture f;
    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    // The second tab is chosen on purpose: Brand will have a single plan, so an index carried over
    // from Annie would point past the end of Brand's list.
    f.editor.SelectTab(1);
    // Must happen before Brand is opened, because opening is what loads the plans from the file.
    f.file.sections[L"Brand"] = {StoredPlan{L"only", Lines({{{0, 0}, 2003}})}};
    ChampionInfo* brand = f.Open(L"Brand");
    ASSERT_EQ(f.editor.Source(), PlanSource::DefaultBuild);
    ASSERT_TRUE(f.editor.BeginItemDrag(3006));
    // The page shows the default build at this moment, which has 3020 in row 1. The drop has to
    // switch to the player's plan first and then edit that one, so 3020 must not appear in the
    // result.
    f.editor.Drop(SlotRef{0, 1});

    EXPECT_EQ(f.editor.Source(), PlanSource::MyPlans);
    EXPECT_EQ(f.editor.ShownTab(), 0);
    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 2003}, {{0, 1}, 3006}})) << "not the default build plus the item";
    EXPECT_TRUE(f.editor.ShownPlanModified());
    EXPECT_EQ(brand->userPlans[0].editedLines, f.editor.Slots());
    EXPECT_EQ(f.file.sections[L"Brand"][0]->lines, Lines({{{0, 0}, 2003}})) << "nothing saved yet";
}

TEST(PlanEditorFaults, AnItemDraggedOutOfASlotAndDroppedElsewhereIsAnEdit) {
    Fixture f;
    ChampionInfo* annie = f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    f.editor.PressSlot(SlotRef{0, 1});
    ASSERT_EQ(f.editor.PressedItem(), 2003);
    ASSERT_TRUE(f.editor.BeginPressDrag());
    EXPECT_EQ(f.editor.SlotItem(SlotRef{0, 1}), 0) << "lifted at once";
    // Dropping outside every slot. The item was taken out when the drag began, so leaving it out
    // is the result, and it has to be recorded in the plan and not just on the page.
    f.editor.Drop(std::nullopt);

    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 1001}}));
    EXPECT_TRUE(f.editor.ShownPlanModified());
    f.editor.SelectTab(1);
    f.editor.SelectTab(0);
    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 1001}})) << "switching tabs must not bring it back";
    // Applied before saving: the game gets the edited lines that the slots show, not the ones in
    // the file.
    f.editor.Apply();
    EXPECT_EQ(f.game.applied, Lines({{{0, 0}, 1001}}));
    ASSERT_EQ(f.editor.Save(), PlanWriteStatus::Written);
    EXPECT_EQ(f.file.sections[L"Annie"][0]->lines, Lines({{{0, 0}, 1001}}));
    EXPECT_EQ(annie->userPlans[0].savedLines, Lines({{{0, 0}, 1001}}));
}

TEST(PlanEditorFaults, APressOffTheItemPicturesStartsNoDrag) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each gets the
        // editor of its own case as an argument.
        void (*press)(PlanEditor&);
    } cases[] = {
        {"gap after a press on a slot",
         [](PlanEditor& e) {
             e.PressSlot({0, 0}), e.PressElsewhere();
         }},
        {"after a release",
         [](PlanEditor& e) {
             e.PressSlot({0, 0}), e.Release();
         }},
        {"an empty slot",
         [](PlanEditor& e) {
             e.PressSlot({3, 3});
         }},
        {"a picture of an unknown id", [](PlanEditor& e) { e.PressPicture(kUnknownItem); }},
    };
    for (const Case& c : cases) {
        // Each case starts from a new page, so a press left over from one case cannot influence
        // the next.
        Fixture f;
        f.Open(L"Annie");
        f.editor.SelectSource(PlanSource::MyPlans);
        const ItemLines before = f.editor.Slots();
        c.press(f.editor);
        EXPECT_EQ(f.editor.PressedItem(), 0) << c.name;
        EXPECT_FALSE(f.editor.BeginPressDrag()) << c.name;
        // No drag is under way, so this must do nothing. The target holds 2003, so a drop that
        // went through by mistake would change what is there.
        f.editor.Drop(SlotRef{0, 1});
        EXPECT_EQ(f.editor.Slots(), before) << c.name;
        EXPECT_FALSE(f.editor.ShownPlanModified()) << c.name;
    }
}

TEST(PlanEditorFaults, ASourceWithoutPlansShowsEmptySlotsAndAppliesNothing) {
    Fixture f;
    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);  // plan 1 in the slots before
    f.editor.SelectSource(PlanSource::Recommended);
    EXPECT_TRUE(f.editor.Tabs().empty());
    EXPECT_EQ(f.editor.Slots(), ItemLines{});
    EXPECT_FALSE(f.editor.CanApply());
    EXPECT_EQ(f.editor.Apply(), ApplyOutcome::NothingToApply);
    // Brand is the opposite case of Annie: it has recommended builds but no plans of the player's
    // own.
    f.Open(L"Brand");
    f.editor.SelectSource(PlanSource::MyPlans);
    EXPECT_EQ(f.editor.Apply(), ApplyOutcome::NothingToApply);
    // The count covers Apply and Restore, so showing an empty source does not put the game's own
    // builds back either.
    EXPECT_EQ(f.game.calls, 0);
}

TEST(PlanEditorFaults, APlanTheFileRefusedIsNeitherMadeNorShownAsSaved) {
    Fixture f;
    ChampionInfo* brand = f.Open(L"Brand");
    f.editor.SelectSource(PlanSource::MyPlans);
    f.file.failWrites = true;
    EXPECT_EQ(f.editor.NewPlan(), PlanWriteStatus::WriteFailed);
    EXPECT_TRUE(brand->userPlans.empty());
    // No value means that there was no plan to save. Reporting any status here would make the page
    // say something about a plan that does not exist.
    EXPECT_EQ(f.editor.Save(), std::nullopt) << "nothing there to be reported as saved";
    // The first edit makes plan 1 in the file: refused, it is reported and not made.
    f.editor.AddItem(3006, 0);
    // Taking the refusal also clears it, so the page reports it once; the second call finds
    // nothing.
    EXPECT_EQ(f.editor.TakeRefusedWrite(), PlanWriteStatus::WriteFailed);
    EXPECT_EQ(f.editor.TakeRefusedWrite(), std::nullopt);
    EXPECT_TRUE(brand->userPlans.empty());
    EXPECT_EQ(f.editor.Slots(), ItemLines{});
}

// --- The page's other rules ----------------------------------------------------------

TEST(PlanEditor, TheFirstEditOfAChampionWithoutPlansMakesPlanOneStoredEmpty) {
    Fixture f;
    ChampionInfo* brand = f.Open(L"Brand");
    // The item lands alone in the new plan: the default build on show, with its 3020, is not
    // copied into it.
    f.editor.AddItem(3006, 0);
    ASSERT_EQ(brand->userPlans.size(), 1u);
    EXPECT_EQ(f.editor.Tabs()[0].text, L"方案 1*");
    // The write that makes the plan happens before the item is put in. Until Save, the file knows
    // the plan's name and no items, while the tab already carries the mark.
    EXPECT_EQ(f.file.sections[L"Brand"][0], (StoredPlan{L"方案 1", {}}));
    EXPECT_EQ(f.editor.Save(), PlanWriteStatus::Written);
    EXPECT_EQ(f.file.sections[L"Brand"][0], (StoredPlan{L"方案 1", Lines({{{0, 0}, 3006}})}));
    EXPECT_EQ(f.editor.Tabs()[0].text, L"方案 1");
}

TEST(PlanEditor, AddCommandsFillTheirRowsAndEditingBackClearsTheMark) {
    Fixture f;
    f.Open(L"Annie");
    // The default build is on show, so this also switches to Annie's first plan. The command picks
    // the row, and its first free slot takes the item: row 4, position 0.
    f.editor.AddItem(3157, 32793);  // consumables
    EXPECT_EQ(f.editor.SlotItem({4, 0}), 3157);
    EXPECT_TRUE(f.editor.ShownPlanModified());
    // The mark compares contents and does not count edits. With the slot empty again, the lines
    // equal the saved ones and the mark goes away.
    f.editor.RemoveItem({4, 0});
    EXPECT_FALSE(f.editor.ShownPlanModified());
    // A row has six positions, so the sixth add fills the last one and the next add finds no room.
    for (int i = 0; i < 6; ++i) f.editor.AddItem(3157, 32793);
    const ItemLines full = f.editor.Slots();
    f.editor.AddItem(1001, 32793);
    EXPECT_EQ(f.editor.Slots(), full) << "a full row takes nothing";
    f.editor.AddItem(1004, 0);
    EXPECT_EQ(f.editor.SlotItem({0, 2}), 1004) << "in order: the first free slot of row 0";
}

TEST(PlanEditor, DropsMoveOntoEmptySlotsAndSwapOntoFilledOnes) {
    Fixture f;
    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    f.editor.PressSlot({0, 0});
    f.editor.BeginPressDrag();
    // The target is filled, so the two change places: 1001 goes to position 1 and 2003 back to
    // position 0, where the drag began.
    f.editor.Drop(SlotRef{0, 1});
    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 2003}, {{0, 1}, 1001}}));
    f.editor.PressSlot({0, 1});
    f.editor.BeginPressDrag();
    f.editor.Drop(SlotRef{2, 2});
    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 2003}, {{2, 2}, 1001}}));
    f.editor.PressSlot({2, 2});
    f.editor.BeginPressDrag();
    // The slot was emptied when the drag began, so this drop has to put the item back. A swap that
    // handled the two slots as different ones could lose it.
    f.editor.Drop(SlotRef{2, 2});
    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 2003}, {{2, 2}, 1001}})) << "dropped back where it was";
}

TEST(PlanEditor, ReadOnlySourcesStartNoSlotDragsAndAddsSwitchToMyPlans) {
    Fixture f;
    f.Open(L"Brand");
    f.editor.SelectSource(PlanSource::Recommended);
    f.editor.SelectTab(1);
    EXPECT_EQ(f.editor.Slots(), Lines({{{2, 1}, 3089}}));
    f.editor.PressSlot({2, 1});
    // A recommended build can be looked at but not changed, so pressing its filled slot must not
    // lift the item.
    EXPECT_FALSE(f.editor.BeginPressDrag());
    EXPECT_FALSE(f.editor.RemoveItem({2, 1}));
    EXPECT_EQ(f.editor.Slots(), Lines({{{2, 1}, 3089}}));
    f.editor.AddItem(3006, 0);
    EXPECT_EQ(f.editor.Source(), PlanSource::MyPlans);
    // Brand had no plan, so the add made one. It holds the new item only, without the 3089 of the
    // recommended build that was on show.
    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 3006}}));
}

TEST(PlanEditor, AnUnknownIdShowsEmptyAndIsWrittenAsZeroAfterAnEdit) {
    Fixture f;
    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    f.editor.SelectTab(1);
    // The stored plan has an unknown id at row 1, position 1. The page shows that slot as empty
    // because the item table cannot describe it.
    EXPECT_EQ(f.editor.Slots(), Lines({{{1, 0}, 3031}}));
    f.editor.AddItem(1001, 32788);
    f.editor.Save();
    // Command 32788 put 1001 into row 0. Saving writes the whole plan as shown, so the unknown id
    // is replaced by 0 in the file.
    EXPECT_EQ(f.file.sections[L"Annie"][1]->lines, Lines({{{0, 0}, 1001}, {{1, 0}, 3031}}));
}

TEST(PlanEditor, FourPlansLeaveNoRoomAndDeletingOneMakesRoom) {
    Fixture f;
    ChampionInfo* corki = f.Open(L"Corki");
    f.editor.SelectSource(PlanSource::MyPlans);
    EXPECT_FALSE(f.editor.CanAddPlan());
    // No value rather than a failure: with four plans the request is turned down before the file
    // comes into it.
    EXPECT_EQ(f.editor.NewPlan(), std::nullopt);
    f.editor.SelectTab(2);
    const DeleteOutcome deleted = f.editor.DeletePlan(1);
    EXPECT_TRUE(deleted.deleted);
    EXPECT_TRUE(f.editor.CanAddPlan());
    // The plan on show was the third one, and after deleting the second the page returns to the
    // first tab.
    EXPECT_EQ(f.editor.ShownTab(), 0);
    // The later plans moved up by one, so c is now at position 1 and the last position is empty.
    EXPECT_EQ(f.file.sections[L"Corki"][1]->name, L"c");
    EXPECT_FALSE(f.file.sections[L"Corki"][3].has_value());
    // Deleting position 0 three times removes all three remaining plans, because the rest moves up
    // after each one.
    for (int i = 0; i < 3; ++i) f.editor.DeletePlan(0);
    EXPECT_TRUE(corki->userPlans.empty());
    EXPECT_EQ(corki->hasPlans, 0);
    EXPECT_EQ(f.editor.Slots(), ItemLines{});
    EXPECT_TRUE(f.editor.Tabs().empty());
}

TEST(PlanEditor, RenameKeepsUnsavedEditsUnsaved) {
    Fixture f;
    f.Open(L"Annie");
    f.editor.AddItem(3006, 0);
    // The text includes the mark of unsaved edits, as a rename box filled from the tab would hand
    // it back. The mark must not become part of the name, or the tab would then end in two of
    // them.
    EXPECT_EQ(f.editor.Rename(L"出门*"), PlanWriteStatus::Written);
    EXPECT_EQ(f.editor.Tabs()[0].text, L"出门*") << "the tab's own text renames nothing";
    EXPECT_EQ(f.editor.Rename(L"速推"), PlanWriteStatus::Written);
    EXPECT_EQ(f.editor.Tabs()[0].text, L"速推*");
    // The new name goes to the file with the lines that were last saved. The added 3006 is still
    // missing there, so a rename does not save an edit by the way.
    EXPECT_EQ(f.file.sections[L"Annie"][0], (StoredPlan{L"速推", Lines({{{0, 0}, 1001}, {{0, 1}, 2003}})}));
    f.file.failWrites = true;
    EXPECT_EQ(f.editor.Rename(L"x"), PlanWriteStatus::WriteFailed);
    EXPECT_EQ(f.editor.Tabs()[0].text, L"速推*");
}

TEST(PlanEditor, APasteIsAnEditOfMyPlans) {
    Fixture f;
    ChampionInfo* brand = f.Open(L"Brand");
    const ItemLines pasted = Lines({{{0, 0}, 1001}, {{0, 1}, kUnknownItem}, {{4, 5}, 3157}});
    f.editor.Paste(pasted);
    EXPECT_EQ(f.editor.Source(), PlanSource::MyPlans);
    ASSERT_EQ(brand->userPlans.size(), 1u) << "plan 1 made as by a first edit";
    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 1001}, {{4, 5}, 3157}}));
    EXPECT_TRUE(f.editor.ShownPlanModified());
    // As with a first add, the plan itself is stored at once and stored empty; the pasted items
    // are an unsaved edit.
    EXPECT_EQ(f.file.sections[L"Brand"][0], (StoredPlan{L"方案 1", {}}));
    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    const ItemLines saved = f.editor.Slots();
    f.editor.Paste(pasted);
    // The plan was unmodified before the paste, so reverting brings back exactly what was read
    // from the file.
    EXPECT_TRUE(f.editor.Revert());
    EXPECT_EQ(f.editor.Slots(), saved);
    f.editor.Paste(saved);
    EXPECT_FALSE(f.editor.ShownPlanModified()) << "pasting what is saved changes nothing";
}

// An item set carries the shown plan's name as its tab shows it, without the mark of
// unsaved edits; builds that are not the player's carry the champion's name.
TEST(PlanEditor, AnAppliedOrCopiedSetIsTitledAsThePlayerSeesIt) {
    Fixture f;
    f.Open(L"Brand");
    EXPECT_EQ(f.editor.ItemSetTitle(), L"Brand name") << "the default build";
    f.editor.SelectSource(PlanSource::Recommended);
    f.editor.SelectTab(1);
    EXPECT_EQ(f.editor.ItemSetTitle(), L"Brand name");
    f.editor.Apply();
    EXPECT_EQ(f.game.appliedTitle, L"Brand name");

    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    f.editor.SelectTab(1);
    f.editor.AddItem(3006, 0);
    ASSERT_EQ(f.editor.Tabs()[1].text, L"后期*");
    EXPECT_EQ(f.editor.ItemSetTitle(), L"后期");
    f.editor.Apply();
    EXPECT_EQ(f.game.appliedTitle, L"后期");
}

// --- Random sessions against what the player expects --------------------------------

// The player's expectation of one edit, from what the slots showed before it.
ItemLines ExpectAdd(ItemLines slots, int32_t item, int command) {
    // An unknown item must change nothing. For a known one the target comes from FirstFreeSlot in
    // the slot rules, so this checks that the editor follows those rules and not the rules
    // themselves. A full row gives no slot and leaves the table as it was.
    if (!kKnownItems.count(item)) return slots;
    if (const auto free = FirstFreeSlot(slots, command)) slots[free->row][free->position] = item;
    return slots;
}

// One player at one page. Each Step notes the state, performs one random operation, works out what
// should show where that can be known from the slots before, and then checks rules that hold after
// every operation. The seed fixes the whole sequence.
class RandomSession {
public:
    // Step reads champion_ in its first lines, so a champion has to be open before the first step.
    explicit RandomSession(unsigned seed) : random_(seed) { Open(); }

    void Step(int step) {
        const std::map<std::wstring, StoredSection> fileBefore = f_.file.sections;
        const ItemLines before = f_.editor.Slots();
        const PlanSource sourceBefore = f_.editor.Source();
        const int writesBefore = f_.file.writes;
        const std::wstring keyBefore = champion_->Key;
        // About one step in eight runs with a file that refuses writes. It is drawn anew for each
        // step, so a failed write is usually followed by steps that work.
        f_.file.failWrites = Chance(8);
        bool mayWrite = false;
        bool edit = false;
        // Stays empty when the slots before the step do not determine the slots after it. Such
        // steps are still covered by CheckInvariants.
        std::optional<ItemLines> expected;
        std::string op;
        const std::vector<int32_t> items(kKnownItems.begin(), kKnownItems.end());
        auto anyItem = [&] { return Chance(10) ? kUnknownItem : items[Pick(items.size())]; };
        auto anySlot = [&] { return SlotRef{static_cast<int>(Pick(5)), static_cast<int>(Pick(6))}; };

        // Gives 0 to 14: fourteen operations have their own case and 14 falls to the default,
        // which saves all modified plans.
        switch (Pick(15)) {
            case 0:
                op = "open";
                mayWrite = true;
                if (f_.editor.HasUnsavedPlans() && Chance(2)) f_.editor.SaveAllModified();
                Open();
                break;
            case 1:
                op = "source";
                // Relies on the three sources having the consecutive values 1067, 1068 and 1069.
                f_.editor.SelectSource(static_cast<PlanSource>(1067 + Pick(3)));
                break;
            case 2:
                op = "tab";
                // Gives -1 to 3, so tabs before the first and after the last are asked for as
                // well.
                f_.editor.SelectTab(static_cast<int>(Pick(5)) - 1);
                break;
            case 3: {
                op = "add";
                const int32_t item = anyItem();
                // Command 0 in about one of five steps, otherwise one of 32788 to 32794.
                const int command = Chance(5) ? 0 : 32788 + static_cast<int>(Pick(7));
                edit = true;
                mayWrite = true;  // a first edit stores plan 1
                // From another source the add switches to a plan whose lines are not in before, so
                // no expectation can be worked out for that case.
                const bool mine = sourceBefore == PlanSource::MyPlans;
                f_.editor.AddItem(item, command);
                if (mine) expected = ExpectAdd(before, item, command);
                break;
            }
            case 4: {
                op = "remove";
                const SlotRef slot = anySlot();
                f_.editor.RemoveItem(slot);
                if (sourceBefore == PlanSource::MyPlans) {
                    expected = before;
                    (*expected)[slot.row][slot.position] = 0;
                }
                break;
            }
            case 5: {
                op = "slot drag";
                const SlotRef from = anySlot();
                const std::optional<SlotRef> to = Chance(4) ? std::nullopt : std::optional<SlotRef>(anySlot());
                f_.editor.PressSlot(from);
                if (Chance(6)) f_.editor.PressElsewhere();
                const int32_t carried = f_.editor.PressedItem();
                const bool started = f_.editor.BeginPressDrag();
                // A press that carries an item must always start a drag, and one that carries none
                // never may. For read-only sources this means that their pressed item has to be 0.
                EXPECT_EQ(started, carried != 0);
                f_.editor.Drop(to);
                expected = before;
                // Models lift, then swap. With 1001 in A and 2003 in B: A becomes 0, A takes 2003,
                // B takes 1001. If A and B are the same slot it becomes 0, takes that 0, and then
                // gets 1001 back. Without a target it stays 0.
                if (started) {
                    (*expected)[from.row][from.position] = 0;
                    if (to) {
                        (*expected)[from.row][from.position] = (*expected)[to->row][to->position];
                        (*expected)[to->row][to->position] = carried;
                    }
                }
                break;
            }
            case 6: {
                op = "grid drag";
                const int32_t item = anyItem();
                const std::optional<SlotRef> to = Chance(4) ? std::nullopt : std::optional<SlotRef>(anySlot());
                mayWrite = true;
                const bool mine = sourceBefore == PlanSource::MyPlans;
                if (f_.editor.BeginItemDrag(item)) f_.editor.Drop(to);
                if (mine) {
                    expected = before;
                    // An item from the grid has no slot to swap with, so it replaces whatever the
                    // target held.
                    if (to && kKnownItems.count(item)) (*expected)[to->row][to->position] = item;
                }
                break;
            }
            case 7:
                op = "new";
                mayWrite = true;
                f_.editor.NewPlan();
                break;
            case 8:
                op = "save";
                mayWrite = true;
                f_.editor.Save();
                break;
            case 9:
                op = "revert";
                f_.editor.Revert();
                break;
            case 10:
                op = "delete";
                mayWrite = true;
                // Gives 0 to 3 whatever the number of plans, so positions without a plan are tried
                // too and must leave everything as it was.
                f_.editor.DeletePlan(static_cast<int>(Pick(4)));
                break;
            case 11:
                op = "rename";
                mayWrite = true;
                f_.editor.Rename(Chance(3) ? L"" : L"名" + std::to_wstring(Pick(3)));
                break;
            case 12: {
                op = "apply";
                // Cleared so that lines applied in an earlier step cannot pass for the result of
                // this one.
                f_.game.applied.reset();
                const int restores = f_.game.restores;
                const ApplyOutcome outcome = f_.editor.Apply();
                if (sourceBefore == PlanSource::DefaultBuild) {
                    EXPECT_EQ(outcome, ApplyOutcome::Restored);
                    EXPECT_EQ(f_.game.restores, restores + 1);
                } else if (outcome == ApplyOutcome::Applied) {
                    EXPECT_EQ(f_.game.applied, before) << "apply writes exactly what the slots show";
                } else {
                    EXPECT_EQ(outcome, ApplyOutcome::NothingToApply);
                    // Having nothing to apply is allowed only when all slots are empty.
                    EXPECT_EQ(before, ItemLines{});
                    EXPECT_FALSE(f_.game.applied.has_value());
                }
                break;
            }
            case 13: {
                op = "paste";
                ItemLines pasted{};
                for (auto& line : pasted)
                    for (int32_t& id : line)
                        if (Chance(3)) id = anyItem();
                mayWrite = true;  // a first edit stores plan 1
                edit = true;
                const bool mine = sourceBefore == PlanSource::MyPlans;
                f_.editor.Paste(pasted);
                if (mine) {
                    // A paste replaces the whole table and is not merged with the old lines.
                    // Unknown ids turn into empty slots.
                    expected = pasted;
                    for (auto& line : *expected)
                        for (int32_t& id : line)
                            if (!kKnownItems.count(id)) id = 0;
                }
                break;
            }
            default:
                op = "leave yes";
                mayWrite = true;
                f_.editor.SaveAllModified();
                break;
        }
        SCOPED_TRACE("step " + std::to_string(step) + ": " + op);
        // Taken in every step, so a refusal cannot be left over and be blamed on a later step in
        // which writes worked.
        const std::optional<PlanWriteStatus> refused = f_.editor.TakeRefusedWrite();
        if (refused) EXPECT_TRUE(f_.file.failWrites) << "a refusal is reported only for a failed write";
        // A refused write may have kept the edit from happening, so the expectation is dropped
        // then. It also describes the player's own plans only, so other sources are left to
        // CheckInvariants.
        if (expected && !refused && f_.editor.Source() == PlanSource::MyPlans &&
            (!edit || sourceBefore == PlanSource::MyPlans))
            EXPECT_EQ(f_.editor.Slots(), *expected);
        if (!mayWrite) {
            // Refused attempts are counted too, so an operation that tries to write shows up here
            // even in a step where the file fails.
            EXPECT_EQ(f_.file.writes, writesBefore) << "only new, save, delete, rename and leaving write";
        }
        CheckInvariants(fileBefore, keyBefore);
    }

private:
    // Both bounds are included, so Pick(3) gives 0, 1 or 2. n must not be 0, since n - 1 would
    // wrap around to the largest size_t.
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
    bool Chance(int oneIn) { return Pick(static_cast<size_t>(oneIn)) == 0; }

    void Open() {
        static const std::wstring keys[] = {L"Annie", L"Brand", L"Corki"};
        // The step's choice is put back afterwards, so the check on refused writes still sees the
        // value that was drawn for this step.
        const bool fail = f_.file.failWrites;
        f_.file.failWrites = false;  // the normal-form rewrite is covered elsewhere
        champion_ = f_.Open(keys[Pick(3)]);
        f_.file.failWrites = fail;
    }

    // keyBefore: the champion shown before the step, whose plans "yes" on leaving saves.
    void CheckInvariants(const std::map<std::wstring, StoredSection>& fileBefore, const std::wstring& keyBefore) {
        PlanEditor& e = f_.editor;
        // Other champions' plans never change.
        for (const auto& [key, section] : fileBefore) {
            // Two champions are left out: the one now open, and the one open before the step,
            // whose plans may have been saved on leaving. After a step that did not change
            // champion both are the same.
            if (key != champion_->Key && key != keyBefore) EXPECT_EQ(f_.file.sections[key], section);
        }
        // The file holds exactly the plans as saved, in order.
        const StoredSection& stored = f_.file.sections[champion_->Key];
        // Goes through all four positions, not just the used ones, so a plan left behind after a
        // delete or a gap between plans would be found.
        for (size_t i = 0; i < 4; ++i) {
            if (i < champion_->userPlans.size()) {
                const BuildPlan& plan = champion_->userPlans[i];
                EXPECT_EQ(stored[i], (StoredPlan{plan.name, plan.savedLines})) << "position " << i;
            } else {
                EXPECT_FALSE(stored[i].has_value()) << "position " << i;
            }
        }
        // A plan is modified exactly when its edited lines differ from its saved ones.
        for (const BuildPlan& plan : champion_->userPlans) {
            // Checked in both directions: an edit without a mark and a mark without an edit are
            // equally wrong.
            EXPECT_EQ(plan.modified != 0, plan.editedLines != plan.savedLines);
            for (const auto& tab : e.Tabs()) EXPECT_FALSE(tab.text.empty() && plan.modified);
        }
        // What the slots show is the shown plan's edited lines (unknown ids empty).
        ItemLines shown{};
        // The default build has no tabs. With another source and no shown tab, shown keeps its
        // zeros, so the slots have to be empty.
        if (e.Source() == PlanSource::DefaultBuild) {
            shown = champion_->defaultBuild.savedLines;
        } else if (e.ShownTab() >= 0) {
            const auto& list = e.Source() == PlanSource::MyPlans ? champion_->userPlans : champion_->recommendedBuilds;
            shown = list[static_cast<size_t>(e.ShownTab())].editedLines;
            // Recommended builds are never edited and were filled with saved lines only, so those
            // are what the page shows.
            if (e.Source() == PlanSource::Recommended) shown = list[static_cast<size_t>(e.ShownTab())].savedLines;
        }
        for (auto& line : shown)
            for (int32_t& id : line)
                if (!kKnownItems.count(id)) id = 0;
        EXPECT_EQ(e.Slots(), shown);
        // Save and revert are enabled exactly while the shown plan is modified.
        const bool shownModified = e.Source() == PlanSource::MyPlans && e.ShownTab() >= 0 &&
                                   champion_->userPlans[static_cast<size_t>(e.ShownTab())].modified;
        EXPECT_EQ(e.ShownPlanModified(), shownModified);
        EXPECT_EQ(e.Tabs().size(), e.Source() == PlanSource::DefaultBuild ? 0u
                                   : e.Source() == PlanSource::MyPlans    ? champion_->userPlans.size()
                                                                          : champion_->recommendedBuilds.size());
        EXPECT_LE(champion_->userPlans.size(), catalogue::kMaxUserPlans);
        // A drag still under way here would let the next step's drop move an item that the step
        // did not pick up.
        EXPECT_EQ(e.DraggedItem(), 0) << "every drag ended within its step";
    }

    std::mt19937 random_;
    // Owns the champions that champion_ points into, so the pointer stays valid for the whole
    // session.
    Fixture f_;
    ChampionInfo* champion_ = nullptr;
};

TEST(PlanEditorRandomSessions, EveryStepKeepsSlotsMarksFileAndApplyInAgreement) {
    // 300 sessions of 60 steps make up to 18000 checked steps. The seeds are fixed, so every run
    // with the same standard library repeats the same sessions.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSession session(seed);
        for (int step = 0; step < 60; ++step) {
            session.Step(step);
            // Stops at the first failing step. Later steps would build on a state that is already
            // wrong, and the seed and step in the trace are enough to replay the session up to
            // this point.
            if (::testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace mainwindow
