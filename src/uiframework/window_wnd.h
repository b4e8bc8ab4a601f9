// A thin native window that routes its messages to an object. The object lives
// in the window's user data (for windows of its own class) or in the window
// property "WndX" (for a superclassed system control or a subclassed window).
// After WM_NCDESTROY the object forgets its window and OnFinalMessage runs; it
// may delete the object. Nothing thrown by a handler crosses into the system.
#pragma once
#include <windows.h>

class CWindowWnd {
public:
    CWindowWnd() = default;
    virtual ~CWindowWnd();
    CWindowWnd(const CWindowWnd&) = delete;
    CWindowWnd& operator=(const CWindowWnd&) = delete;

    virtual const wchar_t* GetWindowClassName() const = 0;
    // A system or program class to copy; null: a class of its own.
    virtual const wchar_t* GetSuperClassName() const;
    virtual UINT GetClassStyle() const;
    // Default: the previous window procedure while the window exists, else 0.
    virtual LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual void OnFinalMessage(HWND wnd);

    // Registers the class (an existing one counts) and creates the window with
    // the resource module; null on failure.
    HWND Create(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle, int x, int y, int width, int height,
                HMENU menu = nullptr);
    HWND Create(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle, const RECT& rect, HMENU menu = nullptr);
    // Takes over an existing window's messages until Unsubclass or its end.
    HWND Subclass(HWND wnd);
    void Unsubclass();

    HWND GetHWND() const { return hostWindow_; }
    operator HWND() const { return hostWindow_; }
    LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

protected:
    static LRESULT CALLBACK WindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND hostWindow_ = nullptr;
    WNDPROC previousWindowProcedure_ = ::DefWindowProcW;
    bool subclassed_ = false;

private:
    bool RegisterWindowClass();
    bool RegisterSuperclass();
    // What both procedures do once they know the object.
    static LRESULT Route(CWindowWnd* self, HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, bool inProperty);
};
