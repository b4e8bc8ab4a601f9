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

}  // namespace thumbtest
