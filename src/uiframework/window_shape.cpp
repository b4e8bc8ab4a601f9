/*
 * Builds a window outline by moving four corner point lists to their corners and joining them
 * clockwise from the top left.
 */
#include "uiframework/window_shape.h"

// With a = 3 on a 100 by 50 client, the right side runs from (100, 3) to (100, 46): the bottom
// cuts are one pixel longer.
CornerLists CornerCutLists(int a) {
    CornerLists lists;
    lists.topLeft = {{0, a}, {a, 0}};
    lists.topRight = {{-a, 0}, {0, a}};
    lists.bottomRight = {{0, -a - 1}, {-a - 1, 0}};
    lists.bottomLeft = {{a + 1, 0}, {0, -a - 1}};
    return lists;
}

std::vector<POINT> ShapePolygon(const RECT& client, const CornerLists& corners) {
    std::vector<POINT> polygon;
    const auto append = [&polygon](const std::vector<POINT>& points, LONG dx, LONG dy) {
        for (const POINT& pt : points) polygon.push_back(POINT{pt.x + dx, pt.y + dy});
    };
    append(corners.topLeft, 0, 0);
    append(corners.topRight, client.right, 0);
    append(corners.bottomRight, client.right, client.bottom);
    append(corners.bottomLeft, 0, client.bottom);
    return polygon;
}
