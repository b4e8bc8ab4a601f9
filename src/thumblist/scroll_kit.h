// A small scroll-bar kit: it takes over a window's vertical scroll bar, keeps its
// range, page and position, turns arrow, track and thumb input into WM_VSCROLL
// requests, and draws nothing itself: every part is handed to the owner through
// a custom-draw notification (WM_NOTIFY with code kCustomDrawCode).
#pragma once
// clang-format off
#include <windows.h>
#include <commctrl.h>  // custom-draw stages, states and answers
// clang-format on

namespace scrollkit {

// WM_NOTIFY code of the part-drawing notification.
constexpr UINT kCustomDrawCode = static_cast<UINT>(-4095);

// Attach flags: who receives the custom-draw notifications.
constexpr int kNotifyParent = 0;
constexpr int kNotifySelf = 1;

// The one bar style this kit supports: parts are drawn by the owner.
constexpr int kStyleCustomDraw = 2;

// Payload of the custom-draw notification. Stages, part states and answers are the
// Win32 custom-draw values (CDDS_*, CDIS_*, CDRF_*); part codes are the scroll
// request codes of the part (SB_LINEUP ... SB_THUMBTRACK); the rectangle is in the
// coordinates of `dc`.
struct CustomDraw {
    NMHDR header;
    DWORD drawStage;
    HDC dc;
    RECT part;
    UINT partCode;
    UINT partState;
    int bar;
};

// Subclasses `wnd`. A window WS_VSCROLL style is dropped: from now on the kit owns
// the non-client band on the right. Detaching happens when the window is destroyed.
bool Attach(HWND wnd, int flags);
bool IsAttached(HWND wnd);

// Bar settings; only SB_VERT is supported, other bars answer false.
bool SetBarStyle(HWND wnd, int bar, int style);
bool SetArrowLength(HWND wnd, int bar, int length);
bool SetBarWidth(HWND wnd, int bar, int width);
bool SetMinThumbSize(HWND wnd, int bar, int size);
bool ShowBar(HWND wnd, int bar, bool show);
// ESB_ENABLE_BOTH, ESB_DISABLE_UP, ESB_DISABLE_DOWN or ESB_DISABLE_BOTH.
bool EnableArrows(HWND wnd, int bar, UINT arrows);

// Same contracts as the Win32 functions of the same names.
int SetScrollInfo(HWND wnd, int bar, const SCROLLINFO& info, bool redraw);
bool GetScrollInfo(HWND wnd, int bar, SCROLLINFO* info);
int SetScrollPos(HWND wnd, int bar, int pos, bool redraw);
int GetScrollPos(HWND wnd, int bar);

// The bar's rectangle in window coordinates (empty when hidden or not attached).
RECT BarRect(HWND wnd);

}  // namespace scrollkit
