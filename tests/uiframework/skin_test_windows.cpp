/*
 * Supplies the frame and dialog that skinned-window tests open, and the helpers that send them
 * real mouse and keyboard input. A test hands in callbacks that build the controls and react to
 * events, while the windows record their notifications for later counting. Input only enters the
 * system queue, so a test must call Pump or PumpUntil before it looks at the effect. Both pumps
 * pass messages through the one loop that TestLoop registers.
 */
#include "uiframework/skin_test_windows.h"

#include "uiframework/framework_resources.h"
#include "uiframework/ui_test_host.h"

namespace test_support {

// OnCreateWindow runs inside CreateFrame, so the resource module and background are set before the
// controls are built. Returns false if the window can't be created; a cornerCut of 0 leaves the
// shape alone.
bool TestFrame::Open(RECT rect, std::function<void(TestFrame&)> buildControls, int cornerCut) {
    build = std::move(buildControls);
    if (!CreateFrame(nullptr, WS_POPUP | WS_CLIPCHILDREN)) return false;
    ::SetWindowPos(Handle(), nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    if (cornerCut > 0) SetCornerCut(cornerCut);
    BuildControls();
    // Not activated: under Wine without a window manager, ending an active
    // window waits for the X focus to move.
    ::ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    ::UpdateWindow(Handle());
    return true;
}

void TestFrame::BuildControls() {
    if (build) build(*this);
}

LRESULT TestFrame::OnCreateWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    const LRESULT result = CSkinFrame::OnCreateWindow(msg, wParam, lParam, handled);
    // As the program's windows do: pictures come from the resource module again.
    SetResourceModule(UseTestResources());
    Root()->SetBackColor(RGB(19, 24, 37));
    return result;
}

// Both vectors grow together, so one index serves both. The id is stored now so that counting
// never has to follow a sender pointer that may be gone by then; -1 stands for no sender.
// Recording comes before onNotify, so the callback can already count this event.
void TestFrame::Notify(UINotification& notification) {
    notifications.push_back(notification);
    senderIds.push_back(notification.sender ? notification.sender->GetID() : -1);
    if (onNotify) onNotify(*this, notification);
}

int TestFrame::CountNotifications(UINT type, int senderId) const {
    int count = 0;
    for (size_t i = 0; i < notifications.size(); ++i) {
        // The comparison adds 1 for a match and 0 otherwise.
        count += notifications[i].type == type && senderIds[i] == senderId;
    }
    return count;
}

void TestDialog::BuildControls() {
    if (build) build(*this);
}

// WM_TEST_SHOWN is posted, not sent, so onShown runs from the message loop after initialisation
// has returned, and may then drive the finished dialog.
LRESULT TestDialog::OnInitDialogWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    const LRESULT result = CSkinDialog::OnInitDialogWindow(msg, wParam, lParam, handled);
    SetResourceModule(UseTestResources());
    ::SetWindowPos(Handle(), nullptr, placement.left, placement.top, placement.right - placement.left,
                   placement.bottom - placement.top, SWP_NOZORDER | SWP_NOACTIVATE);
    Root()->SetBackColor(RGB(27, 34, 52));
    if (roundShape > 0) SetRoundShape(roundShape);
    BuildControls();
    ::PostMessageW(Handle(), WM_TEST_SHOWN, 0, 0);
    return result;
}

void TestDialog::Notify(UINotification& notification) {
    notifications.push_back(notification);
    senderIds.push_back(notification.sender ? notification.sender->GetID() : -1);
    if (onNotify) onNotify(*this, notification);
}

// The base class gets each message first. onMessage sees only what it leaves unhandled, and never
// WM_TEST_SHOWN.
BOOL TestDialog::ProcessWindowMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD mapId) {
    if (CSkinDialog::ProcessWindowMessage(wnd, msg, wParam, lParam, result, mapId)) return TRUE;
    if (msg == WM_TEST_SHOWN) {
        ::UpdateWindow(Handle());
        if (onShown) onShown(*this);
        result = 0;
        return TRUE;
    }
    if (onMessage) return onMessage(*this, msg, wParam, lParam, result) ? TRUE : FALSE;
    return FALSE;
}

int TestDialog::CountNotifications(UINT type, int senderId) const {
    int count = 0;
    for (size_t i = 0; i < notifications.size(); ++i) {
        count += notifications[i].type == type && senderIds[i] == senderId;
    }
    return count;
}

// The static initialiser registers the loop once, on the first call. WTL files a loop under the
// calling thread's id, so the first call must come from the thread that runs the tests.
CMessageLoop& TestLoop() {
    static CAppModule module;
    static CMessageLoop loop;
    static const bool registered = [] {
        module.Init(::GetModuleHandleW(nullptr));
        module.AddMessageLoop(&loop);
        return true;
    }();
    (void)registered;
    return loop;
}

void PointerTo(POINT screen) {
    SendPointerTo(screen);
}

// Takes client coordinates. GetPixel gives CLR_INVALID for a point outside the clipping region.
COLORREF WindowPixel(HWND wnd, int x, int y) {
    HDC dc = ::GetDC(wnd);
    const COLORREF color = ::GetPixel(dc, x, y);
    ::ReleaseDC(wnd, dc);
    return color;
}

void PointerToClient(HWND wnd, int x, int y) {
    POINT pt{x, y};
    ::ClientToScreen(wnd, &pt);
    PointerTo(pt);
}

// The event carries no position and lands wherever the pointer is, so move the pointer first.
void LeftButton(bool down) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &input, sizeof(input));
}

void RightButton(bool down) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
    ::SendInput(1, &input, sizeof(input));
}

void Key(WORD vk, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    ::SendInput(1, &input, sizeof(input));
}

void TypeKey(WORD vk) {
    Key(vk, true);
    Key(vk, false);
}

namespace {
// PreTranslateMessage goes first so that the loop's message filters can consume a message before
// it is dispatched.
void HandleOne(MSG& msg) {
    if (!TestLoop().PreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}
}  // namespace

// Drains the queue at least once, even for 0 ms. WM_QUIT is dropped so that a closing window can't
// end the pumping. The unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0
// to 0x10 is 32 ms.
void Pump(DWORD ms) {
    const DWORD start = ::GetTickCount();
    MSG msg;
    do {
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message != WM_QUIT) HandleOne(msg);
        }
        ::Sleep(5);
    } while (::GetTickCount() - start < ms);
}

// The condition is tested before the timeout, so one that already holds returns true without
// handling any message, and one met by the last drain still counts.
bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    const DWORD start = ::GetTickCount();
    MSG msg;
    while (!condition()) {
        if (::GetTickCount() - start > timeoutMs) return false;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message != WM_QUIT) HandleOne(msg);
        }
        ::Sleep(5);
    }
    return true;
}

}  // namespace test_support
