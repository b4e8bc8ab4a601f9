/*
 * Lets tests drive real windows: it loads the resource library, prepares the framework's tables
 * and pictures, pumps the thread's messages and injects input through the system. Input comes in
 * two kinds. The pointer functions that take no window pump after sending, for tests that run the
 * loop themselves; those for script steps only queue, because ModalScript calls them from a timer
 * inside a modal loop that will handle the input. UseResources comes before UseProgramSkin, which
 * needs its module. One ModalScript can be live at a time, since the timer callback finds it
 * through a global pointer.
 */
#include "dialogs/dialog_test_support.h"

#include <string>
#include <vector>

#include "dialogs/item_drop_message.h"
#include "dialogs/message_box_skin.h"
#include "platform/window/app_module.h"
#include "platform/window/message_loop.h"
#include "uiframework/framework_resources.h"
#include "uiframework/framework_state.h"
#include "uiframework/paint_manager.h"

namespace dialogs_test {

HMODULE UseResources() {
    static HMODULE module = [] {
        wchar_t path[MAX_PATH] = {};
        ::GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::wstring folder(path);
        // Keeps the trailing backslash. Without any backslash npos + 1 wraps to 0, which leaves
        // the bare file name.
        folder.resize(folder.find_last_of(L'\\') + 1);
        // As a data file the library is mapped for its resources alone, without running its entry
        // point. A failed load gives null, which is kept and returned on later calls too.
        return ::LoadLibraryExW((folder + L"Resources.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    }();
    // Runs on each call, although the load happens once, so the framework is pointed back at this
    // module every time.
    SetResourceModule(module);
    return module;
}

namespace {

class FrameworkKeys : public CMessageFilter {
public:
    BOOL PreTranslateMessage(MSG* msg) override { return CUIPaintManager::PreTranslateAll(msg); }
};

}  // namespace

void UseProgramSkin(HMODULE resources) {
    FrameworkState::Get().FillTables();
    LoadWindowBackgroundPicture(106, resources);
    LoadCloseButtonStrip(105, resources);
    LoadPushButtonStrip(102, resources);
    UseProgramMessageBoxSkin(resources);
}

void UseProgramLoop() {
    static CAppModule module;
    static CMessageLoop loop;
    static FrameworkKeys keys;
    // The initialiser runs on the first call only, so later calls do not add the loop or the
    // filter twice. All of these are static because their addresses are handed on and must outlive
    // this function.
    static const bool ready = [] {
        module.Init(::GetModuleHandleW(nullptr));
        module.AddMessageLoop(&loop);
        loop.AddMessageFilter(&keys);
        return true;
    }();
    (void)ready;
}

OwnerWindow::~OwnerWindow() {
    // The window has to go while this object is still an OwnerWindow; messages sent during
    // destruction come back to its virtual functions.
    if (Handle()) DestroyWindow();
}

WindowClassInfo OwnerWindow::GetWndClassInfo() const {
    WindowClassInfo info;
    info.name = L"RecItemDialogsTestOwner";
    info.background = static_cast<HBRUSH>(::GetStockObject(DKGRAY_BRUSH));
    return info;
}

bool OwnerWindow::Open(const RECT& screenRect) {
    if (!Create(nullptr, &screenRect, L"Owner", WS_POPUP | WS_VISIBLE)) return false;
    ::SetForegroundWindow(Handle());
    // Handles the messages that creation and activation left behind, so a test starts with an
    // empty queue.
    PumpPending();
    return true;
}

BOOL OwnerWindow::ProcessWindowMessage(HWND, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD) {
    if (msg != WM_ITEM_DROP) return FALSE;
    // Both parameters are stored raw, so a test can check the packed point bit for bit.
    drops.push_back({wParam, lParam});
    result = 0;
    return TRUE;
}

// Dispatches directly rather than through the CMessageLoop, so filters registered there do not see
// messages pumped here.
void PumpPending() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    const DWORD start = ::GetTickCount();
    while (!condition()) {
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // is 32 ms. The wait below lasts at most 10 ms, so a condition that changes without a
        // message is noticed too.
        if (::GetTickCount() - start > timeoutMs) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        PumpPending();
    }
    return true;
}

void PumpFor(DWORD ms) {
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < ms) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        PumpPending();
    }
}

namespace {

void SendMouse(DWORD flags, POINT screen = {}) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        // Absolute input runs from 0 to 65535 across the primary screen, hence the width less one:
        // at 1920 pixels x = 300 becomes 10245.
        input.mi.dx = MulDiv(screen.x, 65535, ::GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = MulDiv(screen.y, 65535, ::GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    ::SendInput(1, &input, sizeof(input));
    // The system delivers the input asynchronously; this pause lets the windows react before the
    // caller checks them.
    PumpFor(40);
}

}  // namespace

void MovePointerTo(POINT screen) {
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen);
}

void PressLeft() {
    SendMouse(MOUSEEVENTF_LEFTDOWN);
}

void ReleaseLeft() {
    SendMouse(MOUSEEVENTF_LEFTUP);
}

}  // namespace dialogs_test

namespace dialogs_test {

namespace {
// A timer callback without a window receives no pointer of ours, so this is its way to the script.
ModalScript* g_script = nullptr;
}

// The deadline may wrap past zero. Tick takes the signed difference to the present time, which
// still orders the two correctly.
ModalScript::ModalScript(std::vector<Step> steps, DWORD timeoutMs)
    : steps_(std::move(steps)), deadline_(::GetTickCount() + timeoutMs) {
    g_script = this;
    // Without a window the requested id is ignored, so the returned one must be kept for
    // KillTimer.
    timer_ = ::SetTimer(nullptr, 0, 50, &ModalScript::OnTimer);
}

ModalScript::~ModalScript() {
    if (timer_) ::KillTimer(nullptr, timer_);
    g_script = nullptr;
}

void CALLBACK ModalScript::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    // A timer message already queued can still arrive after the script is gone.
    if (g_script) g_script->Tick();
}

void ModalScript::Tick() {
    HWND active = ::GetActiveWindow();
    // While a step's act is running, ticks do nothing, not even the deadline check, so an act must
    // be able to return without help from a later step.
    if (acting_ || timedOut_) return;
    // Also after the last step: a dialog the steps failed to end must not hang the test.
    if (static_cast<LONG>(::GetTickCount() - deadline_) > 0) {
        timedOut_ = true;
        // This makes Finished() true as well; TimedOut() is what tells a timeout from success.
        next_ = steps_.size();
        // Every dialog of this thread goes, so that the modal loops end.
        ::EnumThreadWindows(
            ::GetCurrentThreadId(),
            [](HWND wnd, LPARAM) {
                wchar_t name[16] = {};
                ::GetClassNameW(wnd, name, 16);
                if (std::wstring(name) == L"#32770") ::DestroyWindow(wnd);
                return TRUE;
            },
            0);
        return;
    }
    // active is null when the thread has no active window, so a condition must cope with that, as
    // IsActiveDialog does.
    if (Finished() || !steps_[next_].ready(active)) return;
    // Advance first: the action may run a nested loop of its own.
    Step& step = steps_[next_++];
    acting_ = true;
    step.act(active);
    acting_ = false;
}

bool IsActiveDialog(HWND wnd) {
    // A dialog that has opened a modal one of its own is disabled and does not count.
    if (!wnd || !::IsWindowVisible(wnd) || !::IsWindowEnabled(wnd)) return false;
    wchar_t name[16] = {};
    ::GetClassNameW(wnd, name, 16);
    return std::wstring(name) == L"#32770";
}

bool AnyDialog(HWND active) {
    return IsActiveDialog(active);
}

namespace {

INPUT AbsoluteMove(POINT screen) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen.x, 65535, ::GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, 65535, ::GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

INPUT Button(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

}  // namespace

void ClickAt(HWND wnd, POINT client) {
    ::ClientToScreen(wnd, &client);
    // Sent in one call, the events enter the input stream together and no other input can come
    // between them.
    INPUT inputs[3] = {AbsoluteMove(client), Button(MOUSEEVENTF_LEFTDOWN), Button(MOUSEEVENTF_LEFTUP)};
    ::SendInput(3, inputs, sizeof(INPUT));
}

void PressAt(HWND wnd, POINT client) {
    ::ClientToScreen(wnd, &client);
    INPUT inputs[2] = {AbsoluteMove(client), Button(MOUSEEVENTF_LEFTDOWN)};
    ::SendInput(2, inputs, sizeof(INPUT));
}

void MoveByAndRelease(POINT by) {
    // The path starts from the cursor's present position, so the move queued by PressAt must have
    // been carried out.
    POINT start{};
    ::GetCursorPos(&start);
    std::vector<INPUT> inputs;
    constexpr int kSteps = 4;
    // Multiplying before dividing makes the last step exact: a distance of 30 gives 7, 15, 22, 30.
    for (int step = 1; step <= kSteps; ++step)
        inputs.push_back(AbsoluteMove(POINT{start.x + by.x * step / kSteps, start.y + by.y * step / kSteps}));
    inputs.push_back(Button(MOUSEEVENTF_LEFTUP));
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void PressKey(WORD key, bool withAlt) {
    std::vector<INPUT> inputs;
    auto add = [&](WORD vk, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    // Alt goes down first and up last, so both key events happen under it and it does not stay
    // held for later input.
    if (withAlt) add(VK_MENU, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    if (withAlt) add(VK_MENU, KEYEVENTF_KEYUP);
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace dialogs_test
