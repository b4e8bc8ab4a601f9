// The messages with which the picture workers tell the main window that the strips
// of their table are in place (all of them, or as many as the window asked for
// before it shows its grids). All carry wParam 0 and lParam 0.
#pragma once
#include <windows.h>

namespace mainwindow {

// Posted by the item worker; it does not wait for the window.
inline constexpr UINT WM_ITEMS_READY = WM_USER + 10;
// Sent by the champion worker, which waits until the window has filled its grid.
inline constexpr UINT WM_HEROES_READY = WM_USER + 21;
// Posted by either worker when strips have arrived after its ready message (a
// worker asked to report before its whole table is done); one at a time in the
// queue, so the window looks at every record still missing its strip.
inline constexpr UINT WM_STRIPS_ARRIVED = WM_USER + 22;

}  // namespace mainwindow
