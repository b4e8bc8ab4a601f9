// Constant-alpha translucency for the small popups (drag ghost, item tooltip).
#pragma once
#include <windows.h>

inline void MakeLayered(HWND wnd, BYTE alpha) {
    const LONG_PTR exStyle = ::GetWindowLongPtrW(wnd, GWL_EXSTYLE);
    ::SetWindowLongPtrW(wnd, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    ::SetLayeredWindowAttributes(wnd, 0, alpha, LWA_ALPHA);
}
