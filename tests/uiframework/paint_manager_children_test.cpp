// Native child windows of a framework window: their keys are pre-translated by
// the parent's manager, and the parent reflects their commands and colour
// requests back to them.
#include <gtest/gtest.h>

#include <vector>

#include "uiframework/manager_fixture.h"
#include "uiframework/window_wnd.h"

using test_support::MakeProbe;
using test_support::ManagerTest;
using test_support::ProbeControl;

namespace {

// WM_COMMAND (0x0111) plus 0x2000, the number under which the parent sends a command back to the
// control it came from.
constexpr UINT kReflectedCommand = 0x2111;

// A child window that records what reaches it and answers colour requests
// with its own brush.
class RecordingChild : public CWindowWnd {
public:
    const wchar_t* GetWindowClassName() const override { return L"RecItemTestChild"; }
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        seen.push_back(msg);
        if (msg == kReflectedCommand) lastCommand = wParam;
        // Of the two colour requests the tests send, just the edit one is answered here.
        // WM_CTLCOLORSTATIC would go to the base class, so getting this brush for both shows that
        // the parent passes the static one on as an edit request.
        if (msg == WM_CTLCOLOREDIT) return reinterpret_cast<LRESULT>(brush);
        return CWindowWnd::HandleMessage(msg, wParam, lParam);
    }
    int Count(UINT msg) const {
        int n = 0;
        for (UINT m : seen) n += m == msg;
        return n;
    }
    std::vector<UINT> seen;
    WPARAM lastCommand = 0;
    // A stock brush, which belongs to the system and needs no deletion.
    HBRUSH brush = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
};

}  // namespace

class ManagerChildren : public ManagerTest {};

TEST_F(ManagerChildren, KeysOfAChildWindowReachTheParentsManager) {
    ProbeControl* ok = host.Add(MakeProbe(1, RECT{10, 10, 40, 40}));
    ok->SetName(L"ok");
    Settle();
    // The keys below are posted, not sent: pre-translation happens as the message loop takes a
    // message from the queue, and a sent message would go straight to the window procedure.
    RecordingChild child;
    HWND wnd = child.Create(host.Handle(), L"", WS_CHILD | WS_VISIBLE, 0, 50, 50, 100, 20);
    ASSERT_NE(wnd, nullptr);
    ::PostMessageW(wnd, WM_KEYDOWN, VK_RETURN, 0);
    test_support::PumpPending(loop);
    EXPECT_EQ(ok->invokes, 1) << "Return in a child window invokes the window's ok";
    EXPECT_EQ(child.Count(WM_KEYDOWN), 0) << "consumed before it reached the child";

    // A popup owned by the window is not its child: its keys stay its own.
    RecordingChild popup;
    HWND owned = popup.Create(host.Handle(), L"", WS_POPUP, 0, 0, 0, 10, 10);
    ::PostMessageW(owned, WM_KEYDOWN, VK_RETURN, 0);
    test_support::PumpPending(loop);
    EXPECT_EQ(ok->invokes, 1);
    EXPECT_EQ(popup.Count(WM_KEYDOWN), 1);
    ::DestroyWindow(owned);
    ::DestroyWindow(wnd);
}

TEST_F(ManagerChildren, CommandsAndColourRequestsAreReflectedToTheChild) {
    Settle();
    RecordingChild child;
    // For a child window the menu argument carries its control id, 77, the same id that the
    // WM_COMMAND below has in its low word.
    HWND wnd = child.Create(host.Handle(), L"", WS_CHILD | WS_VISIBLE, 0, 50, 50, 100, 20,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(77)));
    ASSERT_NE(wnd, nullptr);
    HWND parent = host.Handle();

    ::SendMessageW(parent, WM_COMMAND, MAKEWPARAM(77, EN_CHANGE), reinterpret_cast<LPARAM>(wnd));
    EXPECT_EQ(child.Count(kReflectedCommand), 1);
    EXPECT_EQ(child.lastCommand, MAKEWPARAM(77, EN_CHANGE));

    LRESULT result = 0;
    // With an lParam of 0 there is no window to reflect to, so the manager reports the message as
    // not handled.
    EXPECT_FALSE(host.Manager().HandleMessage(WM_COMMAND, 1001, 0, result))
        << "a menu command (no control window) stays with the host";

    HDC dc = ::GetDC(wnd);
    ::SetTextColor(dc, RGB(1, 2, 3));
    // RGB(1, 2, 3) marks the DC before each request, so reading colour 34 afterwards shows that
    // this request set it, and not the one before.
    for (UINT request : {WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC}) {
        const LRESULT brush =
            ::SendMessageW(parent, request, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(wnd));
        EXPECT_EQ(brush, reinterpret_cast<LRESULT>(child.brush)) << "the child's own answer";
        EXPECT_EQ(::GetTextColor(dc), host.Manager().GetColor(34)) << "text in colour 34";
        ::SetTextColor(dc, RGB(1, 2, 3));
    }
    EXPECT_EQ(child.Count(WM_CTLCOLOREDIT), 2) << "both asked as an edit";
    ::ReleaseDC(wnd, dc);
    ::DestroyWindow(wnd);
}
