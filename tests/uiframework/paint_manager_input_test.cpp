// Pointer input routed by the paint manager, driven by real input through the
// system, and messages it receives from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "uiframework/manager_fixture.h"

using test_support::MakeProbe;
using test_support::ManagerTest;
using test_support::ProbeControl;

namespace {

// Returns the matching types in the order the events arrived, so a test can check which came
// first. The order of the wanted list has no effect.
std::vector<UINT> TypesOf(const std::vector<UIEvent>& events, std::initializer_list<UINT> wanted) {
    std::vector<UINT> types;
    for (const UIEvent& event : events) {
        for (UINT w : wanted) {
            if (event.type == w) types.push_back(event.type);
        }
    }
    return types;
}

}  // namespace

class ManagerInput : public ManagerTest {};

// Both cases make the same press and drag and differ only in the last x: 30 lies inside a (10 to
// 60), 130 inside b (100 to 160). The press ties the moves and the release to a in both, while the
// click depends on where the button comes up.
TEST_F(ManagerInput, PressMoveReleaseStaysWithThePressedControlAndClicksOnlyOverIt) {
    struct Case {
        int releaseX;
        bool clicks;
    };
    for (const Case& c : {Case{30, true}, Case{130, false}}) {
        std::vector<std::string> log;
        host.log = &log;
        ProbeControl* a = host.Add(MakeProbe(1, RECT{10, 10, 60, 60}));
        ProbeControl* b = host.Add(MakeProbe(2, RECT{100, 10, 160, 60}));
        a->log = b->log = &log;
        Settle();

        MoveMouseTo(30, 30);
        Button(MOUSEEVENTF_LEFTDOWN);
        ASSERT_EQ(a->CountOf(EventButtonDown), 1);
        // While the host window holds the capture, the system sends it the moves and the release
        // even when the pointer is elsewhere. The capture must be given up again at the release.
        EXPECT_EQ(::GetCapture(), host.Handle());
        EXPECT_EQ(host.Manager().GetFocus(), a) << "a press focuses the control";

        MoveMouseTo(130, 30);  // over b, still pressed
        MoveMouseTo(c.releaseX, 35);
        Button(MOUSEEVENTF_LEFTUP);
        EXPECT_EQ(::GetCapture(), nullptr);
        ASSERT_EQ(a->CountOf(EventButtonUp), 1);
        EXPECT_EQ(b->CountOf(EventButtonUp), 0);
        EXPECT_EQ(b->CountOf(EventMouseMove), 0) << "moves go to the pressed control";
        // A lower bound, because each of the two moves above gives one event and the system may
        // add move messages of its own.
        EXPECT_GE(a->CountOf(EventMouseMove), 2);
        EXPECT_EQ(b->CountOf(EventMouseEnter), 1) << "hover still follows the pointer";
        const UIEvent down = a->EventsOf(EventButtonDown)[0];
        EXPECT_EQ(down.ptMouse.x, 30);
        EXPECT_TRUE(down.keyState & MK_LBUTTON) << "button events carry the message's key bits";

        if (c.clicks) {
            // The control's own OnNotify runs before the listener sees the click.
            std::vector<std::string> clicks;
            // A search from position 0 backwards can match only at the start of the line, so this
            // is a prefix test that skips the other log entries.
            for (const std::string& line : log) {
                if (line.rfind("own 0", 0) == 0 || line.rfind("listener 0", 0) == 0) clicks.push_back(line);
            }
            EXPECT_EQ(clicks, (std::vector<std::string>{"own 0 1", "listener 0 1"}));
        } else {
            EXPECT_EQ(host.CountNotifications(NotifyClick), 0) << "released away from the control";
        }
        // The log is local to this pass while the host lives on, so the host must not keep the
        // pointer. The notifications are cleared for a similar reason: the click of the first case
        // would be counted in the second, which expects none.
        host.log = nullptr;
        host.Root()->RemoveAll();
        host.notifications.clear();
        // The next press must not make a double click with this one.
        test_support::PumpFor(loop, ::GetDoubleClickTime() + 100);
    }
}

TEST_F(ManagerInput, HoverEntersLeavesAndHoversOverControls) {
    ProbeControl* a = host.Add(MakeProbe(1, RECT{10, 10, 60, 60}));
    ProbeControl* b = host.Add(MakeProbe(2, RECT{100, 10, 160, 60}));
    Settle();

    MoveMouseTo(20, 20);
    MoveMouseTo(25, 25);
    EXPECT_EQ(a->CountOf(EventMouseEnter), 1) << "entered once";
    // The system's hover and leave reports come from its own timers: allow for
    // a machine under load.
    ASSERT_TRUE(test_support::PumpUntil(
        loop, [&] { return a->CountOf(EventMouseHover) > 0; }, 10000))
        << "resting over it gives a hover (leaves seen: " << a->CountOf(EventMouseLeave) << ")";
    EXPECT_EQ(a->EventsOf(EventMouseHover)[0].sender, a);

    MoveMouseTo(120, 20);
    ASSERT_EQ(a->CountOf(EventMouseLeave), 1);
    EXPECT_EQ(a->EventsOf(EventMouseLeave)[0].sender, b) << "the leave names the control entered";
    EXPECT_EQ(b->CountOf(EventMouseEnter), 1);
    const std::vector<UINT> bTypes = TypesOf(b->events, {EventMouseEnter, EventMouseMove});
    ASSERT_FALSE(bTypes.empty());
    EXPECT_EQ(bTypes[0], static_cast<UINT>(EventMouseEnter)) << "enter before move";

    MoveMouseTo(200, 200);  // over the root only
    EXPECT_EQ(b->CountOf(EventMouseLeave), 1);

    // Going back over b enters it again, so leaving the window takes its leave count from 1 to 2.
    MoveMouseTo(130, 30);
    MoveMouseTo(-50, -50);  // off the window: the system reports the leave
    ASSERT_TRUE(test_support::PumpUntil(
        loop, [&] { return b->CountOf(EventMouseLeave) == 2; }, 10000));
}

TEST_F(ManagerInput, DisabledControlsGetNoMouseEvents) {
    ProbeControl* below = host.Add(MakeProbe(1, RECT{10, 10, 100, 100}));
    // It has the same rectangle and is added later, so it lies on top and would be hit first if it
    // were enabled.
    ProbeControl* disabled = host.Add(MakeProbe(2, RECT{10, 10, 100, 100}));
    disabled->SetEnabled(false);
    Settle();
    MoveMouseTo(50, 50);
    Button(MOUSEEVENTF_LEFTDOWN);
    Button(MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(disabled->events.empty());
    EXPECT_EQ(below->CountOf(EventButtonDown), 1) << "the control under it gets the press";
}

TEST_F(ManagerInput, WheelNotchGivesOneWheelAndThreeScrollsToTheFocusedControl) {
    ProbeControl* focused = host.Add(MakeProbe(1, RECT{10, 10, 60, 60}));
    Settle();
    HWND wnd = host.Handle();
    focused->events.clear();
    ::SendMessageW(wnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), MAKELPARAM(150, 150));
    EXPECT_EQ(focused->CountOf(EventMouseWheel) + focused->CountOf(EventScroll), 0)
        << "nothing without a focused control";

    focused->TakeFocus();
    // Taking the focus itself sends events to the control; clearing here leaves only what the
    // wheel causes.
    focused->events.clear();
    struct Case {
        // The delta is a signed 16-bit value in the high word of wParam; the cast to WORD keeps
        // its bits, so -120 arrives as a turn towards the user.
        short delta;
        WPARAM direction;
        int scrolls;
    };
    // One scroll is expected for each started step of 40: 120 gives 3, 40 gives 1, and 41 gives 2
    // because the remainder counts as a full step. The direction is 1 for a negative delta and 0
    // for a positive one.
    for (const Case& c : {Case{-120, 1, 3}, Case{120, 0, 3}, Case{40, 0, 1}, Case{41, 0, 2}}) {
        ::SendMessageW(wnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(c.delta)), MAKELPARAM(150, 150));
        const auto wheel = focused->EventsOf(EventMouseWheel);
        const auto scrolls = focused->EventsOf(EventScroll);
        ASSERT_EQ(wheel.size(), 1u) << c.delta;
        EXPECT_EQ(wheel[0].wParam, c.direction);
        EXPECT_EQ(static_cast<int>(scrolls.size()), c.scrolls) << c.delta;
        for (const UIEvent& scroll : scrolls) EXPECT_EQ(scroll.wParam, c.direction);
        focused->events.clear();
    }
}

TEST_F(ManagerInput, RightPressFocusesTheControlUnderIt) {
    ProbeControl* probe = host.Add(MakeProbe(1, RECT{10, 10, 60, 60}));
    Settle();
    HWND wnd = host.Handle();
    LRESULT result = 0;
    // The manager is called directly here because its return value is part of the check: false
    // lets the message go on after the control has seen it, true ends it at the manager.
    EXPECT_FALSE(host.Manager().HandleMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20), result));
    EXPECT_EQ(probe->CountOf(EventRightButtonDown), 1);
    EXPECT_EQ(host.Manager().GetFocus(), probe);
    EXPECT_TRUE(host.Manager().HandleMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(200, 200), result))
        << "a right press on the root itself is handled";
    ::SendMessageW(wnd, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
}

TEST_F(ManagerInput, TooltipShowsTheExpandedTextOfTheHoveredControl) {
    ProbeControl* probe = host.Add(MakeProbe(1, RECT{10, 10, 60, 60}));
    probe->SetToolTip(L"%{12} x");
    ProbeControl* silent = host.Add(MakeProbe(2, RECT{100, 10, 160, 60}));
    Settle();
    HWND wnd = host.Handle();
    EXPECT_EQ(::SendMessageW(wnd, WM_MOUSEHOVER, 0, MAKELPARAM(500, 500)), 0);
    EXPECT_EQ(host.Manager().GetTooltipWindow(), nullptr) << "nothing under the point: no tooltip";
    ::SendMessageW(wnd, WM_MOUSEHOVER, 0, MAKELPARAM(130, 30));
    EXPECT_EQ(host.Manager().GetTooltipWindow(), nullptr) << "a control without tooltip text";
    (void)silent;

    ::SendMessageW(wnd, WM_MOUSEHOVER, 0, MAKELPARAM(20, 20));
    HWND tip = host.Manager().GetTooltipWindow();
    // Asserted, because the tooltip messages below need a real window.
    ASSERT_NE(tip, nullptr);
    wchar_t text[80] = {};
    TOOLINFOW info{};
    // The V2 size leaves out the last member of the structure. Common controls before version 6
    // reject the full size, and the queries below would then fail.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    // A tooltip finds a tool by the pair of window and id, so both must equal what the manager
    // registered: the host window, with its own handle as the id.
    info.hwnd = wnd;
    info.uId = reinterpret_cast<UINT_PTR>(wnd);
    info.lpszText = text;
    ::SendMessageW(tip, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&info));
    // The placeholder %{12} is replaced by the framework's text for that number, and the rest of
    // the string is kept.
    EXPECT_STREQ(text, L"Twelve x");
    ASSERT_TRUE(::SendMessageW(tip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(info.rect.left, 10) << "the tool covers the control";
    EXPECT_EQ(info.rect.bottom, 60);
}
