/*
 * Splits a vertical bar's rectangle into arrows, track pieces and thumb, and converts between
 * scroll positions and pixel offsets. LayoutBar builds the rectangles from the range, page and a
 * thumb position; HitPart and PositionForThumbTop then read that layout for a point or a dragged
 * thumb. Nothing is stored between calls, so a layout must be rebuilt when the bar, the values or
 * the thumb position change.
 */
#include "thumblist/scroll_kit_geometry.h"

#include <algorithm>

namespace scrollkit {

namespace {

int RangeSize(const ScrollValues& v) {
    return v.max - v.min + 1;
}

// Right and bottom edges are exclusive, so a pixel shared by two adjoining bands belongs to the
// lower one only.
bool Contains(const RECT& r, POINT pt) {
    return pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom;
}

RECT Band(const RECT& bar, int top, int bottom) {
    return RECT{bar.left, top, bar.right, bottom};
}

}  // namespace

bool IsScrollable(const ScrollValues& v) {
    if (v.max <= v.min) return false;
    return v.page == 0 || v.page < RangeSize(v);
}

// A page of 0 counts as 1. With range 0..99, page 10 stops at 90 and page 0 at 99. The result
// never drops below min, which ClampPosition needs for a valid std::clamp interval.
int MaxPosition(const ScrollValues& v) {
    const int pageSpan = std::max(v.page, 1);
    return std::max(v.min, v.max - pageSpan + 1);
}

int ClampPosition(const ScrollValues& v, int pos) {
    return std::clamp(pos, v.min, MaxPosition(v));
}

BarLayout LayoutBar(const RECT& bar, int arrowLength, int minThumb, const ScrollValues& values, int thumbPos) {
    BarLayout layout;
    layout.bar = bar;
    const int height = bar.bottom - bar.top;
    // Arrows share a bar too short for both at full length.
    const int arrow = std::max(0, std::min(arrowLength, height / 2));
    layout.upArrow = Band(bar, bar.top, bar.top + arrow);
    layout.downArrow = Band(bar, bar.bottom - arrow, bar.bottom);
    layout.trackTop = bar.top + arrow;
    layout.trackLength = std::max(0, height - 2 * arrow);
    const int trackBottom = layout.trackTop + layout.trackLength;

    int thumbLength = 0;
    if (IsScrollable(values)) {
        thumbLength =
            values.page > 0
                ? static_cast<int>(static_cast<long long>(layout.trackLength) * values.page / RangeSize(values))
                : arrowLength;
        thumbLength = std::max(thumbLength, minThumb);
    }
    if (thumbLength <= 0 || thumbLength > layout.trackLength) {
        // Nothing to move, or no room for a thumb: the whole track is one part.
        layout.trackAbove = Band(bar, layout.trackTop, trackBottom);
        // An empty band never matches in HitPart, so a click anywhere on a track without a thumb
        // reports SB_PAGEUP.
        layout.trackBelow = Band(bar, trackBottom, trackBottom);
        return layout;
    }

    // With a 200-pixel track, range 0..99 and page 10, the thumb is 20 long, leaving span 180 and
    // travel 90; position 45 is drawn at offset 90.
    const int span = layout.trackLength - thumbLength;
    const int travel = MaxPosition(values) - values.min;
    const int offset =
        travel > 0
            ? static_cast<int>(static_cast<long long>(span) * (ClampPosition(values, thumbPos) - values.min) / travel)
            : 0;
    layout.hasThumb = true;
    layout.thumbLength = thumbLength;
    layout.thumb = Band(bar, layout.trackTop + offset, layout.trackTop + offset + thumbLength);
    layout.trackAbove = Band(bar, layout.trackTop, layout.thumb.top);
    layout.trackBelow = Band(bar, layout.thumb.bottom, trackBottom);
    return layout;
}

int HitPart(const BarLayout& layout, POINT pt) {
    if (!Contains(layout.bar, pt)) return kNoPart;
    if (Contains(layout.upArrow, pt)) return SB_LINEUP;
    if (Contains(layout.downArrow, pt)) return SB_LINEDOWN;
    if (layout.hasThumb && Contains(layout.thumb, pt)) return SB_THUMBTRACK;
    if (Contains(layout.trackAbove, pt)) return SB_PAGEUP;
    if (Contains(layout.trackBelow, pt)) return SB_PAGEDOWN;
    return kNoPart;
}

int PositionForThumbTop(const BarLayout& layout, const ScrollValues& values, int thumbTop) {
    const int span = layout.trackLength - layout.thumbLength;
    if (!layout.hasThumb || span <= 0) return values.pos;
    const int offset = std::clamp(thumbTop - layout.trackTop, 0, span);
    // With span 100 and travel 300, offset 34 gives (10200 + 99) / 100 = 102, which LayoutBar
    // draws at 34 again.
    const long long travel = MaxPosition(values) - values.min;
    // The first position drawn at this offset (drawing rounds down), so the thumb
    // stays exactly where the pointer put it.
    const int pos = values.min + static_cast<int>((offset * travel + span - 1) / span);
    return ClampPosition(values, pos);
}

}  // namespace scrollkit
