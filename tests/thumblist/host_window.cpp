/*
 * Keeps one window, made on the first HostWindow call and reused by later ones, and feeds the
 * system with synthetic mouse and keyboard input. Messages to the window go through HostProc,
 * which offers them to g_hook before the default handling. SetHostHook swaps that shared pointer,
 * so one hook at a time is active and null turns it off.
 */
#include "host_window.h"

namespace thumbtest {

namespace {

HostHook g_hook = nullptr;

LRESULT CALLBACK HostProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (g_hook && g_hook(wnd, msg, wParam, lParam)) return 0;
    return ::DefWindowProcW(wnd, msg, wParam, lParam);
}

}  // namespace

HWND HostWindow(POINT origin, int width, int height) {
    // The static's initializer runs once, so later calls only move, resize and activate the same
    // window.
    static HWND host = [] {
        WNDCLASSEXW wc{sizeof(wc)};
        wc.lpfnWndProc = &HostProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = L"ThumbListTestHost";
        ::RegisterClassExW(&wc);
        return ::CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"thumb list test", WS_POPUP, 0, 0, 10, 10, nullptr,
                                 nullptr, wc.hInstance, nullptr);
    }();
    ::SetWindowPos(host, HWND_TOPMOST, origin.x, origin.y, width, height, SWP_SHOWWINDOW);
    ::SetForegroundWindow(host);
    return host;
}

void SetHostHook(HostHook hook) {
    g_hook = hook;
}

void SendMouseMove(POINT screen) {
    const int w = ::GetSystemMetrics(SM_CXSCREEN);
    const int h = ::GetSystemMetrics(SM_CYSCREEN);
    INPUT in{};
    in.type = INPUT_MOUSE;
    // Rounded up so that the system's scaling back lands on the very pixel.
    in.mi.dx = static_cast<LONG>((static_cast<long long>(screen.x) * 65536 + w - 1) / w);
    // With 1080 rows, y = 1 gives (65536 + 1079) / 1080 = 61, which scales back to 1.005, pixel 1;
    // a truncated 60 would give 0.99, pixel 0.
    in.mi.dy = static_cast<LONG>((static_cast<long long>(screen.y) * 65536 + h - 1) / h);
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(1, &in, sizeof(in));
}

void SendMouse(DWORD flags, int wheelDelta) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    in.mi.mouseData = static_cast<DWORD>(wheelDelta);
    ::SendInput(1, &in, sizeof(in));
}

void SendKey(WORD vk) {
    INPUT in[2]{};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = vk;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, in, sizeof(INPUT));
}

}  // namespace thumbtest
