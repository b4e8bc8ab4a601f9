// Where the item tooltip goes on a 1280 x 1000 work area: below the item when it fits,
// above it near the bottom edge, and pushed back in at the sides.
#include "dialogs/tip_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(TipPlacementTest, TheTooltipStaysOnTheWorkArea) {
    const RECT work{0, 0, 1280, 1000};
    const SIZE tip{251, 180};
    struct Case {
        const char* where;
        RECT anchor;  // the item's left and bottom edges, and its height
        POINT at;
    } cases[] = {
        {"room below", {100, 400, 210, 450}, {100, 400}},
        {"just fits below", {100, 820, 210, 870}, {100, 820}},
        {"near the bottom: above the item", {100, 900, 210, 950}, {100, 670}},
        {"past the right edge", {1200, 400, 1310, 450}, {1029, 400}},
        {"left of the screen", {-30, 400, 80, 450}, {0, 400}},
        {"no room above either", {100, 900, 210, 1750}, {100, 820}},
    };
    for (const Case& c : cases) {
        const POINT at = dialogs::PlaceTip(c.anchor, tip, work);
        EXPECT_EQ(at.x, c.at.x) << c.where;
        EXPECT_EQ(at.y, c.at.y) << c.where;
    }
}

}  // namespace
