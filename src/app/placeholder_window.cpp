/*
 * Runs a plain window whose object and handle are tied together while it is being created: Create
 * passes the object along, WindowProc stores it with the window, and HandleMessage then serves
 * each message until WM_DESTROY cuts the tie and ends the message loop.
 */
#include "app/placeholder_window.h"

#include "app/app_instance.h"
#include "platform/scoped_win.h"

namespace app {
namespace {
constexpr wchar_t kClassName[] = L"RecItemPlaceholder";
constexpr UINT kFollowChampion = WM_USER + 36;
}  // namespace

PlaceholderWindow::~PlaceholderWindow() {
    // WM_DESTROY clears wnd_, so a window the user already closed is not destroyed twice.
    if (wnd_ && ::IsWindow(wnd_)) ::DestroyWindow(wnd_);
}

bool PlaceholderWindow::Create(HINSTANCE instance, const wchar_t* caption, DWORD style) {
    WNDCLASSEXW wc{sizeof(wc)};
    wc.lpfnWndProc = &PlaceholderWindow::WindowProc;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kClassName;
    ::RegisterClassExW(&wc);
    wnd_ = ::CreateWindowExW(0, kClassName, caption, style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             nullptr, nullptr, instance, this);
    return wnd_ != nullptr;
}

LRESULT CALLBACK PlaceholderWindow::WindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // WM_CREATE arrives before CreateWindowExW returns, so wnd_ must be set here for HandleMessage
    // to use it.
    if (msg == WM_NCCREATE) {
        auto* self = static_cast<PlaceholderWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->wnd_ = wnd;
        ::SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<PlaceholderWindow*>(::GetWindowLongPtrW(wnd, GWLP_USERDATA));
    // Some messages come before WM_NCCREATE and others after WM_DESTROY; with no object attached
    // they get default handling.
    if (!self) return ::DefWindowProcW(wnd, msg, wParam, lParam);
    return self->HandleMessage(msg, wParam, lParam);
}

LRESULT PlaceholderWindow::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE:
            ::SetWindowPos(wnd_, nullptr, 100, 100, 800, 600, SWP_NOZORDER | SWP_NOACTIVATE);
            // Published during creation, so the link holds the handle before Create returns.
            TheApp().Link().SetOwnWindow(wnd_);
            return 0;
        case kFollowChampion:
            ::SetForegroundWindow(wnd_);
            return 0;
        case WM_PAINT: {
            platform::ScopedPaint paint(wnd_);
            const std::wstring text = L"RecItem (placeholder) " + commandLine_;
            ::TextOutW(paint.Dc(), 20, 20, text.c_str(), static_cast<int>(text.size()));
            return 0;
        }
        case WM_DESTROY:
            ::SetWindowLongPtrW(wnd_, GWLP_USERDATA, 0);
            // Cleared after the stored pointer, which needs the handle; WM_NCDESTROY then no
            // longer reaches this object.
            wnd_ = nullptr;
            ::PostQuitMessage(0);
            return 0;
    }
    return ::DefWindowProcW(wnd_, msg, wParam, lParam);
}

}  // namespace app
