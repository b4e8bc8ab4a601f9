// Grid arithmetic of a thumbnail list: where the n-th cell lies, how tall the
// content is, which entries a band of rows holds and how far it can scroll.
#pragma once
#include <windows.h>

struct ThumbGridLayout {
    int cellWidth = 150;
    int cellHeight = 40;
    int gapX = 10;
    int gapY = 20;
    int columns = 3;

    // A column count below one would divide by zero; such a grid has one column.
    int Columns() const { return columns < 1 ? 1 : columns; }
    int PitchX() const { return cellWidth + gapX; }
    int PitchY() const { return cellHeight + gapY; }

    RECT CellFor(int index) const;
    // Whole rows times the row pitch (a trailing gap included); 0 when empty.
    int ContentHeight(int count) const;
    int ContentWidth() const { return Columns() * PitchX() - gapX + 1; }
};

// Entries [first, end) of the rows that meet the content band [top, bottom).
struct ThumbRange {
    int first = 0;
    int end = 0;
};
ThumbRange VisibleRange(const ThumbGridLayout& layout, int top, int bottom, int count);

// New scroll position after moving by `step`: never above `content - client`,
// never below 0.
int ClampScroll(int current, int step, int content, int client);
