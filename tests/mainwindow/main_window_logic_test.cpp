// The main window's rules that need no window: champion filters and lookup, header
// texts, placement, the caption strip, page switching and the unsaved-plans question.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "mainwindow/champion_header_text.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/page_visibility.h"
#include "mainwindow/plan_editor_links.h"
#include "mainwindow/plan_write_notices.h"
#include "mainwindow/unsaved_plans.h"
#include "mainwindow/window_geometry.h"
#include "models/champion_filter.h"
#include "plans/plan_codec.h"
#include "plans/plan_store.h"
#include "test_support/recording_message_box.h"
#include "test_support/temp_dir.h"

using catalogue::ChampionInfo;
using catalogue::ChampionTable;
using namespace mainwindow;
using namespace models;

namespace {

// "1" marks a checked box, in box order from "all".
TypeFilterChecks Checks(const char* marks) {
    // Value-initialised, so a marks string shorter than the row of boxes leaves the remaining
    // boxes unchecked; the loop stops at the terminator or at kTypeFilterCount, whichever comes
    // first.
    TypeFilterChecks checks{};
    for (int i = 0; i < kTypeFilterCount && marks[i]; ++i) checks[i] = marks[i] == '1';
    return checks;
}

// The before state already holds the clicked box's own toggle, as the click handler would find it.
// In the third row 1007 has just switched on the box at index 2 while "all" at index 0 is still
// on, and the rule has to take "all" off. The boxes are named by control id in the rows.
TEST(TypeFilterClick, AllIsExclusiveAndComesBackWhenNothingElseIsChecked) {
    struct Case {
        const char* before;  // after the clicked box toggled itself
        int clicked;
        const char* after;
    } cases[] = {
        {"011000000001", kAllTypesFilter, "100000000000"},  // "all" clicked while others were checked
        {"000000000000", kAllTypesFilter, "100000000000"},  // "all" clicked off is checked again
        {"101000000000", 1007, "001000000000"},             // a first type box drops "all"
        {"011000000000", 1006, "011000000000"},             // a second box: AND of both, "all" stays off
        {"001000000000", 1006, "001000000000"},             // unchecking one of two keeps the other
        {"000000000000", 1007, "100000000000"},             // unchecking the last re-checks "all"
        {"100000000000", 1016, "100000000000"},             // nothing else checked: "all" stays
    };
    for (const Case& c : cases) {
        // The subtraction turns the control id into the box index the rule works with: the box
        // marked at index 2 is 1007 and the one at index 1 is 1006.
        EXPECT_EQ(AfterTypeFilterClick(Checks(c.before), c.clicked - kFirstTypeFilter), Checks(c.after))
            << c.before << " click " << c.clicked;
    }
}

// The result is the string the champion filter matches against a champion's Type, so the letters
// for boxes 10 and 11 have to be lower case like the ones stored there.
TEST(TypeFilterClick, BoxesStandForCodesZeroToNineThenAAndB) {
    EXPECT_EQ(CheckedTypeCodes(Checks("111111111111")), L"0123456789ab");
    // Marks at indices 5, 10 and 11 give "5", "a" and "b", in box order.
    EXPECT_EQ(CheckedTypeCodes(Checks("000001000011")), L"5ab");
    EXPECT_EQ(CheckedTypeCodes(Checks("000000000000")), L"");
}

// Each Type below contains code 0, so filtering by "0" lets the whole table through. That is how
// the "all" box needs no special case in the filter.
class ChampionFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Add(L"Aatrox", L"0127b", 0);
        Add(L"Ahri", L"0348", 1);
        Add(L"Garen", L"0127", 1);
        Add(L"MonkeyKing", L"0147", 0);
        Add(L"Zed", L"047", 0);
    }
    // The table owns the champion and is keyed by the lower-cased key, while Key keeps its own
    // spelling. The filter results point into the table, so the table must outlive them.
    void Add(const wchar_t* key, const wchar_t* type, int hasPlans) {
        auto champion = std::make_unique<ChampionInfo>();
        champion->Key = key;
        champion->Name = key;
        champion->Type = type;
        champion->hasPlans = hasPlans;
        std::wstring lower = key;
        for (wchar_t& c : lower) c = static_cast<wchar_t>(towlower(c));
        table[lower] = std::move(champion);
    }
    // Flattens a filter result to its keys in iteration order, so the tests compare order as well
    // as content.
    static std::vector<std::wstring> Keys(const FilteredChampions& filtered) {
        std::vector<std::wstring> keys;
        for (const auto& entry : filtered) {
            // The filtered map is keyed by the champion's Key in its original spelling, unlike the
            // table; the exact lookup tested below depends on that.
            EXPECT_EQ(entry.first, entry.second->Key);
            keys.push_back(entry.first);
        }
        return keys;
    }
    ChampionTable table;
};

// A champion passes when its Type holds every code asked for. With "12", Aatrox (0127b) and Garen
// (0127) pass and MonkeyKing (0147) fails for lack of 2; with "3b", Ahri has the 3 and Aatrox the
// b, but nobody has both. An empty code string asks for nothing and lists everyone.
TEST_F(ChampionFilterTest, CheckedCodesAreAndedAndTheWithPlansTabNarrows) {
    using Keys_ = std::vector<std::wstring>;
    // When everyone is false, hasPlans is required on top of the codes, which leaves Ahri and
    // Garen as the candidates.
    struct Case {
        const wchar_t* codes;
        bool everyone;
        Keys_ expected;
    } cases[] = {
        {L"0", true, {L"Aatrox", L"Ahri", L"Garen", L"MonkeyKing", L"Zed"}},
        {L"", true, {L"Aatrox", L"Ahri", L"Garen", L"MonkeyKing", L"Zed"}},
        {L"1", true, {L"Aatrox", L"Garen", L"MonkeyKing"}},
        {L"12", true, {L"Aatrox", L"Garen"}},
        {L"4", true, {L"Ahri", L"MonkeyKing", L"Zed"}},
        {L"47", true, {L"MonkeyKing", L"Zed"}},
        {L"3b", true, {}},
        {L"b", true, {L"Aatrox"}},
        {L"0", false, {L"Ahri", L"Garen"}},
        {L"7", false, {L"Garen"}},
        {L"b", false, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Keys(FilterChampionTable(table, c.codes, c.everyone)), c.expected)
            << "codes \"" << std::string(c.codes, c.codes + wcslen(c.codes)) << "\" everyone " << c.everyone;
    }
}

TEST_F(ChampionFilterTest, LookupByKeyIsExactAndOnlyAmongTheFiltered) {
    const FilteredChampions all = FilterChampionTable(table, L"0", true);
    // Compares addresses: the lookup must hand out the table's own record, not a copy. The table
    // is indexed with the lower-cased key because operator[] would insert an empty entry for a
    // spelling it does not hold.
    EXPECT_EQ(FindFilteredChampion(all, L"MonkeyKing"), table[L"monkeyking"].get());
    // The table's own lower-cased spelling counts as a miss too, as do the literal text "NULL",
    // the empty key and a trailing space.
    for (const wchar_t* miss : {L"monkeyking", L"MONKEYKING", L"Monkeyking", L"NULL", L"", L"MonkeyKing "}) {
        EXPECT_EQ(FindFilteredChampion(all, miss), nullptr) << std::string(miss, miss + wcslen(miss));
    }
    // The lookup sees nothing but the filtered set, so Zed, who has no plans, cannot be found here
    // although the table holds him.
    const FilteredChampions withPlans = FilterChampionTable(table, L"0", false);
    EXPECT_EQ(FindFilteredChampion(withPlans, L"Zed"), nullptr) << "filtered out by the with-plans tab";
    EXPECT_NE(FindFilteredChampion(withPlans, L"Ahri"), nullptr);
}

// An opening parenthesis becomes " - " and a closing one is dropped, each on its own and without
// pairing: "a(b)(c)" gives "a - b - c", and the lone ")" in "x)y" simply disappears. An empty name
// still gets its bold tags.
TEST(ChampionHeaderText, CaptionTurnsParenthesesIntoASpacedDashInBold) {
    struct Case {
        const wchar_t* name;
        const wchar_t* caption;
    } cases[] = {
        {L"Annie", L"<b>Annie</b>"},
        {L"九尾妖狐(阿狸)", L"<b>九尾妖狐 - 阿狸</b>"},
        {L"a(b)(c)", L"<b>a - b - c</b>"},
        {L"x)y", L"<b>xy</b>"},
        {L"", L"<b></b>"},
    };
    for (const Case& c : cases) EXPECT_EQ(ChampionCaptionMarkup(c.name), c.caption);
}

// The line is built code by code. Code 0 writes the opening word, so "00" writes it twice; a known
// code adds a space and its name; an unknown character is copied as it is. "01x" therefore becomes
// the opening word, " 战士" and "x".
TEST(ChampionHeaderText, TypeLineNamesEveryCodeAfterTheOpeningWord) {
    const std::map<unsigned, std::wstring> strings = {{245, L"战士"}, {246, L"坦克"}, {247, L"法师"}, {248, L"刺客"},
                                                      {249, L"射手"}, {320, L"辅助"}, {250, L"近战"}, {251, L"远程"},
                                                      {252, L"新手"}, {253, L"高手"}, {254, L"无蓝"}};
    // An id outside the map yields "?", so a code mapped to the wrong string id shows up in the
    // compared line instead of throwing from at().
    const StringLoader names = [&](unsigned id) { return strings.count(id) ? strings.at(id) : L"?"; };
    struct Case {
        const wchar_t* type;
        const wchar_t* line;
    } cases[] = {
        {L"015", L"类型: 战士 射手"},
        {L"06", L"类型: 辅助"},
        {L"0789ab", L"类型: 近战 远程 新手 高手 无蓝"},
        {L"0234", L"类型: 坦克 法师 刺客"},
        {L"", L""},
        {L"00", L"类型:类型:"},
        {L"01x", L"类型: 战士x"},
    };
    for (const Case& c : cases) EXPECT_EQ(ChampionTypeLine(c.type, names), c.line);
}

TEST(MainWindowGeometry, PlacedOverAVisibleHostOrCentred) {
    // The window goes 50 right of and 26 below the given host origin: 100 + 50 = 150 and 200 + 26
    // = 226.
    const MainWindowPlacement over = PlaceMainWindow(POINT{100, 200});
    EXPECT_EQ(over.rect.left, 150);
    EXPECT_EQ(over.rect.top, 226);
    EXPECT_EQ(over.rect.right - over.rect.left, 800);
    EXPECT_EQ(over.rect.bottom - over.rect.top, 600);
    EXPECT_FALSE(over.centreOnScreen);

    // A host partly off the screen, or on a monitor left of the primary one, gives negative
    // coordinates. They are offset like the others and not clamped: -300 + 50 = -250 and -20 + 26
    // = 6.
    const MainWindowPlacement negative = PlaceMainWindow(POINT{-300, -20});
    EXPECT_EQ(negative.rect.left, -250);
    EXPECT_EQ(negative.rect.top, 6);

    // Without a host the same offset is applied to 0,0, so the rectangle still carries the 800 by
    // 600 size; centreOnScreen tells the caller that its position is not the final one.
    const MainWindowPlacement alone = PlaceMainWindow(std::nullopt);
    EXPECT_EQ(alone.rect.left, 50);
    EXPECT_EQ(alone.rect.top, 26);
    EXPECT_EQ(alone.rect.right, 850);
    EXPECT_EQ(alone.rect.bottom, 626);
    EXPECT_TRUE(alone.centreOnScreen);
}

// The strip covers x from 0 up to, but not including, width - 100, and y from 0 through 30. At a
// width of 800 the last column inside is 699.
TEST(MainWindowGeometry, CaptionStripEndsOneHundredPixelsBeforeTheRightEdge) {
    const RECT client{0, 0, 800, 600};
    struct Case {
        POINT point;
        bool inStrip;
    } cases[] = {
        {{699, 0}, true},   // width - 101
        {{700, 0}, false},  // width - 100: the close button's part
        {{0, 30}, true},   {{0, 31}, false}, {{-1, 5}, false}, {{350, 15}, true}, {{799, 10}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InCaptionStrip(client, c.point), c.inStrip) << c.point.x << "," << c.point.y;
    }
    // The right limit would be 90 - 100 = -10, so the strip is empty and even the corner point
    // lies outside.
    EXPECT_FALSE(InCaptionStrip(RECT{0, 0, 90, 600}, POINT{0, 0})) << "a window narrower than the close area";
}

// The answer has three values: true shows the control, false hides it, and no value means that a
// page switch does not touch it. Rows with false on both pages are controls that a switch hides
// and that something else must show later, such as the slot remove buttons. The last row checks
// that the id range ends at kHintLabel.
TEST(PageSwitch, EachIdIsShownHiddenOrLeftAlone) {
    struct Case {
        int id;
        std::optional<bool> onChampions;
        std::optional<bool> onPlans;
    } cases[] = {
        {kCloseButton, std::nullopt, std::nullopt},
        {1001, std::nullopt, std::nullopt},
        {kChampionHeader, true, false},
        {kFirstTypeFilter, true, false},
        {kAllChampionsTab, true, false},
        {kBackButton, false, true},
        {kFirstItemCategory, false, true},
        {kLastItemTagFilter, false, true},
        {kSelectedItemPicture, false, false},
        {kLastRecipeLabel, false, false},
        {kPortraitLabel, false, true},
        {kFirstSlotLabel, false, true},
        {SlotLabelId(4, 5), false, true},
        {SlotRemoveButtonId(0, 0), false, false},
        {SlotRemoveButtonId(4, 5), false, false},
        {kFirstBlockRowLabel + 4, false, true},
        {kApplyButton, false, true},
        {kHintLabel, false, true},
        {kHintLabel + 1, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VisibleOnPage(c.id, Page::Champions), c.onChampions) << c.id;
        EXPECT_EQ(VisibleOnPage(c.id, Page::Plans), c.onPlans) << c.id;
    }
}

// The question on the real plan file: three stored plans of Ahri, the second edited
// in the editor (one more item in block 2).
class UnsavedPlansTest : public ::testing::Test {
protected:
    // Order matters: the plans are stored first, their text is remembered, and then the second is
    // edited through the editor, so that the file and the editor differ in exactly one item.
    void SetUp() override {
        champion.Key = L"Ahri";
        // A profile write can create the file but not its folder, so Config has to exist before
        // the first SavePlan.
        ASSERT_TRUE(::CreateDirectoryW((host.path() + L"Config").c_str(), nullptr));
        for (int i = 0; i < 3; ++i) {
            catalogue::BuildPlan plan;
            plan.name = L"方案 " + std::to_wstring(i + 1);
            plan.savedLines[0][0] = 1001;
            // SavePlan takes a position counted from 0, while the file's keys count from 1: the
            // plan at position 1 is read back by Stored(2).
            ASSERT_EQ(store.SavePlan(plan, champion.Key, i), plans::PlanWriteStatus::Written);
        }
        // Taken before the edit, so the tests can tell whether a plan in the file was rewritten.
        stored = {Stored(1), Stored(2), Stored(3)};
        editor.OpenChampion(&champion);
        editor.SelectSource(PlanSource::MyPlans);
        editor.SelectTab(1);
        // Adds the item to block index 1 of the open tab, which the tests find again at
        // lines[1][0].
        editor.AddItem(3089, 1);
        // Stops here if the edit did not register; without a modified plan there would be no
        // question to test.
        ASSERT_EQ(champion.userPlans[1].modified, 1);
    }
    // No Config folder: the plan file cannot be written.
    void RemovePlanFile() {
        // The file has to go first, because RemoveDirectoryW removes empty folders only.
        ASSERT_TRUE(::DeleteFileW(store.FilePath().c_str()));
        ASSERT_TRUE(::RemoveDirectoryW((host.path() + L"Config").c_str()));
    }
    // Reads the raw value past the plan store, so what is compared is the file itself. The default
    // text makes an absent key differ from an empty one.
    std::wstring Stored(int key) const {
        wchar_t buffer[256] = {};
        ::GetPrivateProfileStringW(L"Ahri", std::to_wstring(key).c_str(), L"<missing>", buffer, 256,
                                   store.FilePath().c_str());
        return buffer;
    }

    // The question concerns the plan file alone, so the game side the editor requires does
    // nothing.
    class NoGame : public IGameFiles {
        void Apply(const ChampionInfo&, const catalogue::ItemLines&, const std::wstring&) override {}
        void Restore(const ChampionInfo&) override {}
    };

    // Members are built in this order: the folder before the store that takes its path, and
    // storage and game before the editor that is constructed from them.
    test_support::TempDir host;
    plans::PlanStore store{host.path()};
    StorePlanStorage storage{[this] { return host.path(); }};
    NoGame game;
    // Accepts every id but 0 as an existing item, so the edits need no item catalogue.
    PlanEditor editor{storage, game, [](int32_t id) { return id != 0; }};
    ChampionInfo champion;
    std::vector<std::wstring> stored;
};

TEST_F(UnsavedPlansTest, NothingToAskWithoutAChampionOrAnEdit) {
    // The prepared answer is cancel, so a box shown by mistake would fail the return value as well
    // as the empty list.
    test_support::RecordingMessageBox box(IDCANCEL);
    editor.Revert();
    EXPECT_TRUE(ConfirmUnsavedPlans(editor, box, store.FilePath()));
    editor.OpenChampion(nullptr);
    EXPECT_TRUE(ConfirmUnsavedPlans(editor, box, store.FilePath()));
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(UnsavedPlansTest, YesWritesTheEditedPlanAtItsPosition) {
    test_support::RecordingMessageBox box(IDYES);
    EXPECT_TRUE(ConfirmUnsavedPlans(editor, box, store.FilePath()));
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, L"您有修改的方案未保存，是否保存？");
    EXPECT_EQ(box.shown[0].caption, L"提示");
    // 68 is MB_YESNO (4) plus MB_ICONASTERISK (64).
    EXPECT_EQ(box.shown[0].style, 68u);

    const catalogue::BuildPlan& saved = champion.userPlans[1];
    EXPECT_EQ(saved.modified, 0);
    EXPECT_EQ(saved.savedLines[1][0], 3089);
    // The stored text must be the encoding of the lines now held as saved, which ties the file and
    // the memory state together.
    EXPECT_EQ(Stored(2), plans::EncodePlanValue(saved.name, saved.savedLines).value);
    EXPECT_EQ(Stored(1), stored[0]) << "unmodified plans are not rewritten";
    EXPECT_EQ(Stored(3), stored[2]);
}

TEST_F(UnsavedPlansTest, EscapeOrClosingTheBoxStaysAndNoDiscardsTheDeclinedEdits) {
    // Cancel means stay: false tells the caller not to go on, and the edit survives in editedLines
    // with its modified mark.
    test_support::RecordingMessageBox cancel(IDCANCEL);
    EXPECT_FALSE(ConfirmUnsavedPlans(editor, cancel, store.FilePath()));
    EXPECT_EQ(champion.userPlans[1].modified, 1);
    EXPECT_EQ(champion.userPlans[1].editedLines[1][0], 3089);

    test_support::RecordingMessageBox no(IDNO);
    EXPECT_TRUE(ConfirmUnsavedPlans(editor, no, store.FilePath()));
    EXPECT_EQ(no.shown.size(), 1u);
    EXPECT_EQ(champion.userPlans[1].modified, 0) << "no: the plans go back to their saved lines";
    // The saved lines had nothing at this place, so dropping the edit brings back 0.
    EXPECT_EQ(champion.userPlans[1].editedLines[1][0], 0);
    EXPECT_EQ(Stored(2), stored[1]);
    // The question does not come again, so a later "yes" cannot save what was declined.
    test_support::RecordingMessageBox yes(IDYES);
    EXPECT_TRUE(ConfirmUnsavedPlans(editor, yes, store.FilePath()));
    EXPECT_TRUE(yes.shown.empty());
    EXPECT_EQ(Stored(2), stored[1]);
}

// The failed write adds a second box after the question, and the result is false, so the caller
// does not leave while the edits exist in memory alone.
TEST_F(UnsavedPlansTest, YesThatCannotWriteKeepsTheEditsAndSaysSo) {
    RemovePlanFile();
    test_support::RecordingMessageBox box(IDYES);
    EXPECT_FALSE(ConfirmUnsavedPlans(editor, box, store.FilePath()));
    // Asserted rather than expected, because the notice is read at index 1 below.
    ASSERT_EQ(box.shown.size(), 2u);
    // Why, where, and which plan stayed unsaved.
    EXPECT_EQ(box.shown[1].text, PlansNotSavedText(plans::PlanWriteStatus::WriteFailed, {L"方案 2"}, store.FilePath()));
    EXPECT_NE(box.shown[1].text.find(L"方案 2"), std::wstring::npos);
    EXPECT_EQ(box.shown[1].style, static_cast<UINT>(MB_ICONASTERISK | MB_OK));
    EXPECT_EQ(champion.userPlans[1].modified, 1);
    // The saved lines must not take over the edit before the file has it, or memory would claim a
    // plan that was not stored.
    EXPECT_EQ(champion.userPlans[1].savedLines[1][0], 0);
}

}  // namespace
