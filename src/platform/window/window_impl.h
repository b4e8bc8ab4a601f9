// Base of a window whose messages go to its own object.
//
// One static window procedure serves every window of every derived class: the
// object is handed over at the window's first message (before WM_NCCREATE
// even, so WM_GETMINMAXINFO reaches it) and kept in the window's user data
// (GWLP_USERDATA belongs to this layer). Messages go to ProcessWindowMessage;
// what it leaves unhandled gets DefWindowProc. Nothing thrown by a handler
// crosses back into the system: the message then answers 0. After
// WM_NCDESTROY the object forgets its window and OnFinalMessage runs; it may
// delete the object.
#pragma once
#include <windows.h>

#include "platform/window/message_map.h"

// The class a window implementation registers (once per name, for the program's
// own module). The first registration of a name wins.
struct WindowClassInfo {
    const wchar_t* name = L"RecItemWindow";
    UINT style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    HBRUSH background = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    const wchar_t* cursor = IDC_ARROW;  // a system cursor id
};

class CWindowImpl : public CMessageMap {
public:
    CWindowImpl() = default;
    virtual ~CWindowImpl();
    CWindowImpl(const CWindowImpl&) = delete;
    CWindowImpl& operator=(const CWindowImpl&) = delete;

    // rect null: the system's default position and size. menuOrId is the menu of
    // a top-level window or the control id of a child. createParam reaches
    // WM_CREATE in CREATESTRUCT::lpCreateParams. Returns null on failure.
    HWND Create(HWND parent, const RECT* rect, const wchar_t* windowName, DWORD style, DWORD exStyle = 0,
                UINT_PTR menuOrId = 0, LPVOID createParam = nullptr);
    BOOL DestroyWindow();
    HWND Handle() const { return hwnd_; }

    virtual WNDPROC GetWindowProc();
    // Runs after WM_NCDESTROY, when the object no longer has a window.
    virtual void OnFinalMessage(HWND wnd);

protected:
    virtual WindowClassInfo GetWndClassInfo() const;
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    // The message being handled (null outside a handler).
    const MSG* GetCurrentMessage() const { return currentMsg_; }

    static LRESULT CALLBACK WindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

private:
    LRESULT Dispatch(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
    bool RegisterWindowClass();

    HWND hwnd_ = nullptr;
    const MSG* currentMsg_ = nullptr;
};
