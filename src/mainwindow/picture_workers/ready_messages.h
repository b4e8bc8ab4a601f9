// The two messages with which the picture workers tell the main window that every
// strip of their table is in place. Both carry wParam 0 and lParam 0.
#pragma once
#include <windows.h>

namespace mainwindow {

// Posted by the item worker; it does not wait for the window.
inline constexpr UINT WM_ITEMS_READY = WM_USER + 10;
// Sent by the champion worker, which waits until the window has filled its grid.
inline constexpr UINT WM_HEROES_READY = WM_USER + 21;

}  // namespace mainwindow
