// The plan editor model: the faults players met on the plan page, one short story
// each. The random sessions against a reference page are in plan_page_oracle_test.cpp.
#include "models/plan_editor.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "models/plan_slot_rules.h"
#include "plan_editor_fakes.h"

namespace models {
namespace {

using namespace models::fakes;

// --- The faults, one story each -----------------------------------------------------

TEST(PlanEditorFaults, AnEditAfterSwitchingChampionLandsInThatChampionsShownPlan) {
    Fixture f;
    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    // Leaves Annie on her second tab, an index that Brand's single plan does not have. The tab
    // must not carry over to the next champion.
    f.editor.SelectTab(1);
    // The section has to be filled before Open, since the plans are read from the file at that
    // moment.
    f.file.sections[L"Brand"] = {StoredPlan{L"only", Lines({{{0, 0}, 2003}})}};
    ChampionInfo* brand = f.Open(L"Brand");
    ASSERT_EQ(f.editor.Source(), PlanSource::DefaultBuild);
    ASSERT_TRUE(f.editor.BeginItemDrag(3006));
    f.editor.Drop(SlotRef{0, 1});

    EXPECT_EQ(f.editor.Source(), PlanSource::MyPlans);
    EXPECT_EQ(f.editor.ShownTab(), 0);
    // Brand's default build holds 3020 at (1, 0). Had the edit started from the build on show,
    // that id would appear here; 2003 at (0, 0) can come only from the stored plan.
    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 2003}, {{0, 1}, 3006}})) << "not the default build plus the item";
    EXPECT_TRUE(f.editor.ShownPlanModified());
    EXPECT_EQ(brand->userPlans[0].editedLines, f.editor.Slots());
    EXPECT_EQ(f.file.sections[L"Brand"][0]->lines, Lines({{{0, 0}, 2003}})) << "nothing saved yet";
}

TEST(PlanEditorFaults, AnItemDraggedOutOfASlotAndDroppedElsewhereIsAnEdit) {
    Fixture f;
    ChampionInfo* annie = f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    // Annie's first plan holds 1001 at (0, 0) and 2003 at (0, 1), so lifting the second item
    // leaves 1001 alone.
    f.editor.PressSlot(SlotRef{0, 1});
    ASSERT_EQ(f.editor.PressedItem(), 2003);
    ASSERT_TRUE(f.editor.BeginPressDrag());
    EXPECT_EQ(f.editor.SlotItem(SlotRef{0, 1}), 0) << "lifted at once";
    // No slot stands for a drop anywhere off the slots. The item was already lifted, so this drop
    // makes its removal final.
    f.editor.Drop(std::nullopt);

    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 1001}}));
    EXPECT_TRUE(f.editor.ShownPlanModified());
    f.editor.SelectTab(1);
    f.editor.SelectTab(0);
    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 1001}})) << "switching tabs must not bring it back";
    // Applying before saving shows that the game receives the edited lines, not the ones in the
    // file.
    f.editor.Apply();
    EXPECT_EQ(f.game.applied, Lines({{{0, 0}, 1001}}));
    // A save has to reach two places: the file's section and the record's savedLines, against
    // which later edits are judged.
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
    // A new fixture for each case, so a press or drag left over from one cannot decide the next.
    for (const Case& c : cases) {
        Fixture f;
        f.Open(L"Annie");
        f.editor.SelectSource(PlanSource::MyPlans);
        const ItemLines before = f.editor.Slots();
        c.press(f.editor);
        EXPECT_EQ(f.editor.PressedItem(), 0) << c.name;
        EXPECT_FALSE(f.editor.BeginPressDrag()) << c.name;
        // The target already holds 2003. If an old press on (0, 0) were still alive, this drop
        // would swap 1001 with 2003 and the comparison below would fail.
        f.editor.Drop(SlotRef{0, 1});
        EXPECT_EQ(f.editor.Slots(), before) << c.name;
        EXPECT_FALSE(f.editor.ShownPlanModified()) << c.name;
    }
}

TEST(PlanEditorFaults, ASourceWithoutPlansShowsEmptySlotsAndAppliesNothing) {
    Fixture f;
    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);  // plan 1 in the slots before
    // Annie has no recommended builds, so the slots must be emptied and not keep the items of the
    // plan shown just before.
    f.editor.SelectSource(PlanSource::Recommended);
    EXPECT_TRUE(f.editor.Tabs().empty());
    EXPECT_EQ(f.editor.Slots(), ItemLines{});
    EXPECT_FALSE(f.editor.CanApply());
    EXPECT_EQ(f.editor.Apply(), ApplyOutcome::NothingToApply);
    // Brand is the opposite case: recommended builds but no stored plans, so here it is My plans
    // that has nothing to apply.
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
    // The two answers differ on purpose: NewPlan tried a write and reports its failure, while Save
    // finds no plan and answers with no status.
    EXPECT_EQ(f.editor.NewPlan(), PlanWriteStatus::WriteFailed);
    EXPECT_TRUE(brand->userPlans.empty());
    EXPECT_EQ(f.editor.Save(), std::nullopt) << "nothing there to be reported as saved";
    // The first edit makes plan 1 in the file: refused, it is reported and not made.
    f.editor.AddItem(3006, kEveryBlock);
    // The failed creation of plan 1 is kept by the editor until it is asked for. Taking it clears
    // it, so the second call finds nothing and the player is told once.
    EXPECT_EQ(f.editor.TakeRefusedWrite(), PlanWriteStatus::WriteFailed);
    EXPECT_EQ(f.editor.TakeRefusedWrite(), std::nullopt);
    EXPECT_TRUE(brand->userPlans.empty());
    EXPECT_EQ(f.editor.Slots(), ItemLines{});
}

// --- The page's other rules ----------------------------------------------------------

TEST(PlanEditor, TheFirstEditOfAChampionWithoutPlansMakesPlanOneStoredEmpty) {
    Fixture f;
    ChampionInfo* brand = f.Open(L"Brand");
    // The default build is on show, yet the item goes into a new, empty plan. With every block
    // allowed it takes the first slot, (0, 0), and the default's 3020 is not copied along.
    f.editor.AddItem(3006, kEveryBlock);
    ASSERT_EQ(brand->userPlans.size(), 1u);
    EXPECT_EQ(f.editor.Tabs()[0].text, L"方案 1*");
    // Making the plan and editing it are separate steps: the file gets an empty plan at once, and
    // the item stays an unsaved edit until Save, which is why the tab carries the star.
    EXPECT_EQ(f.file.sections[L"Brand"][0], (StoredPlan{L"方案 1", {}}));
    EXPECT_EQ(f.editor.Save(), PlanWriteStatus::Written);
    EXPECT_EQ(f.file.sections[L"Brand"][0], (StoredPlan{L"方案 1", Lines({{{0, 0}, 3006}})}));
    EXPECT_EQ(f.editor.Tabs()[0].text, L"方案 1");
}

TEST(PlanEditor, AddCommandsFillTheirRowsAndEditingBackClearsTheMark) {
    Fixture f;
    f.Open(L"Annie");
    // Annie opens on her default build. The add switches to her first plan, whose row 4 is empty,
    // so the item lands at position 0.
    f.editor.AddItem(3157, 4);  // consumables
    EXPECT_EQ(f.editor.SlotItem({4, 0}), 3157);
    EXPECT_TRUE(f.editor.ShownPlanModified());
    f.editor.RemoveItem({4, 0});
    // The mark follows from comparing the edited lines with the saved ones. Taking the item out
    // makes them equal again, so the mark goes without a save.
    EXPECT_FALSE(f.editor.ShownPlanModified());
    // Six adds of the same id fill positions 0 to 5: a row may hold duplicates, and six items make
    // it full.
    for (int i = 0; i < 6; ++i) f.editor.AddItem(3157, 4);
    const ItemLines full = f.editor.Slots();
    f.editor.AddItem(1001, 4);
    EXPECT_EQ(f.editor.Slots(), full) << "a full row takes nothing";
    // Row 0 already holds 1001 and 2003 at positions 0 and 1, so the search through the blocks
    // stops at (0, 2).
    f.editor.AddItem(1004, kEveryBlock);
    EXPECT_EQ(f.editor.SlotItem({0, 2}), 1004) << "in order: the first free slot of row 0";
}

TEST(PlanEditor, DropsMoveOntoEmptySlotsAndSwapOntoFilledOnes) {
    Fixture f;
    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    // Filled onto filled: 1001 from (0, 0) meets 2003 at (0, 1), and the two change places.
    f.editor.PressSlot({0, 0});
    f.editor.BeginPressDrag();
    f.editor.Drop(SlotRef{0, 1});
    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 2003}, {{0, 1}, 1001}}));
    f.editor.PressSlot({0, 1});
    f.editor.BeginPressDrag();
    // Filled onto empty: 1001 moves to (2, 2) and nothing goes back, so (0, 1) is left empty.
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
    // The second recommended build holds one item, 3089 at (2, 1), so the press and the removal
    // below aim at a filled slot and are refused for the source alone.
    f.editor.SelectTab(1);
    EXPECT_EQ(f.editor.Slots(), Lines({{{2, 1}, 3089}}));
    f.editor.PressSlot({2, 1});
    EXPECT_FALSE(f.editor.BeginPressDrag());
    EXPECT_FALSE(f.editor.RemoveItem({2, 1}));
    EXPECT_EQ(f.editor.Slots(), Lines({{{2, 1}, 3089}}));
    f.editor.AddItem(3006, kEveryBlock);
    EXPECT_EQ(f.editor.Source(), PlanSource::MyPlans);
    // Brand had no plans, so the add made an empty one. 3089 is missing because the recommended
    // build is not copied into it.
    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 3006}}));
}

TEST(PlanEditor, AnUnknownIdShowsEmptyAndIsWrittenAsZeroAfterAnEdit) {
    Fixture f;
    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    f.editor.SelectTab(1);
    // The stored plan also has an unknown id at (1, 1). It is left out of what the slots show,
    // though the file still holds it at this point.
    EXPECT_EQ(f.editor.Slots(), Lines({{{1, 0}, 3031}}));
    f.editor.AddItem(1001, kEveryBlock);
    f.editor.Save();
    // The add found row 0 empty and took (0, 0). Saving wrote the lines as shown, so the unknown
    // id at (1, 1) is now 0 in the file as well.
    EXPECT_EQ(f.file.sections[L"Annie"][1]->lines, Lines({{{0, 0}, 1001}, {{1, 0}, 3031}}));
}

TEST(PlanEditor, FourPlansLeaveNoRoomAndDeletingOneMakesRoom) {
    Fixture f;
    ChampionInfo* corki = f.Open(L"Corki");
    f.editor.SelectSource(PlanSource::MyPlans);
    EXPECT_FALSE(f.editor.CanAddPlan());
    // With four plans there is no key left to write, so the answer is no status at all and not a
    // failed write.
    EXPECT_EQ(f.editor.NewPlan(), std::nullopt);
    f.editor.SelectTab(2);
    // Deletes a plan other than the one on show. Position 2 then means another plan, and the page
    // goes back to the first tab.
    const DeleteOutcome deleted = f.editor.DeletePlan(1);
    EXPECT_TRUE(deleted.deleted);
    EXPECT_TRUE(f.editor.CanAddPlan());
    EXPECT_EQ(f.editor.ShownTab(), 0);
    // Deleting b from a, b, c, d moves c to the second key and d to the third, which leaves the
    // fourth empty.
    EXPECT_EQ(f.file.sections[L"Corki"][1]->name, L"c");
    EXPECT_FALSE(f.file.sections[L"Corki"][3].has_value());
    // Position 0 each time, because the remaining plans move down after a deletion: a, c and d go
    // in turn.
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
    // Taken after opening, since opening can itself rewrite the section. The check below then
    // measures the rename alone.
    const int writes = f.file.writes;
    // The unchanged name is answered as Written although no write was tried, so a caller need not
    // treat it as a failure.
    EXPECT_EQ(f.editor.Rename(f.editor.ShownPlanName()), PlanWriteStatus::Written);
    EXPECT_EQ(f.file.writes, writes) << "accepting the name unchanged renames nothing";
    EXPECT_EQ(f.editor.Tabs()[0].text, L"出门*");
    EXPECT_EQ(f.editor.Rename(L"速推"), PlanWriteStatus::Written);
    EXPECT_EQ(f.editor.Tabs()[0].text, L"速推*");
    // The new name goes to the file with the saved lines. The unsaved 3006 at (0, 2) is not
    // written along with it, and the tab keeps its star.
    EXPECT_EQ(f.file.sections[L"Annie"][0], (StoredPlan{L"速推", Lines({{{0, 0}, 1001}, {{0, 1}, 2003}})}));
    f.file.failWrites = true;
    EXPECT_EQ(f.editor.Rename(L"x"), PlanWriteStatus::WriteFailed);
    // The write is refused before the record takes the new name, so the tab and the file still
    // agree on the old one.
    EXPECT_EQ(f.editor.Tabs()[0].text, L"速推*");
}

TEST(PlanEditor, APasteIsAnEditOfMyPlans) {
    Fixture f;
    ChampionInfo* brand = f.Open(L"Brand");
    // The middle entry is unknown. It must be dropped without shifting its neighbours: 1001 stays
    // at (0, 0) and 3157 at (4, 5).
    const ItemLines pasted = Lines({{{0, 0}, 1001}, {{0, 1}, kUnknownItem}, {{4, 5}, 3157}});
    f.editor.Paste(pasted);
    EXPECT_EQ(f.editor.Source(), PlanSource::MyPlans);
    ASSERT_EQ(brand->userPlans.size(), 1u) << "plan 1 made as by a first edit";
    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 1001}, {{4, 5}, 3157}}));
    EXPECT_TRUE(f.editor.ShownPlanModified());
    // As with a first edit, the file holds the new plan empty. The pasted items wait for a save.
    EXPECT_EQ(f.file.sections[L"Brand"][0], (StoredPlan{L"方案 1", {}}));
    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    const ItemLines saved = f.editor.Slots();
    f.editor.Paste(pasted);
    EXPECT_TRUE(f.editor.Revert());
    EXPECT_EQ(f.editor.Slots(), saved);
    // After the revert the lines equal the saved ones, and pasting those same lines must not set
    // the mark merely because a paste took place.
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
    // A recommended build has a name of its own, so this shows that the title is taken from the
    // champion and not from the build.
    f.editor.SelectTab(1);
    EXPECT_EQ(f.editor.ItemSetTitle(), L"Brand name");
    f.editor.Apply();
    EXPECT_EQ(f.game.appliedTitle, L"Brand name");

    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    f.editor.SelectTab(1);
    // The edit puts the star on the tab. The title checks below show that it stays out of the item
    // set's name.
    f.editor.AddItem(3006, kEveryBlock);
    ASSERT_EQ(f.editor.Tabs()[1].text, L"后期*");
    EXPECT_EQ(f.editor.ItemSetTitle(), L"后期");
    f.editor.Apply();
    EXPECT_EQ(f.game.appliedTitle, L"后期");
}

// --- The second round: nothing lost, nothing resurrected --------------------------

TEST(PlanEditorSecondRound, APasteWithoutAKnownItemIsRefusedAndChangesNothing) {
    // Two ways to hold nothing usable: no ids at all, and ids that are all unknown. Both must be
    // refused before the editor changes anything.
    const ItemLines cases[] = {ItemLines{}, Lines({{{0, 0}, kUnknownItem}, {{3, 2}, kUnknownItem}})};
    for (const ItemLines& pasted : cases) {
        Fixture f;
        ChampionInfo* annie = f.Open(L"Annie");
        f.editor.SelectSource(PlanSource::MyPlans);
        // An unsaved edit, then another source on show: if the refused paste went ahead, it would
        // either overwrite the edit or switch the source, and the checks below would notice both.
        f.editor.AddItem(3006, kEveryBlock);
        f.editor.SelectSource(PlanSource::Recommended);
        // A copy of the plans, not a reference, so the later comparison is with the state before
        // the paste.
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
    // Removes the one known item of the second plan. The unknown id at (1, 1) goes with this edit
    // too, which is why the plan is saved as entirely empty at the end.
    f.editor.RemoveItem(SlotRef{1, 0});
    ASSERT_TRUE(f.editor.MustAskBeforeLeaving());
    EXPECT_EQ(f.editor.UnsavedPlanNames(), (std::vector<std::wstring>{L"出门", L"后期"}));

    const LeaveOutcome stay = f.editor.AnswerUnsavedQuestion(UnsavedAnswer::Stay);
    EXPECT_FALSE(stay.mayLeave);
    EXPECT_TRUE(f.editor.HasUnsavedPlans()) << "staying changes nothing";

    f.file.failWrites = true;
    // A failed save must keep the player on the page. The outcome carries the reason and the names
    // still unsaved, so the question can be put again.
    const LeaveOutcome failed = f.editor.AnswerUnsavedQuestion(UnsavedAnswer::Save);
    EXPECT_FALSE(failed.mayLeave);
    EXPECT_EQ(failed.failedSave, PlanWriteStatus::WriteFailed);
    EXPECT_EQ(failed.unsavedNames, (std::vector<std::wstring>{L"出门", L"后期"}));

    f.file.failWrites = false;
    const LeaveOutcome discarded = f.editor.AnswerUnsavedQuestion(UnsavedAnswer::Discard);
    EXPECT_TRUE(discarded.mayLeave);
    EXPECT_FALSE(f.editor.HasUnsavedPlans()) << "no: the declined edits are gone, not asked about again";
    for (const BuildPlan& plan : annie->userPlans) EXPECT_EQ(plan.editedLines, plan.savedLines);
    // With nothing unsaved the next Save answer still allows leaving, and this copy shows that it
    // left the section as it was.
    const StoredSection before = f.file.sections[L"Annie"];
    EXPECT_TRUE(f.editor.AnswerUnsavedQuestion(UnsavedAnswer::Save).mayLeave);
    EXPECT_EQ(f.file.sections[L"Annie"], before) << "a later yes saves nothing that was declined";

    // One undo brings back the edits of both plans, so the discard counts as a single step in the
    // history and not as one for each plan.
    EXPECT_TRUE(f.editor.Undo()) << "the discard itself can be undone";
    EXPECT_EQ(f.editor.UnsavedPlanNames(), (std::vector<std::wstring>{L"出门", L"后期"}));
    EXPECT_TRUE(f.editor.AnswerUnsavedQuestion(UnsavedAnswer::Save).mayLeave);
    // The first add went to (0, 2) because positions 0 and 1 of row 0 were filled.
    EXPECT_EQ(f.file.sections[L"Annie"][0]->lines, Lines({{{0, 0}, 1001}, {{0, 1}, 2003}, {{0, 2}, 3006}}));
    EXPECT_EQ(f.file.sections[L"Annie"][1]->lines, ItemLines{});
}

TEST(PlanEditorSecondRound, ADragCutShortPutsItsItemBackBeforeAnythingElse) {
    // Champion select mid-drag asks the question: the lifted item is not an edit.
    for (int cut = 0; cut < 4; ++cut) {
        SCOPED_TRACE(cut);
        Fixture f;
        ChampionInfo* annie = f.Open(L"Annie");
        f.editor.SelectSource(PlanSource::MyPlans);
        // 2003 is lifted from (0, 1), so the slot reads 0 while the drag lasts. Each of the four
        // interruptions has to put it back before doing its own work.
        f.editor.PressSlot(SlotRef{0, 1});
        ASSERT_TRUE(f.editor.BeginPressDrag());
        ASSERT_EQ(f.editor.SlotItem(SlotRef{0, 1}), 0);
        if (cut == 0) EXPECT_FALSE(f.editor.MustAskBeforeLeaving());
        if (cut == 1) f.editor.Leave();
        if (cut == 2) EXPECT_TRUE(f.editor.CancelDrag());
        if (cut == 3) f.Open(L"Corki");  // the record of the champion left keeps the item
        EXPECT_EQ(f.editor.DraggedItem(), 0);
        EXPECT_FALSE(annie->userPlans[0].modified);
        // Read from Annie's record and not through the editor, because in the last case the editor
        // already shows Corki.
        EXPECT_EQ(annie->userPlans[0].editedLines[0][1], 2003);
        EXPECT_FALSE(f.editor.CanUndo()) << "a drag that never landed leaves no history";
        // (4, 4) is empty, so a drag that was still alive would place the item there and answer
        // true.
        EXPECT_FALSE(f.editor.Drop(SlotRef{4, 4})) << "and cannot land later";
    }
}

TEST(PlanEditorSecondRound, OpeningAChampionEndsThePressAndTheDragOfTheOneBefore) {
    Fixture f;
    ChampionInfo* annie = f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    f.editor.PressSlot(SlotRef{0, 0});
    ASSERT_EQ(f.editor.PressedItem(), 1001);
    ChampionInfo* corki = f.Open(L"Corki");  // Corki's plan "a" holds 1001 there too
    // Both champions hold 1001 at (0, 0), so a press remembered by slot or by item would still
    // match here. It has to end with the champion, not when the slot's content changes.
    f.editor.SelectSource(PlanSource::MyPlans);
    EXPECT_EQ(f.editor.PressedItem(), 0);
    EXPECT_FALSE(f.editor.BeginPressDrag());
    EXPECT_EQ(corki->userPlans[0].editedLines[0][0], 1001);

    // The same for a drag that started in the item grid: it holds no slot of Corki's, but opening
    // Annie must still end it.
    ASSERT_TRUE(f.editor.BeginItemDrag(3006));
    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    EXPECT_EQ(f.editor.DraggedItem(), 0);
    EXPECT_FALSE(f.editor.Drop(SlotRef{4, 5}));
    EXPECT_FALSE(annie->userPlans[0].modified) << "a drag from before lands nowhere";
}

TEST(PlanEditorSecondRound, OpeningMarksWhetherTheChampionHasPlansAndNothingWorksWithoutOne) {
    Fixture f;
    ChampionInfo* annie = f.champions[L"Annie"].get();
    ChampionInfo* brand = f.champions[L"Brand"].get();
    // Both flags are set to the opposite of what the file holds, so a pass proves that opening
    // corrects them in each direction.
    annie->hasPlans = 0;
    brand->hasPlans = 1;
    f.Open(L"Annie");
    EXPECT_EQ(annie->hasPlans, 1);
    f.Open(L"Brand");
    EXPECT_EQ(brand->hasPlans, 0);

    // A null champion is a valid state in which every command below refuses. The paste carries a
    // known item, so it is the missing champion that decides its outcome.
    f.editor.OpenChampion(nullptr);
    EXPECT_FALSE(f.editor.SelectSource(PlanSource::MyPlans));
    EXPECT_EQ(f.editor.Source(), PlanSource::DefaultBuild);
    EXPECT_FALSE(f.editor.AddItem(3006, kEveryBlock));
    EXPECT_EQ(f.editor.Paste(Lines({{{0, 0}, 3006}})), PasteOutcome::NoChampion);
    EXPECT_EQ(f.editor.Apply(), ApplyOutcome::NoChampion);
    EXPECT_FALSE(f.editor.MustAskBeforeLeaving());
}

TEST(PlanEditorSecondRound, ANewPlanMarksTheChampionAndADragFromTheGridEndsThePress) {
    Fixture f;
    ChampionInfo* brand = f.Open(L"Brand");
    f.editor.SelectSource(PlanSource::MyPlans);
    // The flag is checked before as well as after, so the change can be put down to NewPlan.
    ASSERT_EQ(brand->hasPlans, 0);
    ASSERT_EQ(f.editor.NewPlan(), PlanWriteStatus::Written);
    EXPECT_EQ(brand->hasPlans, 1) << "listed under the champions with plans at once";

    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    f.editor.PressSlot(SlotRef{0, 0});
    // Starting a drag from the grid replaces the press on (0, 0). Otherwise that press could start
    // a second drag of 1001 after this one has landed.
    ASSERT_TRUE(f.editor.BeginItemDrag(3006));
    f.editor.Drop(SlotRef{4, 5});
    EXPECT_EQ(f.editor.PressedItem(), 0) << "the press before the grid drag is over";
    EXPECT_FALSE(f.editor.BeginPressDrag());
}

TEST(PlanEditorSecondRound, LeavingEndsThePressAndMarksWhetherThePlansAreThere) {
    Fixture f;
    ChampionInfo* brand = f.Open(L"Brand");
    f.editor.AddItem(3006, kEveryBlock);  // makes plan 1
    // The add made plan 1 with 3006 in its first slot, so this press has a real item to forget.
    f.editor.PressSlot(SlotRef{0, 0});
    ASSERT_EQ(f.editor.PressedItem(), 3006);
    f.editor.Leave();
    EXPECT_EQ(f.editor.PressedItem(), 0);
    EXPECT_EQ(brand->hasPlans, 1);
}

TEST(PlanEditorSecondRound, SavingTellsTheFirstRefusalAndSavesNothingUnmodified) {
    Fixture f;
    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    // The count is taken after opening, so a write made there is not blamed on the Save that
    // follows.
    const int writes = f.file.writes;
    EXPECT_FALSE(f.editor.Save().has_value()) << "nothing to save";
    EXPECT_EQ(f.file.writes, writes);
    f.editor.AddItem(3006, kEveryBlock);
    f.editor.SelectTab(1);
    f.editor.AddItem(3006, kEveryBlock);
    // Each plan is refused for a different reason, so the answer shows which refusal is reported.
    // The first, DiskFull, must not be replaced by the later TooLong.
    f.file.refusedPositions = {{0, PlanWriteStatus::DiskFull}, {1, PlanWriteStatus::TooLong}};
    EXPECT_EQ(f.editor.AnswerUnsavedQuestion(UnsavedAnswer::Save).failedSave, PlanWriteStatus::DiskFull);
}

TEST(PlanEditorSecondRound, EveryWriteRefusedForReadOnlyPlansIsReported) {
    Fixture f;
    // Has to be set before Open: the failed rewrite at opening is what makes the plans read-only.
    // Ordinary writes would still succeed, so the refusals below come from the editor.
    f.file.rewriteAnswer = PlanWriteStatus::WriteFailed;
    f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    // All entries run on one fixture, which works because each is refused and leaves the plans as
    // they were for the next.
    const std::function<void()> refused[] = {
        [&] { f.editor.NewPlan(); },
        [&] { f.editor.Save(); },
        [&] { f.editor.DeletePlan(0); },
        [&] { f.editor.Rename(L"新"); },
        [&] { f.editor.AddItem(3006, kEveryBlock); },
        [&] {
            f.editor.Paste(Lines({{{0, 0}, 3006}}));
        },
        [&] { f.editor.BeginItemDrag(3006); },
    };
    for (size_t i = 0; i < std::size(refused); ++i) {
        refused[i]();
        EXPECT_TRUE(f.editor.TakeReadOnlyRefusal()) << i;
        // The first call clears the note. Without that, the next entry could pass on the refusal
        // left by this one.
        EXPECT_FALSE(f.editor.TakeReadOnlyRefusal()) << "told once " << i;
    }
}

TEST(PlanEditorSecondRound, AnUnknownIdLeavesThePlanWithAnyMoveOfItsItems) {
    Fixture f;
    ChampionInfo* annie = f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    f.editor.SelectTab(1);  // 3031 at (1, 0), an unknown id at (1, 1)
    f.editor.PressSlot(SlotRef{1, 0});
    ASSERT_TRUE(f.editor.BeginPressDrag());
    // The move touches (1, 0) and (2, 0), yet the unknown id at (1, 1) disappears as well: an edit
    // keeps just what the slots show.
    f.editor.Drop(SlotRef{2, 0});
    EXPECT_EQ(annie->userPlans[1].editedLines, Lines({{{2, 0}, 3031}}));
    ASSERT_EQ(f.editor.Save(), PlanWriteStatus::Written);
    EXPECT_EQ(f.file.sections[L"Annie"][1]->lines, Lines({{{2, 0}, 3031}})) << "saved as 0";
}

TEST(PlanEditorSecondRound, ASlotOutsideTheGridHoldsNothingAndTakesNothing) {
    Fixture f;
    ChampionInfo* annie = f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    // The grid has rows 0 to 4 and positions 0 to 5. The first two slots lie one past each end and
    // the other two are negative.
    const SlotRef outside[] = {{5, 0}, {0, 6}, {-1, 0}, {0, -1}};
    for (const SlotRef slot : outside) {
        EXPECT_EQ(f.editor.SlotItem(slot), 0);
        EXPECT_FALSE(f.editor.RemoveItem(slot));
        f.editor.PressSlot(slot);
        EXPECT_EQ(f.editor.PressedItem(), 0);
        ASSERT_TRUE(f.editor.BeginItemDrag(3006));
        // An item from the grid had no slot before, so dropping it outside leaves the plan as it
        // was. The item lifted from (0, 0) further down was in the plan, so the same drop removes
        // it.
        f.editor.Drop(slot);
        EXPECT_FALSE(annie->userPlans[0].modified) << "dropped outside: nothing placed";
        f.editor.PressSlot(SlotRef{0, 0});
        ASSERT_TRUE(f.editor.BeginPressDrag());
        f.editor.Drop(slot);
        EXPECT_EQ(annie->userPlans[0].editedLines[0][0], 0) << "lifted and dropped off the grid: taken out";
        // Puts 1001 back and clears the modified mark, so the next slot in the loop starts from
        // the same plan.
        f.editor.Undo();
        ASSERT_EQ(annie->userPlans[0].editedLines[0][0], 1001);
    }
}

TEST(PlanEditorSecondRound, PlansThatCouldNotBeReadAreUnknownAndNothingIsWritten) {
    for (plans::PlanReadStatus status : {plans::PlanReadStatus::InUse, plans::PlanReadStatus::ReadFailed}) {
        Fixture f;
        // Copied before the read is made to fail, so it can be compared with the section once the
        // editor has been opened and left.
        const StoredSection stored = f.file.sections[L"Annie"];
        f.file.readStatus = status;
        ChampionInfo* annie = f.champions[L"Annie"].get();
        // A failed read leaves the champion with an empty list. The flag known from before must
        // not be recomputed from that list.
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
        // Leaving is also a moment at which plans could be written or the flag updated. Neither
        // may happen while the list does not reflect the file.
        f.editor.Leave();
        EXPECT_EQ(f.file.writes, 0);
        EXPECT_EQ(f.file.sections[L"Annie"], stored);
        EXPECT_EQ(annie->hasPlans, 1);
        // The read-only state belongs to one opening. Opening the same champion again once the
        // file is readable loads both plans and lifts it.
        f.file.readStatus = plans::PlanReadStatus::Read;
        f.editor.OpenChampion(annie);
        EXPECT_FALSE(f.editor.PlansReadOnly().has_value()) << "the next opening reads again";
        EXPECT_EQ(annie->userPlans.size(), 2u);
    }
}

TEST(PlanEditorSecondRound, ASectionThatCouldNotBeRewrittenIsReadOnly) {
    // Key 1 empty, key 2 set: positions and keys disagree until the rewrite succeeds.
    Fixture f;
    // The gap makes the plan from key 2 come out at position 0. Saving position 0 now would fill
    // key 1 and leave the old plan in key 2, so it would be there twice.
    f.file.sections[L"Brand"] = {std::nullopt, StoredPlan{L"二", Lines({{{0, 0}, 1001}})}};
    const StoredSection gap = f.file.sections[L"Brand"];
    f.file.rewriteAnswer = PlanWriteStatus::WriteFailed;
    ChampionInfo* brand = f.Open(L"Brand");
    ASSERT_TRUE(f.editor.PlansReadOnly().has_value());
    EXPECT_EQ(f.editor.PlansReadOnly()->rewriteFailure, PlanWriteStatus::WriteFailed);
    f.editor.SelectSource(PlanSource::MyPlans);
    EXPECT_EQ(f.editor.Slots(), Lines({{{0, 0}, 1001}})) << "the plans are shown";
    // Opening already tried the rewrite and was counted, so the comparison further down starts
    // from here.
    const int writes = f.file.writes;
    f.editor.PressSlot(SlotRef{0, 0});
    EXPECT_EQ(f.editor.PressedItem(), 0);
    EXPECT_FALSE(f.editor.RemoveItem(SlotRef{0, 0}));
    EXPECT_FALSE(f.editor.NewPlan().has_value());
    EXPECT_FALSE(f.editor.Save().has_value());
    EXPECT_FALSE(f.editor.DeletePlan(0).deleted);
    // Written does not mean that the name changed: the next lines check that record and file kept
    // the old one. The refusal itself is told through TakeReadOnlyRefusal.
    EXPECT_EQ(f.editor.Rename(L"新"), PlanWriteStatus::Written);
    EXPECT_EQ(brand->userPlans[0].name, L"二");
    EXPECT_EQ(f.file.writes, writes);
    EXPECT_EQ(f.file.sections[L"Brand"], gap);
    EXPECT_EQ(f.editor.Apply(), ApplyOutcome::Applied) << "apply writes the game's files, not the plans";

    // Without a host directory there is no file whose keys could disagree: editable.
    f.file.rewriteAnswer = PlanWriteStatus::HostDirectoryUnknown;
    f.Open(L"Brand");
    EXPECT_FALSE(f.editor.PlansReadOnly().has_value());
    EXPECT_TRUE(f.editor.AddItem(3006, kEveryBlock));
    EXPECT_TRUE(brand->userPlans[0].modified);
}

TEST(PlanEditorSecondRound, UndoAndRedoWalkThePlayersEditsAcrossSavesAndTabs) {
    Fixture f;
    ChampionInfo* annie = f.Open(L"Annie");
    f.editor.SelectSource(PlanSource::MyPlans);
    const ItemLines saved0 = annie->userPlans[0].savedLines;
    EXPECT_FALSE(f.editor.Undo());
    // The history will hold three steps: this add, the swap and the paste on the other plan. Row 1
    // is empty, so the item goes to its first position.
    f.editor.AddItem(3006, 1);  // plan 0: 3006 at (1, 0)
    f.editor.PressSlot(SlotRef{1, 0});
    f.editor.BeginPressDrag();
    f.editor.Drop(SlotRef{0, 0});  // swap with 1001
    // Now 3006 is at (0, 0), 2003 at (0, 1) and 1001 at (1, 0). The save that follows makes these
    // the saved lines but does not end the history.
    const ItemLines swapped = f.editor.Slots();
    EXPECT_EQ(f.editor.Save(), PlanWriteStatus::Written);
    f.editor.SelectTab(1);
    f.editor.Paste(Lines({{{2, 2}, 3089}}));  // plan 1
    // Shows another source before undoing, so the undo has to bring back My plans and the right
    // tab by itself.
    f.editor.SelectSource(PlanSource::Recommended);

    EXPECT_TRUE(f.editor.Undo()) << "undoes the paste, showing the plan it changed";
    EXPECT_EQ(f.editor.Source(), PlanSource::MyPlans);
    EXPECT_EQ(f.editor.ShownTab(), 1);
    EXPECT_FALSE(annie->userPlans[1].modified);
    EXPECT_TRUE(f.editor.Undo()) << "undoes the swap: saved since, so modified again";
    EXPECT_EQ(f.editor.ShownTab(), 0);
    EXPECT_TRUE(annie->userPlans[0].modified);
    EXPECT_EQ(f.file.sections[L"Annie"][0]->lines, swapped) << "the file keeps what was saved";
    // Undoes the add, so the lines are those the plan started with. The saved lines are now the
    // swapped ones, so equal to the start still means modified.
    EXPECT_TRUE(f.editor.Undo());
    EXPECT_EQ(annie->userPlans[0].editedLines, saved0);
    EXPECT_TRUE(annie->userPlans[0].modified) << "the saved lines moved on";
    // All three steps have been taken back, so nothing is left to undo.
    EXPECT_FALSE(f.editor.Undo());
    // Two redos bring back the add and the swap. The paste is still waiting to be redone, which
    // the next edit relies on.
    EXPECT_TRUE(f.editor.Redo());
    EXPECT_TRUE(f.editor.Redo());
    EXPECT_EQ(f.editor.Slots(), swapped);
    EXPECT_FALSE(annie->userPlans[0].modified) << "the lines say it is saved";
    // Takes out 2003. The waiting paste must be dropped here, since it belongs to a course of
    // edits that no longer continues.
    f.editor.RemoveItem(SlotRef{0, 1});
    EXPECT_FALSE(f.editor.Redo()) << "a new edit ends the redo";
    EXPECT_TRUE(f.editor.Revert());
    // The revert had put 2003 back at (0, 1). Undoing it returns to the lines after the removal,
    // where that slot is empty.
    EXPECT_TRUE(f.editor.Undo()) << "a revert is undone like an edit";
    EXPECT_EQ(f.editor.SlotItem(SlotRef{0, 1}), 0);

    // Leaving does not clear the history, and neither does opening the same champion again.
    // Opening a different one does, because the steps belong to the plans of the champion before.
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
    // The edit stays unsaved in the first plan while another source is on show, so the paste has
    // to look at the plan it will replace and not at the slots shown.
    f.editor.SelectSource(PlanSource::DefaultBuild);
    EXPECT_EQ(f.editor.Paste(Lines({{{4, 0}, 3157}})), PasteOutcome::ReplacedUnsavedEdits);
    EXPECT_EQ(f.editor.Source(), PlanSource::MyPlans);
    EXPECT_TRUE(f.editor.Undo());
    EXPECT_EQ(annie->userPlans[0].editedLines, edited) << "the replaced edits come back";
    // Back to the saved lines, so the same paste now replaces nothing unsaved and gets the other
    // outcome.
    f.editor.Revert();
    f.editor.SelectSource(PlanSource::Recommended);
    EXPECT_EQ(f.editor.Paste(Lines({{{4, 0}, 3157}})), PasteOutcome::Pasted) << "nothing unsaved was replaced";
    // A plan deleted since is out of reach; undo goes on with the steps before it.
    f.editor.SelectTab(1);
    f.editor.AddItem(3089, kEveryBlock);
    // The last step in the history changed the plan deleted here. The undo below has to pass over
    // it and take back the paste on the first plan, which returns that plan to its saved lines.
    EXPECT_TRUE(f.editor.DeletePlan(1).deleted);
    EXPECT_TRUE(f.editor.Undo());
    EXPECT_EQ(f.editor.ShownTab(), 0);
    EXPECT_EQ(annie->userPlans[0].editedLines, annie->userPlans[0].savedLines);
}

}  // namespace
}  // namespace models
