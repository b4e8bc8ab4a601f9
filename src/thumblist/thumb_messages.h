// Messages a thumbnail list sends or posts to its parent window. wParam is always
// the entry's tag (0 for "no entry").
#pragma once
#include <windows.h>

constexpr UINT WM_THUMB_CLICK = WM_USER + 30;    // posted; lParam = entry position
constexpr UINT WM_THUMB_DRAG = WM_USER + 31;     // sent; lParam = -1
constexpr UINT WM_THUMB_HOVER = WM_USER + 32;    // posted for an entry, sent as (0, 0) to hide
constexpr UINT WM_THUMB_ACTION = WM_USER + 33;   // posted; lParam = 0
constexpr UINT WM_THUMB_REHOVER = WM_USER + 34;  // internal: re-run hover after wheel scrolling
constexpr UINT WM_THUMB_MENU = WM_USER + 35;     // posted; lParam = entry position
