// The plan editor model: the faults players met on the plan page, as a table of
// short stories, and thousands of random sessions checked step by step against what
// the player expects to see and what the plan file must hold.
#include "models/plan_editor.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <set>

#include "models/plan_slot_rules.h"

namespace models {
namespace {

using catalogue::BuildPlan;
using catalogue::ChampionInfo;
using catalogue::ItemLines;
using plans::PlanWriteStatus;

constexpr int32_t kUnknownItem = 9999;
const std::set<int32_t> kKnownItems = {1001, 1004, 2003, 3006, 3020, 3031, 3089, 3157};

// What a stored plan is: its name and saved lines.
struct StoredPlan {
    std::wstring name;
    ItemLines lines{};
    bool operator==(const StoredPlan& other) const { return name == other.name && lines == other.lines; }
};
using StoredSection = std::array<std::optional<StoredPlan>, 4>;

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
    bool failWrites = false;
    bool failRewrite = false;
    plans::PlanReadStatus readStatus = plans::PlanReadStatus::Read;
    int writes = 0;

    plans::PlanReadStatus LoadPlans(ChampionInfo& champion) override {
        champion.userPlans.clear();
        if (readStatus != plans::PlanReadStatus::Read) return readStatus;
        for (const auto& stored : sections[champion.Key]) {
            if (!stored) continue;
            BuildPlan plan;
            plan.name = stored->name;
            plan.savedLines = stored->lines;
            champion.userPlans.push_back(plan);
        }
        return plans::PlanReadStatus::Read;
    }
    PlanWriteStatus SaveAllPlans(ChampionInfo& champion) override {
        if (!Writable() || failRewrite) return PlanWriteStatus::WriteFailed;
        StoredSection section{};
        for (size_t i = 0; i < champion.userPlans.size(); ++i)
            section[i] = StoredPlan{champion.userPlans[i].name, champion.userPlans[i].savedLines};
        sections[champion.Key] = section;
        return PlanWriteStatus::Written;
    }
    PlanWriteStatus SavePlan(const BuildPlan& plan, const std::wstring& key, int position) override {
        if (position < 0 || position > 3) return PlanWriteStatus::InvalidPosition;
        if (!Writable()) return PlanWriteStatus::WriteFailed;
        sections[key][static_cast<size_t>(position)] = StoredPlan{plan.name, plan.savedLines};
        return PlanWriteStatus::Written;
    }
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
    bool Writable() {
        ++writes;
        return !failWrites;
    }
};

class FakeGameFiles : public IGameFiles {
public:
    std::optional<ItemLines> applied;
    int restores = 0;
    int calls = 0;
    void Apply(const ChampionInfo&, const ItemLines& lines) override {
        ++calls;
        applied = lines;
    }
    void Restore(const ChampionInfo&) override {
        ++calls;
        ++restores;
    }
};

ItemLines Lines(std::initializer_list<std::pair<SlotRef, int32_t>> items) {
    ItemLines lines{};
    for (const auto& [slot, id] : items) lines[slot.row][slot.position] = id;
    return lines;
}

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
        champion->defaultBuild = defaultBuild;
        champion->recommendedBuilds = std::move(recommended);
        champions[key] = std::move(champion);
    }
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
    f.editor.SelectTab(1);
    f.file.sections[L"Brand"] = {StoredPlan{L"only", Lines({{{0, 0}, 2003}})}};
    ChampionInfo* brand = f.Open(L"Brand");
    ASSERT_EQ(f.editor.Source(), PlanSource::DefaultBuild);
    ASSERT_TRUE(f.editor.BeginItemDrag(3006));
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
    f.editor.Drop(std::nullopt);

    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 1001}}));
    EXPECT_TRUE(f.editor.ShownPlanModified());
    f.editor.SelectTab(1);
    f.editor.SelectTab(0);
    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 1001}})) << "switching tabs must not bring it back";
    f.editor.Apply();
    EXPECT_EQ(f.game.applied, Lines({{{0, 0}, 1001}}));
    ASSERT_EQ(f.editor.Save(), PlanWriteStatus::Written);
    EXPECT_EQ(f.file.sections[L"Annie"][0]->lines, Lines({{{0, 0}, 1001}}));
    EXPECT_EQ(annie->userPlans[0].savedLines, Lines({{{0, 0}, 1001}}));
}

TEST(PlanEditorFaults, APressOffTheItemPicturesStartsNoDrag) {
    struct Case {
        const char* name;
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
        Fixture f;
        f.Open(L"Annie");
        f.editor.SelectSource(PlanSource::MyPlans);
        const ItemLines before = f.editor.Slots();
        c.press(f.editor);
        EXPECT_EQ(f.editor.PressedItem(), 0) << c.name;
        EXPECT_FALSE(f.editor.BeginPressDrag()) << c.name;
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
    f.Open(L"Brand");
    f.editor.SelectSource(PlanSource::MyPlans);
    EXPECT_EQ(f.editor.Apply(), ApplyOutcome::NothingToApply);
    EXPECT_EQ(f.game.calls, 0);
}

TEST(PlanEditorFaults, APlanTheFileRefusedIsNeitherMadeNorShownAsSaved) {
    Fixture f;
    ChampionInfo* brand = f.Open(L"Brand");
    f.editor.SelectSource(PlanSource::MyPlans);
    f.file.failWrites = true;
    EXPECT_EQ(f.editor.NewPlan(), PlanWriteStatus::WriteFailed);
    EXPECT_TRUE(brand->userPlans.empty());
    EXPECT_EQ(f.editor.Save(), std::nullopt) << "nothing there to be reported as saved";
    // The first edit makes plan 1 in the file: refused, it is reported and not made.
    f.editor.AddItem(3006, kEveryBlock);
    EXPECT_EQ(f.editor.TakeRefusedWrite(), PlanWriteStatus::WriteFailed);
    EXPECT_EQ(f.editor.TakeRefusedWrite(), std::nullopt);
    EXPECT_TRUE(brand->userPlans.empty());
    EXPECT_EQ(f.editor.Slots(), ItemLines{});
}

// --- The page's other rules ----------------------------------------------------------

TEST(PlanEditor, TheFirstEditOfAChampionWithoutPlansMakesPlanOneStoredEmpty) {
    Fixture f;
    ChampionInfo* brand = f.Open(L"Brand");
    f.editor.AddItem(3006, kEveryBlock);
    ASSERT_EQ(brand->userPlans.size(), 1u);
    EXPECT_EQ(f.editor.Tabs()[0].text, L"方案 1*");
    EXPECT_EQ(f.file.sections[L"Brand"][0], (StoredPlan{L"方案 1", {}}));
    EXPECT_EQ(f.editor.Save(), PlanWriteStatus::Written);
    EXPECT_EQ(f.file.sections[L"Brand"][0], (StoredPlan{L"方案 1", Lines({{{0, 0}, 3006}})}));
    EXPECT_EQ(f.editor.Tabs()[0].text, L"方案 1");
}

TEST(PlanEditor, AddCommandsFillTheirRowsAndEditingBackClearsTheMark) {
    Fixture f;
    f.Open(L"Annie");
    f.editor.AddItem(3157, 4);  // consumables
    EXPECT_EQ(f.editor.SlotItem({4, 0}), 3157);
    EXPECT_TRUE(f.editor.ShownPlanModified());
    f.editor.RemoveItem({4, 0});
    EXPECT_FALSE(f.editor.ShownPlanModified());
    for (int i = 0; i < 6; ++i) f.editor.AddItem(3157, 4);
    const ItemLines full = f.editor.Slots();
    f.editor.AddItem(1001, 4);
    EXPECT_EQ(f.editor.Slots(), full) << "a full row takes nothing";
    f.editor.AddItem(1004, kEveryBlock);
    EXPECT_EQ(f.editor.SlotItem({0, 2}), 1004) << "in order: the first free slot of row 0";
}

TEST(PlanEditor, DropsMoveOntoEmptySlotsAndSwapOntoFilledOnes) {
    Fixture f;
    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    f.editor.PressSlot({0, 0});
    f.editor.BeginPressDrag();
    f.editor.Drop(SlotRef{0, 1});
    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 2003}, {{0, 1}, 1001}}));
    f.editor.PressSlot({0, 1});
    f.editor.BeginPressDrag();
    f.editor.Drop(SlotRef{2, 2});
    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 2003}, {{2, 2}, 1001}}));
    f.editor.PressSlot({2, 2});
    f.editor.BeginPressDrag();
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
    EXPECT_FALSE(f.editor.BeginPressDrag());
    EXPECT_FALSE(f.editor.RemoveItem({2, 1}));
    EXPECT_EQ(f.editor.Slots(), Lines({{{2, 1}, 3089}}));
    f.editor.AddItem(3006, kEveryBlock);
    EXPECT_EQ(f.editor.Source(), PlanSource::MyPlans);
    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 3006}}));
}

TEST(PlanEditor, AnUnknownIdShowsEmptyAndIsWrittenAsZeroAfterAnEdit) {
    Fixture f;
    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    f.editor.SelectTab(1);
    EXPECT_EQ(f.editor.Slots(), Lines({{{1, 0}, 3031}}));
    f.editor.AddItem(1001, kEveryBlock);
    f.editor.Save();
    EXPECT_EQ(f.file.sections[L"Annie"][1]->lines, Lines({{{0, 0}, 1001}, {{1, 0}, 3031}}));
}

TEST(PlanEditor, FourPlansLeaveNoRoomAndDeletingOneMakesRoom) {
    Fixture f;
    ChampionInfo* corki = f.Open(L"Corki");
    f.editor.SelectSource(PlanSource::MyPlans);
    EXPECT_FALSE(f.editor.CanAddPlan());
    EXPECT_EQ(f.editor.NewPlan(), std::nullopt);
    f.editor.SelectTab(2);
    const DeleteOutcome deleted = f.editor.DeletePlan(1);
    EXPECT_TRUE(deleted.deleted);
    EXPECT_TRUE(f.editor.CanAddPlan());
    EXPECT_EQ(f.editor.ShownTab(), 0);
    EXPECT_EQ(f.file.sections[L"Corki"][1]->name, L"c");
    EXPECT_FALSE(f.file.sections[L"Corki"][3].has_value());
    for (int i = 0; i < 3; ++i) f.editor.DeletePlan(0);
    EXPECT_TRUE(corki->userPlans.empty());
    EXPECT_EQ(corki->hasPlans, 0);
    EXPECT_EQ(f.editor.Slots(), ItemLines{});
    EXPECT_TRUE(f.editor.Tabs().empty());
}

TEST(PlanEditor, RenameKeepsUnsavedEditsUnsaved) {
    Fixture f;
    f.Open(L"Annie");
    f.editor.AddItem(3006, kEveryBlock);
    EXPECT_EQ(f.editor.ShownPlanName(), L"出门") << "the rename dialog starts from the name, not the tab's text";
    const int writes = f.file.writes;
    EXPECT_EQ(f.editor.Rename(f.editor.ShownPlanName()), PlanWriteStatus::Written);
    EXPECT_EQ(f.file.writes, writes) << "accepting the name unchanged renames nothing";
    EXPECT_EQ(f.editor.Tabs()[0].text, L"出门*");
    EXPECT_EQ(f.editor.Rename(L"速推"), PlanWriteStatus::Written);
    EXPECT_EQ(f.editor.Tabs()[0].text, L"速推*");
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
    EXPECT_EQ(f.file.sections[L"Brand"][0], (StoredPlan{L"方案 1", {}}));
    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    const ItemLines saved = f.editor.Slots();
    f.editor.Paste(pasted);
    EXPECT_TRUE(f.editor.Revert());
    EXPECT_EQ(f.editor.Slots(), saved);
    f.editor.Paste(saved);
    EXPECT_FALSE(f.editor.ShownPlanModified()) << "pasting what is saved changes nothing";
}

// --- The second round: nothing lost, nothing resurrected --------------------------

TEST(PlanEditorSecondRound, APasteWithoutAKnownItemIsRefusedAndChangesNothing) {
    const ItemLines cases[] = {ItemLines{}, Lines({{{0, 0}, kUnknownItem}, {{3, 2}, kUnknownItem}})};
    for (const ItemLines& pasted : cases) {
        Fixture f;
        ChampionInfo* annie = f.Open(L"Annie");
        f.editor.SelectSource(PlanSource::MyPlans);
        f.editor.AddItem(3006, kEveryBlock);
        f.editor.SelectSource(PlanSource::Recommended);
        const std::vector<BuildPlan> plans = annie->userPlans;
        const int writes = f.file.writes;
        EXPECT_EQ(f.editor.Paste(pasted), PasteOutcome::NothingKnown);
        EXPECT_EQ(f.editor.Source(), PlanSource::Recommended) << "not even the source changes";
        EXPECT_EQ(annie->userPlans[0].editedLines, plans[0].editedLines);
        EXPECT_EQ(f.file.writes, writes);
        ChampionInfo* brand = f.Open(L"Brand");
        EXPECT_EQ(f.editor.Paste(pasted), PasteOutcome::NothingKnown);
        EXPECT_TRUE(brand->userPlans.empty()) << "no plan 1 is made for nothing";
    }
}

TEST(PlanEditorSecondRound, TheUnsavedQuestionAndEachAnswer) {
    Fixture f;
    ChampionInfo* annie = f.Open(L"Annie");
    EXPECT_FALSE(f.editor.MustAskBeforeLeaving());
    f.editor.AddItem(3006, kEveryBlock);
    f.editor.SelectTab(1);
    f.editor.RemoveItem(SlotRef{1, 0});
    ASSERT_TRUE(f.editor.MustAskBeforeLeaving());
    EXPECT_EQ(f.editor.UnsavedPlanNames(), (std::vector<std::wstring>{L"出门", L"后期"}));

    const LeaveOutcome stay = f.editor.AnswerUnsavedQuestion(UnsavedAnswer::Stay);
    EXPECT_FALSE(stay.mayLeave);
    EXPECT_TRUE(f.editor.HasUnsavedPlans()) << "staying changes nothing";

    f.file.failWrites = true;
    const LeaveOutcome failed = f.editor.AnswerUnsavedQuestion(UnsavedAnswer::Save);
    EXPECT_FALSE(failed.mayLeave);
    EXPECT_EQ(failed.failedSave, PlanWriteStatus::WriteFailed);
    EXPECT_EQ(failed.unsavedNames, (std::vector<std::wstring>{L"出门", L"后期"}));

    f.file.failWrites = false;
    const LeaveOutcome discarded = f.editor.AnswerUnsavedQuestion(UnsavedAnswer::Discard);
    EXPECT_TRUE(discarded.mayLeave);
    EXPECT_FALSE(f.editor.HasUnsavedPlans()) << "no: the declined edits are gone, not asked about again";
    for (const BuildPlan& plan : annie->userPlans) EXPECT_EQ(plan.editedLines, plan.savedLines);
    const StoredSection before = f.file.sections[L"Annie"];
    EXPECT_TRUE(f.editor.AnswerUnsavedQuestion(UnsavedAnswer::Save).mayLeave);
    EXPECT_EQ(f.file.sections[L"Annie"], before) << "a later yes saves nothing that was declined";

    EXPECT_TRUE(f.editor.Undo()) << "the discard itself can be undone";
    EXPECT_EQ(f.editor.UnsavedPlanNames(), (std::vector<std::wstring>{L"出门", L"后期"}));
    EXPECT_TRUE(f.editor.AnswerUnsavedQuestion(UnsavedAnswer::Save).mayLeave);
    EXPECT_EQ(f.file.sections[L"Annie"][0]->lines, Lines({{{0, 0}, 1001}, {{0, 1}, 2003}, {{0, 2}, 3006}}));
    EXPECT_EQ(f.file.sections[L"Annie"][1]->lines, ItemLines{});
}

TEST(PlanEditorSecondRound, ADragCutShortPutsItsItemBackBeforeAnythingElse) {
    // Champion select mid-drag asks the question: the lifted item is not an edit.
    for (int cut = 0; cut < 3; ++cut) {
        SCOPED_TRACE(cut);
        Fixture f;
        ChampionInfo* annie = f.Open(L"Annie");
        f.editor.SelectSource(PlanSource::MyPlans);
        f.editor.PressSlot(SlotRef{0, 1});
        ASSERT_TRUE(f.editor.BeginPressDrag());
        ASSERT_EQ(f.editor.SlotItem(SlotRef{0, 1}), 0);
        if (cut == 0) EXPECT_FALSE(f.editor.MustAskBeforeLeaving());
        if (cut == 1) f.editor.Leave();
        if (cut == 2) EXPECT_TRUE(f.editor.CancelDrag());
        EXPECT_EQ(f.editor.DraggedItem(), 0);
        EXPECT_FALSE(annie->userPlans[0].modified);
        EXPECT_EQ(annie->userPlans[0].editedLines[0][1], 2003);
        EXPECT_FALSE(f.editor.CanUndo()) << "a drag that never landed leaves no history";
        EXPECT_FALSE(f.editor.Drop(SlotRef{4, 4})) << "and cannot land later";
    }
}

TEST(PlanEditorSecondRound, PlansThatCouldNotBeReadAreUnknownAndNothingIsWritten) {
    for (plans::PlanReadStatus status : {plans::PlanReadStatus::InUse, plans::PlanReadStatus::ReadFailed}) {
        Fixture f;
        const StoredSection stored = f.file.sections[L"Annie"];
        f.file.readStatus = status;
        ChampionInfo* annie = f.champions[L"Annie"].get();
        annie->hasPlans = 1;
        f.editor.OpenChampion(annie);
        ASSERT_TRUE(f.editor.PlansReadOnly().has_value());
        EXPECT_EQ(f.editor.PlansReadOnly()->readFailure, status);
        EXPECT_EQ(f.file.writes, 0) << "no rewrite over plans that were not read";
        EXPECT_EQ(annie->hasPlans, 1) << "unknown plans are not no plans";
        f.editor.SelectSource(PlanSource::MyPlans);
        EXPECT_FALSE(f.editor.AddItem(3006, kEveryBlock));
        EXPECT_TRUE(f.editor.TakeReadOnlyRefusal());
        EXPECT_EQ(f.editor.Paste(Lines({{{0, 0}, 3006}})), PasteOutcome::ReadOnly);
        EXPECT_FALSE(f.editor.BeginItemDrag(3006));
        EXPECT_FALSE(f.editor.NewPlan().has_value());
        EXPECT_FALSE(f.editor.CanAddPlan());
        f.editor.Leave();
        EXPECT_EQ(f.file.writes, 0);
        EXPECT_EQ(f.file.sections[L"Annie"], stored);
        EXPECT_EQ(annie->hasPlans, 1);
        f.file.readStatus = plans::PlanReadStatus::Read;
        f.editor.OpenChampion(annie);
        EXPECT_FALSE(f.editor.PlansReadOnly().has_value()) << "the next opening reads again";
        EXPECT_EQ(annie->userPlans.size(), 2u);
    }
}

TEST(PlanEditorSecondRound, ASectionThatCouldNotBeRewrittenIsReadOnly) {
    // Key 1 empty, key 2 set: positions and keys disagree until the rewrite succeeds.
    Fixture f;
    f.file.sections[L"Brand"] = {std::nullopt, StoredPlan{L"二", Lines({{{0, 0}, 1001}})}};
    const StoredSection gap = f.file.sections[L"Brand"];
    f.file.failRewrite = true;
    ChampionInfo* brand = f.Open(L"Brand");
    ASSERT_TRUE(f.editor.PlansReadOnly().has_value());
    EXPECT_EQ(f.editor.PlansReadOnly()->rewriteFailure, PlanWriteStatus::WriteFailed);
    f.editor.SelectSource(PlanSource::MyPlans);
    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 1001}})) << "the plans are shown";
    const int writes = f.file.writes;
    f.editor.PressSlot(SlotRef{0, 0});
    EXPECT_EQ(f.editor.PressedItem(), 0);
    EXPECT_FALSE(f.editor.RemoveItem(SlotRef{0, 0}));
    EXPECT_FALSE(f.editor.NewPlan().has_value());
    EXPECT_FALSE(f.editor.Save().has_value());
    EXPECT_FALSE(f.editor.DeletePlan(0).deleted);
    EXPECT_EQ(f.editor.Rename(L"新"), PlanWriteStatus::Written);
    EXPECT_EQ(brand->userPlans[0].name, L"二");
    EXPECT_EQ(f.file.writes, writes);
    EXPECT_EQ(f.file.sections[L"Brand"], gap);
    EXPECT_EQ(f.editor.Apply(), ApplyOutcome::Applied) << "apply writes the game's files, not the plans";
}

TEST(PlanEditorSecondRound, UndoAndRedoWalkThePlayersEditsAcrossSavesAndTabs) {
    Fixture f;
    ChampionInfo* annie = f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    const ItemLines saved0 = annie->userPlans[0].savedLines;
    EXPECT_FALSE(f.editor.Undo());
    f.editor.AddItem(3006, 1);  // plan 0: 3006 at (1, 0)
    f.editor.PressSlot(SlotRef{1, 0});
    f.editor.BeginPressDrag();
    f.editor.Drop(SlotRef{0, 0});  // swap with 1001
    const ItemLines swapped = f.editor.Slots();
    EXPECT_EQ(f.editor.Save(), PlanWriteStatus::Written);
    f.editor.SelectTab(1);
    f.editor.Paste(Lines({{{2, 2}, 3089}}));  // plan 1
    f.editor.SelectSource(PlanSource::Recommended);

    EXPECT_TRUE(f.editor.Undo()) << "undoes the paste, showing the plan it changed";
    EXPECT_EQ(f.editor.Source(), PlanSource::MyPlans);
    EXPECT_EQ(f.editor.ShownTab(), 1);
    EXPECT_FALSE(annie->userPlans[1].modified);
    EXPECT_TRUE(f.editor.Undo()) << "undoes the swap: saved since, so modified again";
    EXPECT_EQ(f.editor.ShownTab(), 0);
    EXPECT_TRUE(annie->userPlans[0].modified);
    EXPECT_EQ(f.file.sections[L"Annie"][0]->lines, swapped) << "the file keeps what was saved";
    EXPECT_TRUE(f.editor.Undo());
    EXPECT_EQ(annie->userPlans[0].editedLines, saved0);
    EXPECT_TRUE(annie->userPlans[0].modified) << "the saved lines moved on";
    EXPECT_FALSE(f.editor.Undo());
    EXPECT_TRUE(f.editor.Redo());
    EXPECT_TRUE(f.editor.Redo());
    EXPECT_EQ(f.editor.Slots(), swapped);
    EXPECT_FALSE(annie->userPlans[0].modified) << "the lines say it is saved";
    f.editor.RemoveItem(SlotRef{0, 1});
    EXPECT_FALSE(f.editor.Redo()) << "a new edit ends the redo";
    EXPECT_TRUE(f.editor.Revert());
    EXPECT_TRUE(f.editor.Undo()) << "a revert is undone like an edit";
    EXPECT_EQ(f.editor.SlotItem(SlotRef{0, 1}), 0);

    f.editor.Leave();
    f.Open(L"Annie");
    EXPECT_TRUE(f.editor.CanUndo()) << "the same champion again keeps its history";
    f.Open(L"Brand");
    EXPECT_FALSE(f.editor.CanUndo());
    f.Open(L"Annie");
    EXPECT_FALSE(f.editor.Undo()) << "another champion opened in between cleared it";
}

TEST(PlanEditorSecondRound, EditsFromAnotherSourceLandInMyPlansAndCanBeTakenBack) {
    Fixture f;
    ChampionInfo* annie = f.Open(L"Annie");
    f.editor.AddItem(3006, kEveryBlock);
    const ItemLines edited = annie->userPlans[0].editedLines;
    f.editor.SelectSource(PlanSource::DefaultBuild);
    EXPECT_EQ(f.editor.Paste(Lines({{{4, 0}, 3157}})), PasteOutcome::ReplacedUnsavedEdits);
    EXPECT_EQ(f.editor.Source(), PlanSource::MyPlans);
    EXPECT_TRUE(f.editor.Undo());
    EXPECT_EQ(annie->userPlans[0].editedLines, edited) << "the replaced edits come back";
    f.editor.Revert();
    f.editor.SelectSource(PlanSource::Recommended);
    EXPECT_EQ(f.editor.Paste(Lines({{{4, 0}, 3157}})), PasteOutcome::Pasted) << "nothing unsaved was replaced";
    // A plan deleted since is out of reach; undo goes on with the steps before it.
    f.editor.SelectTab(1);
    f.editor.AddItem(3089, kEveryBlock);
    EXPECT_TRUE(f.editor.DeletePlan(1).deleted);
    EXPECT_TRUE(f.editor.Undo());
    EXPECT_EQ(f.editor.ShownTab(), 0);
    EXPECT_EQ(annie->userPlans[0].editedLines, annie->userPlans[0].savedLines);
}

// --- Random sessions against what the player expects --------------------------------

// The player's expectation of one edit, from what the slots showed before it.
ItemLines ExpectAdd(ItemLines slots, int32_t item, int command) {
    if (!kKnownItems.count(item)) return slots;
    if (const auto free = FirstFreeSlot(slots, command)) slots[free->row][free->position] = item;
    return slots;
}

class RandomSession {
public:
    explicit RandomSession(unsigned seed) : random_(seed) { Open(); }

    void Step(int step) {
        const std::map<std::wstring, StoredSection> fileBefore = f_.file.sections;
        const ItemLines before = f_.editor.Slots();
        const PlanSource sourceBefore = f_.editor.Source();
        const int writesBefore = f_.file.writes;
        const std::wstring keyBefore = champion_->Key;
        f_.file.failWrites = Chance(8);
        bool mayWrite = false;
        bool edit = false;
        std::optional<ItemLines> expected;
        std::string op;
        const std::vector<int32_t> items(kKnownItems.begin(), kKnownItems.end());
        auto anyItem = [&] { return Chance(10) ? kUnknownItem : items[Pick(items.size())]; };
        auto anySlot = [&] { return SlotRef{static_cast<int>(Pick(5)), static_cast<int>(Pick(6))}; };

        switch (Pick(15)) {
            case 0:
                op = "open";
                mayWrite = true;
                if (f_.editor.HasUnsavedPlans() && Chance(2)) f_.editor.SaveAllModified();
                Open();
                break;
            case 1:
                op = "source";
                f_.editor.SelectSource(static_cast<PlanSource>(Pick(3)));
                break;
            case 2:
                op = "tab";
                f_.editor.SelectTab(static_cast<int>(Pick(5)) - 1);
                break;
            case 3: {
                op = "add";
                const int32_t item = anyItem();
                const int command = Chance(5) ? kEveryBlock : static_cast<int>(Pick(7)) - 1;
                edit = true;
                mayWrite = true;  // a first edit stores plan 1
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
                EXPECT_EQ(started, carried != 0);
                f_.editor.Drop(to);
                expected = before;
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
                f_.editor.DeletePlan(static_cast<int>(Pick(4)));
                break;
            case 11:
                op = "rename";
                mayWrite = true;
                f_.editor.Rename(Chance(3) ? L"" : L"名" + std::to_wstring(Pick(3)));
                break;
            case 12: {
                op = "apply";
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
        const std::optional<PlanWriteStatus> refused = f_.editor.TakeRefusedWrite();
        if (refused) EXPECT_TRUE(f_.file.failWrites) << "a refusal is reported only for a failed write";
        if (expected && !refused && f_.editor.Source() == PlanSource::MyPlans &&
            (!edit || sourceBefore == PlanSource::MyPlans))
            EXPECT_EQ(f_.editor.Slots(), *expected);
        if (!mayWrite) {
            EXPECT_EQ(f_.file.writes, writesBefore) << "only new, save, delete, rename and leaving write";
        }
        CheckInvariants(fileBefore, keyBefore);
    }

private:
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
    bool Chance(int oneIn) { return Pick(static_cast<size_t>(oneIn)) == 0; }

    void Open() {
        static const std::wstring keys[] = {L"Annie", L"Brand", L"Corki"};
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
            if (key != champion_->Key && key != keyBefore) EXPECT_EQ(f_.file.sections[key], section);
        }
        // The file holds exactly the plans as saved, in order.
        const StoredSection& stored = f_.file.sections[champion_->Key];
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
            EXPECT_EQ(plan.modified != 0, plan.editedLines != plan.savedLines);
            for (const auto& tab : e.Tabs()) EXPECT_FALSE(tab.text.empty() && plan.modified);
        }
        // What the slots show is the shown plan's edited lines (unknown ids empty).
        ItemLines shown{};
        if (e.Source() == PlanSource::DefaultBuild) {
            shown = champion_->defaultBuild.savedLines;
        } else if (e.ShownTab() >= 0) {
            const auto& list = e.Source() == PlanSource::MyPlans ? champion_->userPlans : champion_->recommendedBuilds;
            shown = list[static_cast<size_t>(e.ShownTab())].editedLines;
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
        EXPECT_EQ(e.DraggedItem(), 0) << "every drag ended within its step";
    }

    std::mt19937 random_;
    Fixture f_;
    ChampionInfo* champion_ = nullptr;
};

TEST(PlanEditorRandomSessions, EveryStepKeepsSlotsMarksFileAndApplyInAgreement) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSession session(seed);
        for (int step = 0; step < 60; ++step) {
            session.Step(step);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace models
