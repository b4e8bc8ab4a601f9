/*
 * Converts between entry indexes and content pixels with integer arithmetic, keeping no state of
 * its own.
 */
#include "thumblist/thumb_layout.h"

#include <algorithm>

namespace {

// Plain division truncates toward zero; this rounds down, so FloorDiv(-1, 60) is 0 - 1 = -1.
int FloorDiv(int a, int b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
int CeilDiv(int a, int b) {
    return -FloorDiv(-a, b);
}

}  // namespace

RECT ThumbGridLayout::CellFor(int index) const {
    const int column = index % Columns();
    const int row = index / Columns();
    const int left = column * PitchX();
    const int top = row * PitchY();
    return RECT{left, top, left + cellWidth, top + cellHeight};
}

int ThumbGridLayout::ContentHeight(int count) const {
    return CeilDiv(count, Columns()) * PitchY();
}

ThumbRange VisibleRange(const ThumbGridLayout& layout, int top, int bottom, int count) {
    const int pitch = layout.PitchY();
    // Rows of no height cannot be told apart: take every entry.
    if (pitch <= 0) return ThumbRange{0, count};
    const int c = layout.Columns();
    ThumbRange range;
    // With pitch 60 and 3 columns, the band [70, 130) meets rows 1 and 2, giving [3, 9).
    range.first = std::max(0, FloorDiv(top, pitch) * c);
    range.end = std::min(count, std::max(0, CeilDiv(bottom, pitch) * c));
    return range;
}

int ClampScroll(int current, int step, int content, int client) {
    const int wanted = current + step;
    // The outer max decides when the content is shorter than the client: the result is 0.
    return std::max(0, std::min(wanted, content - client));
}
