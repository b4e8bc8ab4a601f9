// Where the item tooltip goes: below the item it describes when it fits on the work
// area, above the item when it would run off the bottom, and never off either side.
#pragma once
#include <windows.h>

namespace dialogs {

// anchor: the item's rectangle as the caller knows it (its left and bottom edge as the
// top-left corner, its height as the rectangle's height); work: the monitor's work area.
POINT PlaceTip(const RECT& anchor, SIZE tip, const RECT& work);

}  // namespace dialogs
