/*
 * Registers window classes, creates or takes over native windows, and carries their messages to a
 * C++ object. Create hands the object over as the creation parameter, and WM_NCCREATE ties it to
 * the window; Subclass ties it directly. Later messages find the object again and pass through
 * Route to HandleMessage, whose default goes on to previousWindowProcedure_. Until the object is
 * tied, and after it is let go, messages get DefWindowProcW.
 */
#include "uiframework/window_wnd.h"

#include "platform/scoped_win.h"
#include "uiframework/framework_resources.h"

namespace {
constexpr wchar_t kObjectProperty[] = L"WndX";

// Registration and creation must use the same module, because the system looks up a program's
// class by name and module together.
HINSTANCE ClassModule() {
    HMODULE module = GetResourceModule();
    return module ? module : ::GetModuleHandleW(nullptr);
}
}  // namespace

CWindowWnd::~CWindowWnd() {
    if (hostWindow_ && ::IsWindow(hostWindow_)) {
        // The derived parts are gone: let no further message reach this object.
        HWND wnd = hostWindow_;
        // The native window lives on either way: a subclassed one gets its old procedure back, the
        // others fall through to DefWindowProcW once the stored pointer is gone.
        if (subclassed_) {
            Unsubclass();
        } else {
            ::SetWindowLongPtrW(wnd, GWLP_USERDATA, 0);
            ::RemovePropW(wnd, kObjectProperty);
        }
        hostWindow_ = nullptr;
    }
}

const wchar_t* CWindowWnd::GetSuperClassName() const {
    return nullptr;
}

UINT CWindowWnd::GetClassStyle() const {
    return 0;
}

LRESULT CWindowWnd::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!hostWindow_) return 0;
    // CallWindowProcW is required because SetWindowLongPtrW may return a handle to a procedure,
    // not an address that can be called directly.
    return ::CallWindowProcW(previousWindowProcedure_, hostWindow_, msg, wParam, lParam);
}

void CWindowWnd::OnFinalMessage(HWND) {}

bool CWindowWnd::RegisterWindowClass() {
    HINSTANCE module = ClassModule();
    WNDCLASSEXW existing{sizeof(existing)};
    // A class that already exists keeps its style and brush, so GetClassStyle counts only for the
    // first registration of a name.
    if (::GetClassInfoExW(module, GetWindowClassName(), &existing)) return true;
    // The class owns its brush from here on; the system frees it with the class.
    HBRUSH background = ::CreateSolidBrush(RGB(128, 128, 128));
    WNDCLASSEXW wc{sizeof(wc)};
    wc.style = GetClassStyle();
    wc.lpfnWndProc = &CWindowWnd::WindowProc;
    wc.hInstance = module;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = GetWindowClassName();
    if (::RegisterClassExW(&wc)) return true;
    // Read the error before DeleteObject, which could replace it. The failed registration did not
    // take the brush, so it is freed here.
    const bool exists = ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    ::DeleteObject(background);
    return exists;
}

bool CWindowWnd::RegisterSuperclass() {
    HINSTANCE module = ClassModule();
    WNDCLASSEXW wc{sizeof(wc)};
    if (!::GetClassInfoExW(nullptr, GetSuperClassName(), &wc) && !::GetClassInfoExW(module, GetSuperClassName(), &wc)) {
        return false;
    }
    // Set on every call, even when the class turns out to exist already, because each object needs
    // the control's own procedure for its default handling.
    previousWindowProcedure_ = wc.lpfnWndProc;
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &CWindowWnd::ControlProc;
    wc.hInstance = module;
    wc.lpszClassName = GetWindowClassName();
    return ::RegisterClassExW(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// WM_NCCREATE arrives inside CreateWindowExW, so hostWindow_ is set and HandleMessage can run
// before this returns.
HWND CWindowWnd::Create(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle, int x, int y, int width,
                        int height, HMENU menu) {
    const bool registered = GetSuperClassName() ? RegisterSuperclass() : RegisterWindowClass();
    if (!registered) return nullptr;
    return ::CreateWindowExW(exStyle, GetWindowClassName(), title, style, x, y, width, height, parent, menu,
                             ClassModule(), this);
}

HWND CWindowWnd::Create(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle, const RECT& rect, HMENU menu) {
    return Create(parent, title, style, exStyle, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                  menu);
}

HWND CWindowWnd::Subclass(HWND wnd) {
    // An object serves one window at a time. The property is then set before the procedure is
    // switched, so the first message to reach ControlProc finds its object.
    if (!wnd || hostWindow_) return nullptr;
    ::SetPropW(wnd, kObjectProperty, this);
    previousWindowProcedure_ = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWindowWnd::ControlProc)));
    if (!previousWindowProcedure_) {
        ::RemovePropW(wnd, kObjectProperty);
        previousWindowProcedure_ = ::DefWindowProcW;
        return nullptr;
    }
    subclassed_ = true;
    hostWindow_ = wnd;
    return wnd;
}

// The procedure goes back before the property is removed; in the other order ControlProc could run
// without finding its object. hostWindow_ is kept, and Route or the destructor clears it.
void CWindowWnd::Unsubclass() {
    if (!subclassed_) return;
    if (hostWindow_ && ::IsWindow(hostWindow_)) {
        ::SetWindowLongPtrW(hostWindow_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousWindowProcedure_));
        ::RemovePropW(hostWindow_, kObjectProperty);
    }
    previousWindowProcedure_ = ::DefWindowProcW;
    subclassed_ = false;
}

LRESULT CWindowWnd::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageW(hostWindow_, msg, wParam, lParam);
}

BOOL CWindowWnd::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    return ::PostMessageW(hostWindow_, msg, wParam, lParam);
}

LRESULT CWindowWnd::Route(CWindowWnd* self, HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, bool inProperty) {
    if (msg == WM_NCDESTROY) {
        // The last message goes straight to the previous procedure, so HandleMessage overrides
        // don't see WM_NCDESTROY.
        LRESULT result = ::CallWindowProcW(self->previousWindowProcedure_, wnd, msg, wParam, lParam);
        if (inProperty) {
            ::RemovePropW(wnd, kObjectProperty);
        } else {
            ::SetWindowLongPtrW(wnd, GWLP_USERDATA, 0);
        }
        if (self->subclassed_) self->Unsubclass();
        // Cleared after Unsubclass, which needs the handle, and before OnFinalMessage, so that a
        // destructor run from there skips the window. After that call self may be gone, and only
        // the local result is used.
        self->hostWindow_ = nullptr;
        try {
            self->OnFinalMessage(wnd);
        } catch (...) {
        }
        return result;
    }
    if (!self->hostWindow_) return ::DefWindowProcW(wnd, msg, wParam, lParam);
    try {
        return self->HandleMessage(msg, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

LRESULT CALLBACK CWindowWnd::WindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    CWindowWnd* self = nullptr;
    if (msg == WM_NCCREATE) {
        self = static_cast<CWindowWnd*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        if (self) {
            self->hostWindow_ = wnd;
            ::SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
    } else {
        self = reinterpret_cast<CWindowWnd*>(::GetWindowLongPtrW(wnd, GWLP_USERDATA));
    }
    if (!self) return ::DefWindowProcW(wnd, msg, wParam, lParam);
    return Route(self, wnd, msg, wParam, lParam, false);
}

// Works like WindowProc but keeps the object in a window property, since a system control's user
// data may already be in use.
LRESULT CALLBACK CWindowWnd::ControlProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    CWindowWnd* self = nullptr;
    if (msg == WM_NCCREATE) {
        self = static_cast<CWindowWnd*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        if (self) {
            self->hostWindow_ = wnd;
            ::SetPropW(wnd, kObjectProperty, self);
        }
    } else {
        self = static_cast<CWindowWnd*>(::GetPropW(wnd, kObjectProperty));
    }
    if (!self) return ::DefWindowProcW(wnd, msg, wParam, lParam);
    return Route(self, wnd, msg, wParam, lParam, true);
}
