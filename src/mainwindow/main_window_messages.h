// The window messages the main window answers beyond the system's own. The
// thumbnail lists, the picture workers and the drag ghost define theirs where
// they are sent; these are the ones that arrive from elsewhere.
#pragma once
#include <windows.h>

#include "mainwindow/item_menu_commands.h"

namespace mainwindow {

// From the host client: come to the front and open the champion picked in
// champion select. The host relies on this number.
inline constexpr UINT WM_FOLLOW_CHAMPION = WM_USER + 36;

// A framework edit control lost the keyboard focus; the main window has none of
// its own and only answers it.
inline constexpr UINT WM_EDIT_KILLED_FOCUS = WM_USER + 1100;

}  // namespace mainwindow
