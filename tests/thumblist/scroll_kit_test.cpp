// The scroll-bar kit on a plain window: what it takes over, the scroll values it
// keeps, the part drawings it asks for, and real pointer input on arrows, track
// and thumb turned into WM_VSCROLL requests.
#include "thumblist/scroll_kit.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "host_window.h"
#include "thumblist/scroll_kit_geometry.h"

namespace {

// Drives a scroll bar attached to a real child window and records what comes back. The fixture's
// window procedure plays the owner: it stores each WM_VSCROLL request, moves the bar as asked, and
// stores each custom-draw notification as one of these records. A typical test attaches the bar,
// sets values, which also empties both recordings, injects mouse input while pumping messages, and
// then compares requests, drawn states and the kept position. The procedure finds the running
// fixture through a static pointer, so one fixture can be live at a time.
struct DrawCall {
    HWND to;
    DWORD stage;
    UINT part;
    UINT state;
    RECT rect;
};

class ScrollKit : public ::testing::Test {
protected:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 200;
    static constexpr int kBarWidth = 20;
    // Leaves a track of 200 - 2 * 18 = 164 pixels, the number behind the thumb sizes and positions
    // expected further down.
    static constexpr int kArrow = 18;
    static constexpr POINT kHostOrigin{300, 200};
    static constexpr int kMargin = 10;

    void SetUp() override {
        // Set before the window exists, because the procedure already receives messages while
        // CreateWindowExW is running.
        current_ = this;
        // The class outlives the first test, so later registrations fail and the existing class is
        // used again. That works because its procedure is static and looks up the current fixture
        // on each call.
        WNDCLASSEXW wc{sizeof(wc)};
        wc.lpfnWndProc = &ScrollKit::Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = L"ScrollKitTestWindow";
        ::RegisterClassExW(&wc);
        const HWND host = thumbtest::HostWindow(kHostOrigin, kWidth + 2 * kMargin, kHeight + 2 * kMargin);
        wnd = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL, kMargin, kMargin, kWidth,
                                kHeight, host, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(wnd, nullptr);
        ::SetCursorPos(5, 5);  // no part starts hot
        Pump();
    }
    // The window goes first and the static pointer last, so that messages sent during destruction
    // still reach the fixture. A test that destroys the window itself must set wnd to null.
    void TearDown() override {
        if (wnd) ::DestroyWindow(wnd);
        Pump();
        current_ = nullptr;
    }

    // Attached like the thumbnail list attaches it.
    void AttachBar(int flags = scrollkit::kNotifySelf) {
        ASSERT_TRUE(scrollkit::Attach(wnd, flags));
        scrollkit::SetBarStyle(wnd, SB_VERT, scrollkit::kStyleCustomDraw);
        scrollkit::SetArrowLength(wnd, SB_VERT, kArrow);
        scrollkit::SetBarWidth(wnd, SB_VERT, kBarWidth);
        scrollkit::SetMinThumbSize(wnd, SB_VERT, 2);
        scrollkit::ShowBar(wnd, SB_VERT, true);
        scrollkit::EnableArrows(wnd, SB_VERT, ESB_ENABLE_BOTH);
    }
    // Starts a clean recording: the redraw caused by the new values is pumped through before both
    // lists are cleared, so what a test finds afterwards comes from its own actions.
    void SetValues(int max, int page, int pos) {
        SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, max, static_cast<UINT>(page), pos};
        scrollkit::SetScrollInfo(wnd, SB_VERT, info, true);
        Pump();
        requests.clear();
        draws.clear();
    }
    static void Pump() {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    }
    // Waits without blocking the thread's messages, since injected input and repeats need
    // dispatching to take effect. The unsigned subtraction stays right when the tick count wraps
    // to zero.
    static void PumpFor(DWORD ms) {
        const DWORD start = ::GetTickCount();
        while (::GetTickCount() - start < ms) {
            Pump();
            ::Sleep(10);
        }
    }
    // A point of the bar (bar coordinates) on screen.
    POINT OnBar(int x, int y) const {
        RECT window{};
        ::GetWindowRect(wnd, &window);
        // BarRect is relative to the window's top left corner, not to the client area, so adding
        // the window rectangle gives screen coordinates.
        const RECT bar = scrollkit::BarRect(wnd);
        return POINT{window.left + bar.left + x, window.top + bar.top + y};
    }
    void MoveTo(POINT screen) {
        // Injected input arrives through the message queue, so a short pumped wait must follow
        // before the effect can be checked.
        thumbtest::SendMouseMove(screen);
        PumpFor(30);
    }
    void Button(DWORD flags) {
        thumbtest::SendMouse(flags);
        PumpFor(30);
    }
    std::vector<WORD> Codes() const {
        std::vector<WORD> codes;
        // The low word of a request is the scroll code. The high word carries the position for the
        // two thumb codes.
        for (WPARAM r : requests) codes.push_back(LOWORD(r));
        return codes;
    }
    // The last state the kit asked a part to be drawn in.
    UINT LastState(UINT part) const {
        // Searches from the newest record back, and skips the stage that opens a whole drawing
        // pass because it names no part.
        for (auto it = draws.rbegin(); it != draws.rend(); ++it)
            if (it->stage == CDDS_ITEMPREPAINT && it->part == part) return it->state;
        // Differs from 0, the state of an idle part, so a part that was not drawn at all cannot
        // pass for one drawn idle.
        return 0xFFFF;
    }

    HWND wnd = nullptr;
    // Raw wParam values in order of arrival, kept whole so that tests can read both code and
    // position.
    std::vector<WPARAM> requests;
    std::vector<DrawCall> draws;
    bool finalMessageSeen = false;
    int lineStep = 10;  // how far this owner moves per line request
    int pageStep = 100;

private:
    static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        ScrollKit* self = current_;
        // Noted without returning, so the message still goes on to DefWindowProcW.
        if (self && msg == WM_NCDESTROY) self->finalMessageSeen = true;
        if (self && msg == WM_VSCROLL) {
            self->requests.push_back(wParam);
            // Behave like an owner: move and tell the bar.
            int pos = scrollkit::GetScrollPos(wnd, SB_VERT);
            switch (LOWORD(wParam)) {
                case SB_LINEDOWN:
                    pos += self->lineStep;
                    break;
                case SB_LINEUP:
                    pos -= self->lineStep;
                    break;
                case SB_PAGEDOWN:
                    pos += self->pageStep;
                    break;
                case SB_PAGEUP:
                    pos -= self->pageStep;
                    break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION:
                    // The request carries 16 bits of position, enough for the values up to 900
                    // used with dragging here.
                    pos = HIWORD(wParam);
                    break;
                default:
                    // SB_ENDSCROLL comes this way: it is recorded above but moves nothing.
                    return 0;
            }
            // The result may lie outside the range, as after a page up near the top; the bar
            // clamps it. Paging under a held button depends on this call, because the kit compares
            // the pointer with the moved thumb.
            scrollkit::SetScrollPos(wnd, SB_VERT, pos, true);
            return 0;
        }
        if (self && msg == WM_NOTIFY) {
            const auto* cd = reinterpret_cast<const scrollkit::CustomDraw*>(lParam);
            // Other notifications share this message, so the code in the common header is checked
            // before the custom-draw fields are read.
            if (cd->header.code == scrollkit::kCustomDrawCode) {
                self->draws.push_back(DrawCall{wnd, cd->drawStage, cd->partCode, cd->partState, cd->part});
                // Tells the sender that the part has been drawn, although nothing is painted here.
                return CDRF_SKIPDEFAULT;
            }
        }
        return ::DefWindowProcW(wnd, msg, wParam, lParam);
    }
    // A window procedure has no object to work on, and this pointer supplies it.
    static ScrollKit* current_;
};
ScrollKit* ScrollKit::current_ = nullptr;

int ClientWidth(HWND wnd) {
    RECT rc{};
    ::GetClientRect(wnd, &rc);
    return rc.right;
}

TEST_F(ScrollKit, TakesOverTheVerticalBandOfTheWindow) {
    AttachBar();
    EXPECT_FALSE(::GetWindowLongPtrW(wnd, GWL_STYLE) & WS_VSCROLL) << "the system draws no bar of its own";
    // 120 - 20 = 100: the bar takes its room from the client area, and hiding the bar below gives
    // it back.
    EXPECT_EQ(ClientWidth(wnd), kWidth - kBarWidth);
    const RECT bar = scrollkit::BarRect(wnd);
    EXPECT_EQ(bar.left, kWidth - kBarWidth);
    EXPECT_EQ(bar.bottom - bar.top, kHeight);
    RECT window{};
    ::GetWindowRect(wnd, &window);
    // Hit testing takes screen coordinates. 5 pixels from the right edge is inside the 20 pixel
    // band, and 22 pixels from it is just outside.
    EXPECT_EQ(::SendMessageW(wnd, WM_NCHITTEST, 0, MAKELPARAM(window.right - 5, window.top + 50)), HTVSCROLL);
    EXPECT_NE(::SendMessageW(wnd, WM_NCHITTEST, 0, MAKELPARAM(window.right - kBarWidth - 2, window.top + 50)),
              HTVSCROLL);

    scrollkit::ShowBar(wnd, SB_VERT, false);
    EXPECT_EQ(ClientWidth(wnd), kWidth);
    scrollkit::ShowBar(wnd, SB_VERT, true);
    EXPECT_EQ(ClientWidth(wnd), kWidth - kBarWidth);

    EXPECT_FALSE(scrollkit::Attach(wnd, scrollkit::kNotifySelf)) << "attached once";
    EXPECT_FALSE(scrollkit::SetBarStyle(wnd, SB_VERT, 0)) << "only owner-drawn bars";
    EXPECT_FALSE(scrollkit::SetBarWidth(wnd, SB_HORZ, 10)) << "no horizontal bar";
}

TEST_F(ScrollKit, LetsGoOfItsWindowAsTheWindowIsDestroyed) {
    AttachBar();
    // A position other than 0 is stored first, so that the 0 read after destruction proves the
    // state is gone.
    SetValues(999, 100, 300);
    ASSERT_TRUE(scrollkit::IsAttached(wnd));
    ::DestroyWindow(wnd);
    EXPECT_TRUE(finalMessageSeen) << "the window's own procedure still gets its last message";
    EXPECT_FALSE(scrollkit::IsAttached(wnd));
    EXPECT_EQ(scrollkit::GetScrollPos(wnd, SB_VERT), 0) << "no state outlives its window";
    // Keeps TearDown from destroying the window a second time.
    wnd = nullptr;
}

TEST_F(ScrollKit, KeepsScrollValuesByTheWin32Rules) {
    AttachBar();
    struct Case {
        int max;
        UINT page;
        int pos;
        int kept;
    } const cases[] = {
        {200, 130, 100, 71},  // highest position is max - page + 1
        {200, 0, 500, 200},
        {50, 100, 10, 0},  // page larger than the range: nothing to scroll
        {200, 130, -5, 0},
    };
    for (const Case& c : cases) {
        SCROLLINFO in{sizeof(in), SIF_RANGE | SIF_PAGE | SIF_POS, 0, c.max, c.page, c.pos};
        // SetScrollInfo answers the position it kept after clamping, unlike SetScrollPos below,
        // which answers the one before.
        EXPECT_EQ(scrollkit::SetScrollInfo(wnd, SB_VERT, in, false), c.kept);
        SCROLLINFO out{sizeof(out), SIF_ALL};
        ASSERT_TRUE(scrollkit::GetScrollInfo(wnd, SB_VERT, &out));
        EXPECT_EQ(out.nPos, c.kept);
        // Clamping touches the position alone: a page of 100 over a range of 0..50 leaves the
        // maximum at 50.
        EXPECT_EQ(out.nMax, c.max);
    }
    SetValues(200, 130, 20);
    EXPECT_EQ(scrollkit::SetScrollPos(wnd, SB_VERT, 99, false), 20) << "answers the previous position";
    EXPECT_EQ(scrollkit::GetScrollPos(wnd, SB_VERT), 71);
}

TEST_F(ScrollKit, AsksTheOwnerToDrawEveryPartInItsState) {
    AttachBar();
    draws.clear();
    SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 999, 100, 450};
    // No messages are pumped before the checks, so the drawing must happen inside this call.
    scrollkit::SetScrollInfo(wnd, SB_VERT, info, true);
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.front().stage, static_cast<DWORD>(CDDS_PREPAINT));
    // The bar's rectangle starts at 0, 0 because parts are reported in bar coordinates. Here the
    // thumb is 164 * 100 / 1000 = 16 long and starts at 18 + 450 * 148 / 900 = 92.
    const scrollkit::BarLayout expected =
        scrollkit::LayoutBar(RECT{0, 0, kBarWidth, kHeight}, kArrow, 2, scrollkit::ScrollValues{0, 999, 100, 450}, 450);
    const struct {
        UINT part;
        RECT rect;
    } parts[] = {{SB_PAGEUP, expected.trackAbove},
                 {SB_PAGEDOWN, expected.trackBelow},
                 {SB_LINEUP, expected.upArrow},
                 {SB_LINEDOWN, expected.downArrow},
                 {SB_THUMBTRACK, expected.thumb}};
    // One record opens the pass and five parts follow, hence the index shifted by one in the loop.
    ASSERT_EQ(draws.size(), 6u);
    for (size_t i = 0; i < 5; ++i) {
        const DrawCall& call = draws[i + 1];
        EXPECT_EQ(call.stage, static_cast<DWORD>(CDDS_ITEMPREPAINT));
        EXPECT_EQ(call.part, parts[i].part);
        // The pointer was parked away from the window in SetUp, so no part is hot.
        EXPECT_EQ(call.state, 0u);
        EXPECT_TRUE(::EqualRect(&call.rect, &parts[i].rect)) << "part " << call.part;
    }

    draws.clear();
    scrollkit::EnableArrows(wnd, SB_VERT, ESB_DISABLE_DOWN);
    EXPECT_EQ(LastState(SB_LINEDOWN), static_cast<UINT>(CDIS_DISABLED));
    EXPECT_EQ(LastState(SB_LINEUP), 0u);

    draws.clear();
    SetValues(50, 100, 0);
    // SetValues has emptied the recording, so a redraw at the unchanged position is needed to have
    // something to look at.
    scrollkit::SetScrollPos(wnd, SB_VERT, 0, true);
    for (const DrawCall& call : draws) {
        EXPECT_NE(call.part, static_cast<UINT>(SB_THUMBTRACK)) << "no thumb when nothing scrolls";
        if (call.stage == CDDS_ITEMPREPAINT) {
            EXPECT_EQ(call.state, static_cast<UINT>(CDIS_DISABLED));
        }
    }
}

TEST_F(ScrollKit, NotifiesTheParentUnlessToldToNotifyTheWindowItself) {
    // A child bar whose parent is the recording window.
    HWND child = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 60, 100, wnd, nullptr,
                                   ::GetModuleHandleW(nullptr), nullptr);
    // The recording window has no bar attached in this test, so what it records can come just from
    // the child.
    ASSERT_TRUE(scrollkit::Attach(child, scrollkit::kNotifyParent));
    SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE, 0, 500, 50, 0};
    scrollkit::SetScrollInfo(child, SB_VERT, info, true);
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.back().to, wnd);
}

TEST_F(ScrollKit, ArrowPressRequestsALineRepeatsWhileHeldAndEndsTheScroll) {
    AttachBar();
    SetValues(999, 100, 0);
    // y 195 lies in the down arrow, which covers 182..200.
    MoveTo(OnBar(10, kHeight - 5));
    EXPECT_EQ(LastState(SB_LINEDOWN), static_cast<UINT>(CDIS_HOT));
    Button(MOUSEEVENTF_LEFTDOWN);
    EXPECT_EQ(Codes(), std::vector<WORD>{SB_LINEDOWN});
    EXPECT_EQ(LastState(SB_LINEDOWN), static_cast<UINT>(CDIS_SELECTED));
    PumpFor(700);  // the first repeat after a pause, then a quick beat
    Button(MOUSEEVENTF_LEFTUP);
    const std::vector<WORD> codes = Codes();
    // The press itself, at least two repeats within the 700 ms, and the closing code.
    ASSERT_GE(codes.size(), 4u);
    EXPECT_EQ(codes.back(), SB_ENDSCROLL);
    for (size_t i = 0; i + 1 < codes.size(); ++i) EXPECT_EQ(codes[i], SB_LINEDOWN);
    // One line of 10 for each request except the closing one, which shows that each request was
    // acted upon.
    EXPECT_EQ(scrollkit::GetScrollPos(wnd, SB_VERT), 10 * static_cast<int>(codes.size() - 1));

    // Sliding off the held arrow stops the repeats.
    requests.clear();
    MoveTo(OnBar(10, 5));
    Button(MOUSEEVENTF_LEFTDOWN);
    // Leaves the arrow well before the first repeat is due, so the press remains the single line
    // request. The button is still down, and releasing it elsewhere still ends the scroll.
    MoveTo(OnBar(10, 100));
    EXPECT_EQ(LastState(SB_LINEUP), 0u) << "neither pressed nor hot while the pointer is elsewhere";
    PumpFor(600);
    Button(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(Codes(), (std::vector<WORD>{SB_LINEUP, SB_ENDSCROLL}));

    requests.clear();
    scrollkit::EnableArrows(wnd, SB_VERT, ESB_DISABLE_UP);
    MoveTo(OnBar(10, 5));
    Button(MOUSEEVENTF_LEFTDOWN);
    Button(MOUSEEVENTF_LEFTUP);
    // Not even SB_ENDSCROLL is sent, because no scroll was begun.
    EXPECT_TRUE(requests.empty()) << "a disabled arrow does nothing";
}

TEST_F(ScrollKit, HeldTrackPagesUntilTheThumbReachesThePointer) {
    AttachBar();
    SetValues(999, 100, 0);  // track 164 long, thumb 16, travel 0..900
    // Pointer 100 pixels into the track: the thumb covers it from position 600.
    MoveTo(OnBar(10, kArrow + 100));
    Button(MOUSEEVENTF_LEFTDOWN);
    // Long enough for six pages and for a seventh to show up if paging failed to stop.
    PumpFor(1500);
    Button(MOUSEEVENTF_LEFTUP);
    // At 500 the thumb covers 82..98 of the track and misses the pointer at 100. At 600 it starts
    // at 600 * 148 / 900 = 98 and covers it.
    EXPECT_EQ(scrollkit::GetScrollPos(wnd, SB_VERT), 600);
    const std::vector<WORD> codes = Codes();
    // Six pages of 100 and the closing code.
    ASSERT_EQ(codes.size(), 7u);
    EXPECT_EQ(codes.front(), SB_PAGEDOWN);
    EXPECT_EQ(codes.back(), SB_ENDSCROLL);
}

TEST_F(ScrollKit, DraggingTheThumbTracksAndEndsWithItsPosition) {
    AttachBar();
    SetValues(999, 100, 0);  // thumb 18..34, span 148 for positions 0..900
    // Grabs the thumb 7 pixels below its top. The drag keeps that distance, so moving the pointer
    // by 74 moves the thumb by 74.
    MoveTo(OnBar(10, 25));
    Button(MOUSEEVENTF_LEFTDOWN);
    EXPECT_TRUE(requests.empty()) << "pressing the thumb alone moves nothing";
    EXPECT_EQ(LastState(SB_THUMBTRACK), static_cast<UINT>(CDIS_SELECTED));
    MoveTo(OnBar(10, 25 + 74));  // half the span
    // Far outside the bar the drag goes on (the kit holds the capture).
    MoveTo(OnBar(-200, 25 + 74));
    // Read while the button is still down, since the tracking position belongs to a running drag.
    // 74 * 900 / 148 = 450 exactly.
    SCROLLINFO info{sizeof(info), SIF_TRACKPOS};
    scrollkit::GetScrollInfo(wnd, SB_VERT, &info);
    EXPECT_EQ(info.nTrackPos, 450);
    Button(MOUSEEVENTF_LEFTUP);

    ASSERT_GE(requests.size(), 3u);
    // Counted from the end, because the number of track requests depends on how many mouse moves
    // arrive.
    const size_t n = requests.size();
    EXPECT_EQ(LOWORD(requests[n - 3]), SB_THUMBTRACK);
    EXPECT_EQ(HIWORD(requests[n - 3]), 450);
    EXPECT_EQ(LOWORD(requests[n - 2]), SB_THUMBPOSITION);
    EXPECT_EQ(HIWORD(requests[n - 2]), 450);
    EXPECT_EQ(LOWORD(requests[n - 1]), SB_ENDSCROLL);
    EXPECT_EQ(scrollkit::GetScrollPos(wnd, SB_VERT), 450);

    requests.clear();
    // At position 450 the thumb starts at 18 + 74 = 92, so y 99 grabs it at the same 7 pixels as
    // before.
    MoveTo(OnBar(10, 25 + 74));
    Button(MOUSEEVENTF_LEFTDOWN);
    MoveTo(OnBar(10, kHeight + 100));  // past the end: the last position
    Button(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(scrollkit::GetScrollPos(wnd, SB_VERT), 900);
}

}  // namespace
