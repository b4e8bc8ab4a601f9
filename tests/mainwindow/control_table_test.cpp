// The main window's control table: which ids exist, where they sit, and the
// creation order that lets small buttons win the hit test over what they overlap.
#include "mainwindow/control_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "mainwindow/control_ids.h"
#include "mainwindow/page_visibility.h"
#include "mainwindow/search_layout.h"

using namespace mainwindow;

namespace {

// Gives every test a fresh copy of the table with a map from id to position. The position is the
// creation order, so tests about order compare positions and tests about one control go through
// Entry.
class ControlTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        entries = ControlsBeforeLists();
        // A repeated id overwrites its earlier position, which leaves the map smaller than the
        // table. The first test uses that difference to detect duplicates.
        for (size_t i = 0; i < entries.size(); ++i) indexOf[entries[i].id] = i;
    }
    // Both lookups use at, so an id that is missing from the table throws and fails the test
    // instead of adding an empty entry.
    const ControlEntry& Entry(int id) { return entries.at(indexOf.at(id)); }
    std::vector<ControlEntry> entries;
    std::map<int, size_t> indexOf;
};

TEST_F(ControlTableTest, EveryIdOnceExceptTheOnesNeverCreated) {
    EXPECT_EQ(indexOf.size(), entries.size()) << "an id appears twice";
    const std::set<int> neverCreated = {1001, 1003, 1063, 1070, 1145, 1148, 1150, 1151, 1152, 1153};
    // Walks the whole id range up to the hint line, so a gap that is not listed above fails, and
    // so does a listed id that turns up after all.
    for (int id = kCloseButton; id < kHintLabel; ++id) {
        EXPECT_EQ(indexOf.count(id), neverCreated.count(id) ? 0u : 1u) << id;
    }
    EXPECT_EQ(indexOf.count(kHintLabel), 0u) << "the hint line comes after the lists";
    EXPECT_EQ(HintLineEntry().id, kHintLabel);
    EXPECT_EQ(entries.front().id, kCloseButton);
    EXPECT_EQ(entries.back().id, kBackButton);
}

// Adjacency is tested, not just order: the entry directly before each small button must be the
// control it lies on. Inserting a new control between such a pair breaks the test.
TEST_F(ControlTableTest, SmallButtonsComeRightAfterWhatTheyOverlap) {
    for (int k = 0; k < 4; ++k) {
        const size_t button = indexOf.at(kFirstDeletePlanButton + k);
        EXPECT_EQ(entries.at(button - 1).id, kFirstPlanTab + k);
    }
    for (int m = 0; m < kBlockRows; ++m) {
        // Within a row the order is the row label, slot 0, its remove button, slot 1, its remove
        // button and so on. Only slot 0 can therefore directly follow the row label.
        EXPECT_EQ(entries.at(indexOf.at(SlotLabelId(m, 0)) - 1).id, kFirstBlockRowLabel + m);
        for (int n = 0; n < kSlotsPerRow; ++n) {
            EXPECT_EQ(entries.at(indexOf.at(SlotRemoveButtonId(m, n)) - 1).id, SlotLabelId(m, n));
        }
    }
    // The two champion tabs: "all" first.
    EXPECT_LT(indexOf.at(kAllChampionsTab), indexOf.at(kWithPlansTab));
    // Sub-filter tabs before the category tabs, builds-into row before the root picture.
    EXPECT_LT(indexOf.at(kLastItemTagFilter), indexOf.at(kFirstItemCategory));
    EXPECT_LT(indexOf.at(kLastBuildsIntoLabel), indexOf.at(kSelectedItemPicture));
    EXPECT_LT(indexOf.at(kSelectedItemPicture), indexOf.at(kFirstRecipeLabel));
}

// The picks are mostly the ends of evenly spaced runs, so a wrong step shows up at the far end.
// Type filters from 1007 on are 60 apart: 125 + 4 * 60 = 365 for 1011. Slots are 52 apart across
// and 60 down, so slot (4, 5) starts at 470 + 5 * 52 = 730 and 213 + 4 * 60 = 453. Its remove
// button shares the top right corner, 776 and 453.
TEST_F(ControlTableTest, Rectangles) {
    struct Case {
        int id;
        RECT rect;
    } cases[] = {
        {kCloseButton, {748, 0, 800, 22}},
        {kFirstTypeFilter, {10, 70, 65, 86}},
        {1006, {65, 70, 120, 86}},
        {1007, {125, 70, 180, 86}},
        {1011, {365, 70, 420, 86}},
        {kLastTypeFilter, {665, 70, 720, 86}},
        {kAllChampionsTab, {1, 26, 125, 63}},
        {kWithPlansTab, {125, 26, 249, 63}},
        {1026, {8, 63, 89, 86}},
        {1030, {302, 63, 363, 86}},
        {1024, {235, 32, 293, 65}},
        {1025, {291, 32, 361, 65}},
        {1032, {10, 397, 40, 427}},
        {1042, {330, 397, 360, 427}},
        {1043, {410, 491, 440, 521}},
        {1062, {980, 491, 1010, 521}},
        {1069, {545, 142, 620, 168}},
        {1074, {664, 172, 754, 194}},
        {1078, {736, 174, 753, 191}},
        {1084, {393, 448, 779, 502}},
        {SlotLabelId(0, 0), {470, 213, 516, 257}},
        {SlotLabelId(4, 5), {730, 453, 776, 497}},
        {SlotRemoveButtonId(4, 5), {759, 453, 776, 471}},
        {kApplyButton, {690, 555, 790, 585}},
        {kBackButton, {380, 555, 470, 585}},
    };
    for (const Case& c : cases) {
        const RECT& r = Entry(c.id).rect;
        // RECT has no equality operator, so the four sides are compared one by one and printed
        // when they differ.
        EXPECT_TRUE(r.left == c.rect.left && r.top == c.rect.top && r.right == c.rect.right &&
                    r.bottom == c.rect.bottom)
            << c.id << ": " << r.left << "," << r.top << " - " << r.right << "," << r.bottom;
    }
    const RECT hint = HintLineEntry().rect;
    EXPECT_EQ(hint.left, 500);
    EXPECT_EQ(hint.bottom, 301);
}

TEST_F(ControlTableTest, TabsFiltersAndHiddenParts) {
    // Exactly one filter starts checked, the one for all types, and all of them start disabled.
    for (int id = kFirstTypeFilter; id <= kLastTypeFilter; ++id) {
        const ControlEntry& filter = Entry(id);
        EXPECT_EQ(filter.checkKind, 2) << id;
        EXPECT_TRUE(filter.disabled) << id << ": enabled only once loading has finished";
        EXPECT_EQ(filter.checked, id == kAllTypesFilter) << id;
    }
    // The string ids do not run in step with the control ids: 320 stands between 249 and 250. They
    // cannot be computed from the first one, so the list is written out.
    const unsigned strings[] = {244, 245, 246, 247, 248, 249, 320, 250, 251, 252, 253, 254};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Entry(kFirstTypeFilter + i).textString, strings[i]) << i;

    // Each tab carries the first and last id of the group it belongs to, and the members share the
    // same range. A range may take in an id that is never created: the group of 1068 ends at 1070,
    // which has no entry.
    struct Group {
        int id, first, last;
        bool checked;
    } groups[] = {
        {kAllChampionsTab, 1017, 1018, true},
        {kWithPlansTab, 1017, 1018, false},
        {1020, 1020, 1025, true},
        {1023, 1020, 1025, false},
        {1028, 1026, 1030, false},
        {1068, 1067, 1070, false},
        {1072, 1071, 1074, false},
    };
    for (const Group& g : groups) {
        EXPECT_EQ(Entry(g.id).checkKind, 1) << g.id;
        EXPECT_EQ(Entry(g.id).groupFirst, g.first) << g.id;
        EXPECT_EQ(Entry(g.id).groupLast, g.last) << g.id;
        EXPECT_EQ(Entry(g.id).checked, g.checked) << g.id;
    }

    // A sample of the controls that start out hidden; those in the following loop must start out
    // shown. A control whose initial state changes has to move from one list to the other.
    for (int id : {kSelectedItemPicture, 1040, 1050, kPortraitLabel, kCaptionLabel, kTypeLineLabel, 1082,
                   SlotLabelId(2, 3), SlotRemoveButtonId(2, 3), kApplyButton, kBackButton}) {
        EXPECT_TRUE(Entry(id).hidden) << id;
    }
    for (int id : {kCloseButton, kChampionHeader, kFirstTypeFilter, kAllChampionsTab, 1067, 1071, 1075, kNewPlanButton,
                   kSaveButton, kRevertButton}) {
        EXPECT_FALSE(Entry(id).hidden) << id;
    }
    for (int id : {kSelectedItemPicture, 1035, 1060, SlotLabelId(1, 1)}) EXPECT_TRUE(Entry(id).pictureIsLink) << id;
}

}  // namespace

// The search fields are added to a finished face: each one's edit and clear mark
// sit inside its frame, apart from each other, and the frame covers no control of
// its page (the champion header's picture and the backdrop excepted, which it sits on).
TEST_F(ControlTableTest, SearchFieldsOverlapNothingOnTheirPage) {
    // Shared edges count as inside, so an edit may reach right up to its frame.
    const auto inside = [](const RECT& inner, const RECT& outer) {
        return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
               inner.bottom <= outer.bottom;
    };
    // Strict comparisons, because a RECT's right and bottom edges lie outside it. Rectangles that
    // only touch do not overlap: the two champion tabs meet at x = 125 and are still apart.
    const auto overlap = [](const RECT& a, const RECT& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    std::vector<ControlEntry> all = entries;
    // The hint line is not part of the table built before the lists, so it is added by hand;
    // otherwise a search frame could cover it unnoticed.
    all.push_back(HintLineEntry());
    for (const SearchFieldLayout* layout : {&ChampionSearchLayout(), &ItemSearchLayout()}) {
        EXPECT_TRUE(inside(layout->edit, layout->frame)) << layout->editId;
        EXPECT_TRUE(inside(layout->clear, layout->frame)) << layout->clearId;
        EXPECT_FALSE(overlap(layout->edit, layout->clear)) << layout->editId;
        for (const ControlEntry& entry : all) {
            if (entry.id == kChampionHeader || entry.id == kChampionBackdrop) continue;
            // Leaves out controls of other pages. Item detail labels are kept whatever
            // VisibleOnPage answers, so they are held against both search frames.
            if (VisibleOnPage(entry.id, layout->page) != true && !IsItemDetailLabel(entry.id)) continue;
            EXPECT_FALSE(overlap(layout->frame, entry.rect)) << layout->frameId << " over " << entry.id;
        }
    }
    EXPECT_GT(kItemGridRect.top, ItemSearchLayout().frame.bottom);
    EXPECT_TRUE(inside(ItemSearchLayout().empty, kItemGridRect));
    EXPECT_TRUE(inside(ChampionSearchLayout().empty, RECT{6, 94, 795, 594}));
}
