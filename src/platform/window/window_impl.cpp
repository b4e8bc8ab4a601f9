/*
 * Binds each window to a C++ object and routes its messages there. Create parks the object in a
 * thread-local slot, the first message to reach WindowProc moves it into the window's user data,
 * and from then on Dispatch runs the message map with default processing behind it. WM_NCDESTROY
 * undoes the binding, after which the object can create a window again.
 */
#include "platform/window/window_impl.h"

namespace {
// The object whose window is being created on this thread, until its first message.
thread_local CWindowImpl* t_creating = nullptr;
}  // namespace

CWindowImpl::~CWindowImpl() {
    if (hwnd_ && ::IsWindow(hwnd_)) {
        // The derived parts are gone: detach first so no message reaches them.
        HWND wnd = hwnd_;
        ::SetWindowLongPtrW(wnd, GWLP_USERDATA, 0);
        hwnd_ = nullptr;
        ::DestroyWindow(wnd);
    }
}

WindowClassInfo CWindowImpl::GetWndClassInfo() const {
    return WindowClassInfo{};
}

WNDPROC CWindowImpl::GetWindowProc() {
    return &CWindowImpl::WindowProc;
}

void CWindowImpl::OnFinalMessage(HWND) {}

bool CWindowImpl::RegisterWindowClass() {
    const WindowClassInfo info = GetWndClassInfo();
    HINSTANCE module = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{sizeof(existing)};
    if (::GetClassInfoExW(module, info.name, &existing)) return true;
    WNDCLASSEXW wc{sizeof(wc)};
    wc.style = info.style;
    wc.lpfnWndProc = GetWindowProc();
    wc.hInstance = module;
    wc.hCursor = info.cursor ? ::LoadCursorW(nullptr, info.cursor) : nullptr;
    wc.hbrBackground = info.background;
    wc.lpszClassName = info.name;
    // Another thread may register the name between the lookup above and this call; that counts as
    // success too.
    return ::RegisterClassExW(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND CWindowImpl::Create(HWND parent, const RECT* rect, const wchar_t* windowName, DWORD style, DWORD exStyle,
                         UINT_PTR menuOrId, LPVOID createParam) {
    if (hwnd_ || !RegisterWindowClass()) return nullptr;
    int x = CW_USEDEFAULT, y = CW_USEDEFAULT, width = CW_USEDEFAULT, height = CW_USEDEFAULT;
    if (rect) {
        x = rect->left;
        y = rect->top;
        // CreateWindowExW wants a size, not edges: left 10 and right 110 give a width of 100.
        width = rect->right - rect->left;
        height = rect->bottom - rect->top;
    }
    CWindowImpl* outer = t_creating;
    t_creating = this;
    HWND wnd = ::CreateWindowExW(exStyle, GetWndClassInfo().name, windowName, style, x, y, width, height, parent,
                                 reinterpret_cast<HMENU>(menuOrId), ::GetModuleHandleW(nullptr), createParam);
    // Cleared whether or not a message ever took the object.
    t_creating = outer;
    // No member is touched after CreateWindowExW: if creation is refused midway, WM_NCDESTROY
    // arrives inside that call and OnFinalMessage may already have deleted the object.
    return wnd;
}

BOOL CWindowImpl::DestroyWindow() {
    return hwnd_ ? ::DestroyWindow(hwnd_) : FALSE;
}

LRESULT CWindowImpl::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcW(hwnd_, msg, wParam, lParam);
}

LRESULT CALLBACK CWindowImpl::WindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<CWindowImpl*>(::GetWindowLongPtrW(wnd, GWLP_USERDATA));
    if (!self && t_creating) {
        self = t_creating;
        // Emptied at once, so that a window created from inside this one's handlers, such as a
        // child, cannot claim the same object.
        t_creating = nullptr;
        self->hwnd_ = wnd;
        ::SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (!self) return ::DefWindowProcW(wnd, msg, wParam, lParam);
    return self->Dispatch(wnd, msg, wParam, lParam);
}

LRESULT CWindowImpl::Dispatch(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    MSG current{wnd, msg, wParam, lParam, static_cast<DWORD>(::GetMessageTime()), {}};
    // A handler that sends a message to its own window re-enters here, so the outer message is
    // kept and put back afterwards.
    const MSG* outer = currentMsg_;
    currentMsg_ = &current;
    LRESULT result = 0;
    try {
        if (!ProcessWindowMessage(wnd, msg, wParam, lParam, result, 0)) {
            result = ::DefWindowProcW(wnd, msg, wParam, lParam);
        }
    } catch (...) {
        // A handler that ran earlier and declined the message may have left its value in result.
        result = 0;
    }
    // Restored before OnFinalMessage, which may delete the object; after that call only the local
    // result is read.
    currentMsg_ = outer;
    if (msg == WM_NCDESTROY) {
        ::SetWindowLongPtrW(wnd, GWLP_USERDATA, 0);
        hwnd_ = nullptr;
        try {
            OnFinalMessage(wnd);
        } catch (...) {
        }
    }
    return result;
}
