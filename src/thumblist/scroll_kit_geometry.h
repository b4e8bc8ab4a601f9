// Where the parts of a vertical scroll bar lie, and which position a thumb
// placement stands for. Pure arithmetic, so the kit's input and drawing agree.
#pragma once
#include <windows.h>

namespace scrollkit {

// The range, page and position as the owner gave them (Win32 SCROLLINFO rules:
// the highest reachable position is max - page + 1).
struct ScrollValues {
    int min = 0;
    int max = 0;
    int page = 0;
    int pos = 0;
};

// True when the range holds more than one page, i.e. something can move.
bool IsScrollable(const ScrollValues& values);
// Highest position the thumb can reach.
int MaxPosition(const ScrollValues& values);
int ClampPosition(const ScrollValues& values, int pos);

// Part rectangles of one vertical bar. Part codes are the scroll request codes
// (SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_THUMBTRACK).
struct BarLayout {
    RECT bar{};
    RECT upArrow{};
    RECT downArrow{};
    RECT trackAbove{};  // SB_PAGEUP: track between the up arrow and the thumb
    RECT trackBelow{};  // SB_PAGEDOWN: track between the thumb and the down arrow
    RECT thumb{};
    bool hasThumb = false;
    int trackTop = 0;
    int trackLength = 0;
    int thumbLength = 0;
};

constexpr int kNoPart = -1;

// Lays the bar out for the thumb standing at `thumbPos` (the position, or the
// tracked position while the thumb is dragged).
BarLayout LayoutBar(const RECT& bar, int arrowLength, int minThumb, const ScrollValues& values, int thumbPos);

// The part under a point (bar coordinates), or kNoPart.
int HitPart(const BarLayout& layout, POINT pt);

// The position whose thumb would start at `thumbTop`, clamped to the range.
int PositionForThumbTop(const BarLayout& layout, const ScrollValues& values, int thumbTop);

}  // namespace scrollkit
