// Message maps: an object that windows route their messages to.
//
// A window class overrides ProcessWindowMessage, usually through the macros
// below. A handler runs with `handled` preset to TRUE and may clear it to let
// the search go on; the first handler that leaves it TRUE ends the search and
// its return value is the message's result. CHAIN_MSG_MAP hands the message to
// a base class's map at that point, which is how a derived window lets its base
// see messages first:
//
//   BEGIN_MSG_MAP(CMyWindow)
//       CHAIN_MSG_MAP(CBaseWindow)          // the base looks first
//       MESSAGE_HANDLER(WM_TIMER, OnTimer)  // LRESULT OnTimer(UINT, WPARAM, LPARAM, BOOL&)
//       COMMAND_ID_HANDLER(1001, OnOpen)    // LRESULT OnOpen(WORD code, WORD id, HWND, BOOL&)
//   END_MSG_MAP()
//
// Unhandled messages get the window's default processing (DefWindowProc for a
// window, the dialog manager for a dialog).
#pragma once
#include <windows.h>

class CMessageMap {
public:
    // TRUE when the message was handled; result then holds its value.
    virtual BOOL ProcessWindowMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                      DWORD mapId = 0) = 0;

protected:
    ~CMessageMap() = default;
};

#define BEGIN_MSG_MAP(theClass)                                                                     \
public:                                                                                             \
    BOOL ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult, \
                              DWORD dwMsgMapID = 0) override {                                      \
        BOOL bHandled = TRUE;                                                                       \
        (void)hWnd;                                                                                 \
        (void)dwMsgMapID;                                                                           \
        (void)bHandled;

#define MESSAGE_HANDLER(message, handler)                  \
    if (uMsg == (message)) {                               \
        bHandled = TRUE;                                   \
        lResult = handler(uMsg, wParam, lParam, bHandled); \
        if (bHandled) return TRUE;                         \
    }

#define MESSAGE_RANGE_HANDLER(first, last, handler)        \
    if (uMsg >= (first) && uMsg <= (last)) {               \
        bHandled = TRUE;                                   \
        lResult = handler(uMsg, wParam, lParam, bHandled); \
        if (bHandled) return TRUE;                         \
    }

#define COMMAND_ID_HANDLER(id, handler)                                                              \
    if (uMsg == WM_COMMAND && LOWORD(wParam) == (id)) {                                              \
        bHandled = TRUE;                                                                             \
        lResult = handler(HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam), bHandled); \
        if (bHandled) return TRUE;                                                                   \
    }

#define COMMAND_RANGE_HANDLER(first, last, handler)                                                  \
    if (uMsg == WM_COMMAND && LOWORD(wParam) >= (first) && LOWORD(wParam) <= (last)) {               \
        bHandled = TRUE;                                                                             \
        lResult = handler(HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam), bHandled); \
        if (bHandled) return TRUE;                                                                   \
    }

#define CHAIN_MSG_MAP(baseClass) \
    if (baseClass::ProcessWindowMessage(hWnd, uMsg, wParam, lParam, lResult, dwMsgMapID)) return TRUE;

#define END_MSG_MAP() \
    return FALSE;     \
    }
