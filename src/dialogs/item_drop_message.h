// The message the drag ghost sends its parent (the main window) on release.
#pragma once
#include <windows.h>

// Sent: wParam = item id, lParam = screen point of the release, x in the low and
// y in the high 16 bits, each cut to 16 bits (read them back as signed 16-bit).
constexpr UINT WM_ITEM_DROP = WM_USER + 1;
