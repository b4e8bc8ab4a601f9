// Scrolling the thumbnail list: scroll requests and their limits, the wheel, arrow
// keys, and how much each paint draws.
#include "list_fixture.h"
#include "thumblist/scroll_kit.h"

namespace thumbtest {
namespace {

class ListScroll : public ListFixture {
protected:
    // 20 entries in rows of pitch 40: content 200 in a client of 130, so the
    // position runs from 0 to 70.
    void SetUp() override {
        ListFixture::SetUp();
        MakeList();
        Fill(20);
    }
    void ScrollTo(int pos) {
        Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, pos));
        ASSERT_EQ(list->GetScrollPosition(), pos);
    }
    void PointerAt(POINT client) {
        const POINT screen = ClientToScreenPt(client);
        ::SetCursorPos(screen.x, screen.y);
        Pump();
        ClearNotes();
    }
};

TEST_F(ListScroll, RequestsMoveByRowsOrToTheThumbAndStayInRange) {
    struct Case {
        int start;
        WORD request;
        int thumb;
        int expected;
    } const cases[] = {
        {0, SB_LINEUP, 0, 0},       {0, SB_LINEDOWN, 0, 40},
        {40, SB_LINEDOWN, 0, 70},   {70, SB_PAGEDOWN, 0, 70},
        {70, SB_PAGEUP, 0, 30},     {30, SB_LINEUP, 0, 0},
        {0, SB_THUMBTRACK, 55, 55}, {0, SB_THUMBPOSITION, 500, 70},
        {55, SB_THUMBTRACK, 0, 0},  {20, SB_ENDSCROLL, 60, 20},
        {20, SB_TOP, 0, 20},        {20, SB_BOTTOM, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " request " << c.request << " thumb " << c.thumb);
        ScrollTo(c.start);
        const LRESULT result = Send(WM_VSCROLL, MAKEWPARAM(c.request, c.thumb));
        EXPECT_EQ(result, 0);
        EXPECT_EQ(list->GetScrollPosition(), c.expected);
        EXPECT_EQ(scrollkit::GetScrollPos(list->GetHwnd(), SB_VERT), c.expected) << "the bar follows";
    }
}

TEST_F(ListScroll, HorizontalRequestsUseTheContentWidthOnceARowIsFull) {
    // A client narrower than a full row: content width 4 x 45 - 5 + 1 = 176 in 150.
    GridShape narrow;
    narrow.clientWidth = 150;
    list.reset();
    MakeList(narrow);
    struct Case {
        int entries;
        WORD request;
        int thumb;
        int expected;
    } const cases[] = {
        {3, SB_LINERIGHT, 0, 0},  // no full row yet: no content width
        {8, SB_LINERIGHT, 0, 26},   {8, SB_LINELEFT, 0, 0},        {8, SB_PAGERIGHT, 0, 26},
        {8, SB_THUMBTRACK, 10, 10}, {8, SB_THUMBPOSITION, 20, 10},  // answered at once, nothing moves
        {8, SB_PAGELEFT, 0, 0},
    };
    int filled = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entries << " entries, request " << c.request);
        if (c.entries != filled) Fill(filled = c.entries);
        EXPECT_EQ(Send(WM_HSCROLL, MAKEWPARAM(c.request, c.thumb)), 0);
        EXPECT_EQ(list->GetHorizontalScrollPosition(), c.expected);
        EXPECT_EQ(list->GetScrollPosition(), 0);
    }
    Send(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 26));
    SendAt(WM_LBUTTONUP, POINT{20, 5});
    EXPECT_EQ(list->GetSelectedIndex(), 1) << "client x 20 is content x 46, inside entry 1";
    SendAt(WM_LBUTTONUP, POINT{10, 5});
    EXPECT_EQ(list->GetSelectedIndex(), 0) << "client x 10 is content x 36, inside entry 0";
}

TEST_F(ListScroll, TheWheelMovesOneRowPerMessageAndReportsTheEntryNowUnderThePointer) {
    list->EnableHoverNotify(true);
    // Client y 15 is inside a cell row at every position the steps reach.
    PointerAt(PointIn(1, 5, 15));
    struct Case {
        short delta;
        int expectedPos;
        int entryUnderPointer;
    } const cases[] = {
        {-WHEEL_DELTA * 3, 40, 5},  // a large delta is still one row
        {-1, 70, 9},                // a tiny one too; clamped at the end
        {-WHEEL_DELTA, 70, 9},      // nothing left to scroll: still reported again
        {WHEEL_DELTA, 30, 5},
        {WHEEL_DELTA * 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delta " << c.delta);
        ClearNotes();
        Send(WM_MOUSEWHEEL, MAKEWPARAM(0, c.delta), 0);
        Pump();
        EXPECT_EQ(list->GetScrollPosition(), c.expectedPos);
        const std::vector<Note> hovers = Notes(WM_THUMB_HOVER);
        ASSERT_EQ(hovers.size(), 1u);
        EXPECT_EQ(hovers[0].wParam, TagOf(c.entryUnderPointer));
        EXPECT_TRUE(hovers[0].posted);
        EXPECT_EQ(list->GetItem(c.entryUnderPointer)->state, kThumbHot);
    }
}

TEST_F(ListScroll, WhenTheContentFitsTheWheelScrollsNothingButHoverStillFollows) {
    Fill(8);  // two rows: 80 pixels in a client of 130
    SCROLLINFO info{sizeof(info), SIF_RANGE};
    scrollkit::GetScrollInfo(list->GetHwnd(), SB_VERT, &info);
    EXPECT_EQ(info.nMax, 0);
    list->EnableHoverNotify(true);
    PointerAt(PointIn(6, 5, 5));
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    Pump();
    EXPECT_EQ(list->GetScrollPosition(), 0);
    ASSERT_EQ(Notes(WM_THUMB_HOVER).size(), 1u);
    EXPECT_EQ(Notes(WM_THUMB_HOVER)[0].wParam, TagOf(6));
}

TEST_F(ListScroll, ArrowKeysMoveTheSelectionAndScrollOneRowWhenItLeavesTheVisibleRows) {
    // At position 0 the visible rows hold entries 0..15 (row 3 partly); at 40, 4..19.
    struct Step {
        WPARAM key;
        int selection;
        int pos;
    } const steps[] = {
        {VK_RIGHT, 0, 0},   {VK_LEFT, 0, 0},  {VK_DOWN, 4, 0},
        {VK_DOWN, 8, 0},    {VK_DOWN, 12, 0}, {VK_DOWN, 16, 0},  // equal to the end index: no scroll
        {VK_DOWN, 19, 40},                                       // past it (clamped to the last entry): one row
        {VK_RIGHT, 19, 40}, {VK_UP, 15, 40},  {VK_UP, 11, 40},
        {VK_UP, 7, 40},     {VK_UP, 3, 0},    {VK_UP, 0, 0},
    };
    int previous = -1;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "key " << s.key << " to " << s.selection);
        Send(WM_KEYDOWN, s.key);
        EXPECT_EQ(list->GetSelectedIndex(), s.selection);
        EXPECT_EQ(list->GetScrollPosition(), s.pos);
        EXPECT_EQ(list->GetItem(s.selection)->state, kThumbSelected);
        if (previous >= 0 && previous != s.selection) {
            EXPECT_EQ(list->GetItem(previous)->state, kThumbNormal);
        }
        previous = s.selection;
    }
    Pump();
    EXPECT_TRUE(notes.empty()) << "keyboard selection reports nothing";
}

TEST_F(ListScroll, PaintingAScrolledChampionGridDrawsOnlyTheVisibleRows) {
    list.reset();
    GridShape champions{72, 91, 5, 9, 10, 772, 500};
    MakeList(champions);
    Fill(170);
    ScrollTo(300);
    ::UpdateWindow(list->GetHwnd());

    const HWND wnd = list->GetHwnd();
    unsigned long long before = list->PaintedEntryCount();
    ::InvalidateRect(wnd, nullptr, FALSE);
    ::UpdateWindow(wnd);
    // Content rows 300..800 of pitch 100 meet rows 3 to 7.
    EXPECT_EQ(list->PaintedEntryCount() - before, 50u);

    before = list->PaintedEntryCount();
    Send(WM_VSCROLL, SB_LINEDOWN);
    ::UpdateWindow(wnd);
    // The pixels move; only the uncovered band 800..900, row 8, is drawn.
    EXPECT_EQ(list->PaintedEntryCount() - before, 10u);

    before = list->PaintedEntryCount();
    Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 350));
    ::UpdateWindow(wnd);
    // Up by 50: band 350..400 meets row 3 only.
    EXPECT_EQ(list->PaintedEntryCount() - before, 10u);
}

}  // namespace
}  // namespace thumbtest
