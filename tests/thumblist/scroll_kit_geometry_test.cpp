// Layout arithmetic of the scroll-bar kit: arrows, track, thumb size and place, and
// the position a dragged thumb stands for.
#include "thumblist/scroll_kit_geometry.h"

#include <gtest/gtest.h>

namespace scrollkit {
namespace {

// Feeds fixed bars and scroll values through LayoutBar and compares the rectangles with numbers
// worked out by hand. A finished layout is then the input of HitPart, which turns a point into a
// scroll code, and of PositionForThumbTop, which turns the top edge of a thumb back into a
// position. The expected numbers rest on a pair of roundings, down when a thumb is placed and up
// when a drag is read back, and the two must change together.
const RECT kBar{100, 0, 117, 130};  // 17 wide, 130 tall
constexpr int kArrow = 18;

TEST(ScrollKitGeometry, ThumbSizeAndPlaceFollowPageAndPosition) {
    struct Case {
        ScrollValues values;
        bool hasThumb;
        // An absolute y, so the arrow is included. The 60 pixel thumb leaves 94 - 60 = 34 pixels
        // for 71 steps, rounded down: position 35 gives 18 + 35 * 34 / 71 = 34.
        int thumbTop;
        int thumbLength;
    } const cases[] = {
        // Track 94 long; the page is 130 of 201 units: thumb 60, travel 0..71.
        {{0, 200, 130, 0}, true, 18, 60},      {{0, 200, 130, 71}, true, 52, 60},
        {{0, 200, 130, 35}, true, 34, 60},     {{0, 200, 130, 500}, true, 52, 60},  // beyond the end: drawn at the end
        {{0, 100000, 10, 0}, true, 18, 5},                                          // tiny page: the minimum thumb
        {{0, 0, 130, 0}, false, 0, 0},                                              // nothing to scroll
        {{0, 120, 130, 0}, false, 0, 0},                                            // page larger than the range
        {{0, 200, 0, 100}, true, 18 + 38, 18},                                      // no page: an arrow-long thumb
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.values.max << "/" << c.values.page << "/" << c.values.pos);
        // The position to draw is an argument of its own, beside the one inside the values, so a
        // thumb can be laid out somewhere other than the stored position.
        const BarLayout layout = LayoutBar(kBar, kArrow, 5, c.values, c.values.pos);
        EXPECT_EQ(layout.upArrow.top, 0);
        EXPECT_EQ(layout.upArrow.bottom, 18);
        EXPECT_EQ(layout.downArrow.top, 112);
        EXPECT_EQ(layout.trackLength, 94);
        ASSERT_EQ(layout.hasThumb, c.hasThumb);
        if (!c.hasThumb) {
            EXPECT_EQ(layout.trackAbove.top, 18) << "the whole track is one part";
            EXPECT_EQ(layout.trackAbove.bottom, 112);
            continue;
        }
        EXPECT_EQ(layout.thumb.top, c.thumbTop);
        EXPECT_EQ(layout.thumb.bottom - layout.thumb.top, c.thumbLength);
        // The thumb must touch both track parts, or a point between them would belong to no part.
        EXPECT_EQ(layout.trackAbove.bottom, layout.thumb.top);
        EXPECT_EQ(layout.trackBelow.top, layout.thumb.bottom);
        EXPECT_EQ(layout.thumb.left, kBar.left);
        EXPECT_EQ(layout.thumb.right, kBar.right);
    }
}

TEST(ScrollKitGeometry, AShortBarSharesItsHeightBetweenTheArrows) {
    // Two arrows of 18 need 36 pixels and the bar has 20, so each gets half and no track is left
    // for a thumb.
    const BarLayout layout = LayoutBar(RECT{0, 0, 17, 20}, kArrow, 2, ScrollValues{0, 200, 10, 0}, 0);
    EXPECT_EQ(layout.upArrow.bottom, 10);
    EXPECT_EQ(layout.downArrow.top, 10);
    EXPECT_EQ(layout.trackLength, 0);
    EXPECT_FALSE(layout.hasThumb);
}

TEST(ScrollKitGeometry, HitPartNamesThePartUnderAPoint) {
    const BarLayout layout = LayoutBar(kBar, kArrow, 5, ScrollValues{0, 200, 130, 35}, 35);  // thumb 34..94
    struct Case {
        POINT pt;
        // Left and top edges belong to a part, right and bottom edges do not: y 93 is still the
        // thumb and y 94 is the track below it, while x 117 is already outside.
        int part;
    } const cases[] = {
        {{105, 0}, SB_LINEUP},      {{105, 17}, SB_LINEUP},     {{105, 18}, SB_PAGEUP},   {{105, 33}, SB_PAGEUP},
        {{105, 34}, SB_THUMBTRACK}, {{116, 93}, SB_THUMBTRACK}, {{105, 94}, SB_PAGEDOWN}, {{105, 112}, SB_LINEDOWN},
        {{105, 129}, SB_LINEDOWN},  {{99, 50}, kNoPart},        {{117, 50}, kNoPart},     {{105, 130}, kNoPart},
    };
    for (const Case& c : cases) EXPECT_EQ(HitPart(layout, c.pt), c.part) << c.pt.x << "," << c.pt.y;
}

TEST(ScrollKitGeometry, ADraggedThumbMapsBackToPositionsWithinTheRange) {
    const ScrollValues values{0, 200, 130, 0};
    const BarLayout layout = LayoutBar(kBar, kArrow, 5, values, 0);  // span 34, travel 71
    struct Case {
        // The offset into the track is scaled by 71 / 34 and rounded up: top 19 is 1 pixel in,
        // 2.09 becomes 3. Tops outside 18..52 are clamped first.
        int thumbTop;
        int pos;
    } const cases[] = {{18, 0}, {0, 0}, {52, 71}, {90, 71}, {35, 36}, {19, 3}};
    for (const Case& c : cases) EXPECT_EQ(PositionForThumbTop(layout, values, c.thumbTop), c.pos) << c.thumbTop;
    // Wherever the pointer puts the thumb, it is drawn right there.
    for (int top = 18; top <= 52; ++top) {
        // Rounding up is what makes this round trip exact. Position 2 would be drawn at 2 * 34 /
        // 71 = 0 pixels, one short of the pointer, while 3 gives 1.
        const int pos = PositionForThumbTop(layout, values, top);
        EXPECT_EQ(LayoutBar(kBar, kArrow, 5, values, pos).thumb.top, top) << top;
    }
}

TEST(ScrollKitGeometry, PositionsClampToTheReachableRange) {
    const ScrollValues values{10, 200, 50, 0};
    EXPECT_TRUE(IsScrollable(values));
    // 200 - 50 + 1 = 151: the last position at which a full page still fits, both ends of the
    // range being inclusive.
    EXPECT_EQ(MaxPosition(values), 151);
    EXPECT_EQ(ClampPosition(values, 0), 10);
    EXPECT_EQ(ClampPosition(values, 999), 151);
    // The range 0..50 holds 51 units. A page of 51 shows them all, and a page of 50 leaves one
    // step.
    EXPECT_FALSE(IsScrollable(ScrollValues{0, 50, 51, 0}));
    EXPECT_TRUE(IsScrollable(ScrollValues{0, 50, 50, 0}));
}

}  // namespace
}  // namespace scrollkit
