// The thumbnail list driven through the system's input queue: real pointer moves,
// clicks, wheel turns, key presses and scroll-bar drags, as a user makes them.
#include "list_fixture.h"
#include "thumblist/scroll_kit.h"
#include "thumblist/scroll_kit_geometry.h"

namespace thumbtest {
namespace {

class ListRealInput : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        MakeList();
        list->EnableHoverNotify(true);
        Fill(20);
    }
    POINT OnBar(int x, int y) const {
        RECT window{};
        ::GetWindowRect(list->GetHwnd(), &window);
        const RECT bar = scrollkit::BarRect(list->GetHwnd());
        return POINT{window.left + bar.left + x, window.top + bar.top + y};
    }
};

TEST_F(ListRealInput, PointerClickWheelAndKeysReachTheList) {
    RealMoveTo(ClientToScreenPt(PointIn(5, 10, 10)));
    EXPECT_EQ(::GetFocus(), list->GetHwnd()) << "hover focus takes the keyboard focus";
    EXPECT_EQ(list->GetItem(5)->state, kThumbHot);
    ASSERT_FALSE(Notes(WM_THUMB_HOVER).empty());
    EXPECT_EQ(Notes(WM_THUMB_HOVER).back().wParam, TagOf(5));

    ClearNotes();
    RealButton(MOUSEEVENTF_LEFTDOWN);
    RealButton(MOUSEEVENTF_LEFTUP);
    ASSERT_EQ(Notes(WM_THUMB_CLICK).size(), 1u);
    EXPECT_EQ(Notes(WM_THUMB_CLICK)[0].wParam, TagOf(5));
    EXPECT_EQ(list->GetSelectedIndex(), 5);

    ClearNotes();
    RealWheel(-WHEEL_DELTA);
    EXPECT_EQ(list->GetScrollPosition(), 40);
    ASSERT_FALSE(Notes(WM_THUMB_HOVER).empty());
    EXPECT_EQ(Notes(WM_THUMB_HOVER).back().wParam, TagOf(9)) << "the entry one row further now under the pointer";

    RealKey(VK_DOWN);
    EXPECT_EQ(list->GetSelectedIndex(), 9);
    RealKey(VK_RIGHT);
    EXPECT_EQ(list->GetSelectedIndex(), 10);
    EXPECT_EQ(list->GetItem(10)->state, kThumbSelected);

    // Leaving the window clears the hot entry and hides the tooltip.
    ClearNotes();
    RealMoveTo(POINT{5, 5});
    // The system reports the leave on its tracking timer.
    ASSERT_TRUE(PumpUntil([&] { return !Notes(WM_THUMB_HOVER).empty(); }));
    EXPECT_EQ(list->GetItem(9)->state, kThumbNormal);
    EXPECT_EQ(Notes(WM_THUMB_HOVER).back().wParam, 0u);
}

TEST_F(ListRealInput, ADragStartsEvenWhenThePointerLeavesTheListInOneJump) {
    // A program running behind the pointer sees one move where the hand made many:
    // the first move it handles may already be far outside the list.
    list->EnableDrag(true);
    RealMoveTo(ClientToScreenPt(PointIn(5, 10, 10)));
    RealButton(MOUSEEVENTF_LEFTDOWN);
    ClearNotes();
    RECT window{};
    ::GetWindowRect(list->GetHwnd(), &window);
    RealMoveTo(POINT{window.right + 150, window.bottom + 40});
    const std::vector<Note> drags = Notes(WM_THUMB_DRAG);
    ASSERT_FALSE(drags.empty()) << "the move outside the list must still reach it";
    EXPECT_EQ(drags[0].wParam, TagOf(5));
    EXPECT_EQ(drags[0].lParam, -1);

    // Released out there: no click, and the pointer is free again.
    RealButton(MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(Notes(WM_THUMB_CLICK).empty());
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(ListRealInput, TheSkinnedBarScrollsTheList) {
    // Down arrow: one row.
    RealMoveTo(OnBar(8, grid.clientHeight - 5));
    RealButton(MOUSEEVENTF_LEFTDOWN);
    RealButton(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(list->GetScrollPosition(), 40);
    EXPECT_EQ(scrollkit::GetScrollPos(list->GetHwnd(), SB_VERT), 40);

    // The thumb (60 long, 34 pixels of travel) dragged to the end of the track.
    SCROLLINFO info{sizeof(info), SIF_ALL};
    scrollkit::GetScrollInfo(list->GetHwnd(), SB_VERT, &info);
    const scrollkit::BarLayout layout = scrollkit::LayoutBar(
        RECT{0, 0, kBarWidth, grid.clientHeight}, kArrowLength, 2,
        scrollkit::ScrollValues{info.nMin, info.nMax, static_cast<int>(info.nPage), info.nPos}, info.nPos);
    ASSERT_TRUE(layout.hasThumb);
    const int grabY = (layout.thumb.top + layout.thumb.bottom) / 2;
    RealMoveTo(OnBar(8, grabY));
    RealButton(MOUSEEVENTF_LEFTDOWN);
    RealMoveTo(OnBar(8, grabY + 10));
    const int midway = list->GetScrollPosition();
    EXPECT_GT(midway, 40);
    EXPECT_LT(midway, 70);
    RealMoveTo(OnBar(8, grid.clientHeight + 40));
    RealButton(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(list->GetScrollPosition(), 70) << "clamped to content height - client height";

    // Track above the thumb: one row up per page request.
    RealMoveTo(OnBar(8, kArrowLength + 2));
    RealButton(MOUSEEVENTF_LEFTDOWN);
    RealButton(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(list->GetScrollPosition(), 30);
}

}  // namespace
}  // namespace thumbtest
