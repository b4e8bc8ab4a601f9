/*
 * Hosts a control tree in a real window and records what reaches it. Open creates the window, and
 * WM_CREATE, handled before Create returns, attaches the paint manager and builds the root layout
 * that Open then sizes. The pumps offer queued messages to the loop's filters before dispatching
 * them; the window procedure hands them to the manager first. Close uses the stored loop pointer
 * and the destructor calls Close, so the loop must outlive the host.
 */
#include "uiframework/ui_test_host.h"

#include "platform/scoped_win.h"
#include "uiframework/framework_resources.h"

namespace test_support {

ProbeControl::ProbeControl(int id, RECT pos, COLORREF fillColor) : fill(fillColor) {
    SetID(id);
    SetPos(pos);
    SetName(DecimalText(id));
}

ProbeControl::~ProbeControl() {
    // The counter tells a test that the probe was deleted when its pointer can no longer be used,
    // so it must outlive the probe.
    if (destroyedCounter) ++*destroyedCounter;
}

void ProbeControl::Paint(HDC dc, const RECT&) {
    ++paints;
    lastPaintDc = dc;
    lastPaintDcType = ::GetObjectType(dc);
    BITMAP surface{};
    // When the query fails, lastSurfaceSize keeps the value of the previous paint.
    if (::GetObjectW(::GetCurrentObject(dc, OBJ_BITMAP), sizeof(surface), &surface)) {
        lastSurfaceSize = SIZE{surface.bmWidth, surface.bmHeight};
    }
    if (log) log->push_back("paint " + std::to_string(GetID()));
    // A probe without a colour still counts and logs the paint; it just draws nothing.
    if (fill == NoColor) return;
    platform::ScopedBrush brush(::CreateSolidBrush(fill));
    ::FillRect(dc, &pos_, brush.Get());
}

void ProbeControl::HandleEvent(UIEvent& event) {
    // The copy is taken before the base class runs, so it shows the event as it arrived.
    events.push_back(event);
    // PtInRect leaves out the right and bottom edges: with a right edge of 20, a release at x = 19
    // invokes and one at x = 20 does not. No earlier press is required here.
    if (event.type == EventButtonUp && ::PtInRect(&pos_, event.ptMouse)) Invoke();
    CUIControl::HandleEvent(event);
}

void ProbeControl::OnNotify(UINotification& notification) {
    ownNotifications.push_back(notification.type);
    if (log) log->push_back("own " + std::to_string(notification.type) + " " + std::to_string(GetID()));
}

BOOL ProbeControl::Invoke() {
    // A refusal by the base class is neither counted nor notified. Without a manager the invoke is
    // still counted, but no notification goes out.
    if (!CUIControl::Invoke()) return FALSE;
    ++invokes;
    if (manager_) manager_->SendNotify(this, NotifyClick);
    return TRUE;
}

std::vector<UIEvent> ProbeControl::EventsOf(UINT type) const {
    std::vector<UIEvent> found;
    for (const UIEvent& event : events) {
        if (event.type == type) found.push_back(event);
    }
    return found;
}

ProbeControl* MakeProbe(int id, RECT pos, COLORREF fill) {
    return new ProbeControl(id, pos, fill);
}

TestHostWindow::~TestHostWindow() {
    // Closing here destroys the window while the manager and this class's overrides still exist to
    // take the messages sent during destruction.
    Close();
}

WindowClassInfo TestHostWindow::GetWndClassInfo() const {
    WindowClassInfo info;
    info.name = L"RecItemUiTestHost";
    info.background = nullptr;
    return info;
}

bool TestHostWindow::Open(CMessageLoop& loop, RECT rect, COLORREF background) {
    loop_ = &loop;
    if (!Create(nullptr, &rect, L"framework test host", WS_POPUP)) return false;
    // root_ is set by now, because WM_CREATE ran inside Create.
    root_->SetBackColor(background);
    RECT client;
    ::GetClientRect(Handle(), &client);
    root_->SetPos(client);
    loop.AddMessageFilter(this);
    // Not activated: under Wine without a window manager, ending an active window
    // waits two seconds for the X focus to move.
    ::ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    return true;
}

void TestHostWindow::Close() {
    if (loop_) loop_->RemoveMessageFilter(this);
    if (Handle()) DestroyWindow();
}

BOOL TestHostWindow::ProcessWindowMessage(HWND, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD) {
    // The range covers down, up and double-click of the left, right and middle buttons, not the
    // wheel or X buttons. Counting comes first, so messages the manager consumes are included.
    if (msg >= WM_LBUTTONDOWN && msg <= WM_MBUTTONDBLCLK) ++buttonMessages;
    if (manager_.HandleMessage(msg, wParam, lParam, result)) return TRUE;
    if (msg == WM_CREATE) {
        manager_.AttachWindow(Handle());
        root_ = new CDialogLayoutUI();
        manager_.SetRoot(root_);
        manager_.AddNotifier(this);
        // Zero lets creation go on; -1 would make Windows destroy the window.
        result = 0;
        return TRUE;
    }
    return FALSE;
}

void TestHostWindow::Notify(UINotification& notification) {
    notifications.push_back(notification);
    if (log) {
        // Notifications without a sender are logged with id 0.
        const int id = notification.sender ? notification.sender->GetID() : 0;
        log->push_back("listener " + std::to_string(notification.type) + " " + std::to_string(id));
    }
}

BOOL TestHostWindow::PreTranslateMessage(MSG* msg) {
    return CUIPaintManager::PreTranslateAll(msg);
}

int TestHostWindow::CountNotifications(UINT type) const {
    int count = 0;
    for (const UINotification& notification : notifications) {
        if (notification.type == type) ++count;
    }
    return count;
}

void PumpPending(CMessageLoop& loop) {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // WM_QUIT is dropped, so a posted quit does not stop the pumping.
        if (msg.message == WM_QUIT) continue;
        if (!loop.PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

bool PumpUntil(CMessageLoop& loop, const std::function<bool()>& condition, DWORD timeoutMs) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        PumpPending(loop);
        if (condition()) return true;
        // The condition is tested first, so one that comes true late still counts. Unsigned
        // subtraction survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
        if (::GetTickCount() - start > timeoutMs) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void PumpFor(CMessageLoop& loop, DWORD ms) {
    PumpUntil(
        loop, [] { return false; }, ms);
}

HMODULE UseTestResources() {
    // The initializer runs once, so a failed load is not retried and later calls return the same
    // null.
    static HMODULE module = [] {
        HMODULE loaded = ::LoadLibraryW(L"UiTestResources.dll");
        SetResourceModule(loaded);
        return loaded;
    }();
    return module;
}

void SendPointerTo(POINT screen) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute input spans 0 to 65535 across the primary screen. Dividing by width minus one puts
    // the last pixel at the end: at width 1920, x = 1919 gives 65535.
    input.mi.dx = MulDiv(screen.x, 65535, ::GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, 65535, ::GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(1, &input, sizeof(input));
}

}  // namespace test_support
