// The outlines of skinned windows: a polygon built from four corner point
// lists, and the corner cut of the main window.
#pragma once
#include <windows.h>

#include <vector>

struct CornerLists {
    std::vector<POINT> topLeft;
    std::vector<POINT> topRight;     // x relative to the right edge
    std::vector<POINT> bottomRight;  // x relative to the right edge, y to the bottom edge
    std::vector<POINT> bottomLeft;   // y relative to the bottom edge
};

// The corner lists that cut `size` pixels off each corner.
CornerLists CornerCutLists(int size);

// The polygon of the four lists placed on a client rectangle (right edge R,
// bottom edge B): top-left unchanged, top-right + (R, 0), bottom-right
// + (R, B), bottom-left + (0, B).
std::vector<POINT> ShapePolygon(const RECT& client, const CornerLists& corners);
