// The markup text routine drawing into off-screen bitmaps with the framework's
// real fonts. Most checks draw the same picture a second way, with plain
// TextOutW calls at the positions the layout must have chosen, and compare
// the two bitmaps pixel for pixel.
#include "uiframework/markup_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "uiframework/framework_state.h"
#include "uiframework/gdi_object_count.h"
#include "uiframework/offscreen_canvas.h"
#include "uiframework/ui_events.h"
#include "uiframework/ui_test_host.h"

using test_support::OffscreenCanvas;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBase = RGB(0, 128, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Measures on a one-pixel canvas, since a text extent depends on the font selected into the DC and
// not on the bitmap's size. The select object is destroyed before the canvas, while the DC still
// exists.
int TextWidth(int font, const std::wstring& text) {
    OffscreenCanvas scratch(1, 1);
    platform::ScopedSelect select(scratch.Dc(), FrameworkState::Get().GetFont(font));
    SIZE size{};
    ::GetTextExtentPoint32W(scratch.Dc(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

TEXTMETRICW Metrics(int font) {
    OffscreenCanvas scratch(1, 1);
    return FrameworkState::Get().GetTextMetrics(font, scratch.Dc());
}

int LineHeight() {
    const TEXTMETRICW tm = Metrics(1);
    return tm.tmHeight + tm.tmExternalLeading;
}

// The reference drawing. Transparent mode keeps a run's cell from painting over its neighbour, and
// with the DC's default alignment (x, y) is the top left corner of the text.
void TextAt(OffscreenCanvas& canvas, int font, int x, int y, const std::wstring& text, COLORREF color) {
    platform::ScopedSelect select(canvas.Dc(), FrameworkState::Get().GetFont(font));
    ::SetBkMode(canvas.Dc(), TRANSPARENT);
    ::SetTextColor(canvas.Dc(), color);
    ::TextOutW(canvas.Dc(), x, y, text.c_str(), static_cast<int>(text.size()));
}

// Takes the rectangle by value, so any change DrawMarkupText makes to it is lost here. Tests that
// check the resulting rectangle call the routine directly with their own RECT.
void Draw(OffscreenCanvas& canvas, RECT rect, const wchar_t* text, UINT flags = 0, RECT* links = nullptr,
          int* linkCount = nullptr, CUIPaintManager* manager = nullptr) {
    DrawMarkupText(canvas.Dc(), manager, rect, text, kBase, NoColor, links, linkCount, flags);
}

struct Piece {
    int font;
    std::wstring text;
    COLORREF color;
};

struct PieceCase {
    const char* name;
    const wchar_t* markup;
    std::vector<Piece> pieces;  // drawn left to right on one line
};

class MarkupText : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test_support::UseTestResources(); }
};

TEST_F(MarkupText, TagsDrawLikePlainTextInTheirFontAndColour) {
    // The base colour is green, so the red z in the second case shows that closing bold gives back
    // font 1 but leaves the colour changed inside it. The placeholder cases depend on the test
    // resources, where string 12 must exist and 999 must not.
    const std::vector<PieceCase> cases = {
        {"colour, then the base colour again",
         L"<c #99b9cc>ab</c>cd",
         {{1, L"ab", RGB(0x99, 0xB9, 0xCC)}, {1, L"cd", kBase}}},
        {"bold keeps a colour set inside it",
         L"<b>x<c #ff0000>y</b>z",
         {{2, L"x", kBase}, {2, L"y", kRed}, {1, L"z", kRed}}},
        {"font 10 after bold, then font 1",
         L"<b>A</b><f 10>B</f>C",
         {{2, L"A", kBase}, {10, L"B", kBase}, {1, L"C", kBase}}},
        {"a < that starts no tag is text", L"a<br>b", {{1, L"a", kBase}, {1, L"<br>b", kBase}}},
        {"a lone < is text", L"x < y", {{1, L"x ", kBase}, {1, L"< y", kBase}}},
        {"a string placeholder", L"%{12}!", {{1, L"Twelve!", kBase}}},
        {"a missing string leaves nothing", L"[%{999}]", {{1, L"[]", kBase}}},
        {"the ampersand is hidden", L"S&ave", {{1, L"S", kBase}, {1, L"ave", kBase}}},
        {"with the picture tag's blank of 18", L"a<i>b", {{1, L"a", kBase}, {1, L"", kBase}, {1, L"b", kBase}}},
    };
    for (const PieceCase& c : cases) {
        SCOPED_TRACE(c.name);
        OffscreenCanvas drawn(320, 40, kWhite);
        Draw(drawn, RECT{0, 0, 320, 40}, c.markup);
        OffscreenCanvas expected(320, 40, kWhite);
        int x = 0;
        for (const Piece& piece : c.pieces) {
            TextAt(expected, piece.font, x, 0, piece.text, piece.color);
            // In the picture tag case x goes from 0 to the width of a, then 18 further, and b is
            // drawn there. Widths are added run by run because the font can change between runs.
            x += piece.text.empty() ? 18 : TextWidth(piece.font, piece.text);
        }
        EXPECT_EQ(drawn.DifferencesFrom(expected), 0);
        const RECT ink = drawn.BoundsNot(kWhite);
        EXPECT_FALSE(::IsRectEmpty(&ink)) << "something was drawn";
    }
}

TEST_F(MarkupText, LongLinesBreakAtTheLastBlankWithWordBreakElseAtTheCharacter) {
    // Exactly wide enough for the first seven of the nine characters. With DT_WORDBREAK the line
    // goes back to the blank, giving "aaaa " and "bbbb"; without it the line is filled, giving
    // "aaaa bb" and "bb".
    const int width = TextWidth(1, L"aaaa bb");
    const int line = LineHeight();
    struct Case {
        UINT flags;
        const wchar_t* first;
        const wchar_t* second;
    };
    for (const Case& c : {Case{DT_WORDBREAK, L"aaaa ", L"bbbb"}, Case{0, L"aaaa bb", L"bb"}}) {
        SCOPED_TRACE(c.flags);
        OffscreenCanvas drawn(200, 60, kWhite);
        Draw(drawn, RECT{0, 0, width, 60}, L"aaaa bbbb", c.flags);
        OffscreenCanvas expected(200, 60, kWhite);
        TextAt(expected, 1, 0, 0, c.first, kBase);
        TextAt(expected, 1, 0, line, c.second, kBase);
        EXPECT_EQ(drawn.DifferencesFrom(expected), 0);
    }
}

TEST_F(MarkupText, EllipsisReplacesTheLastCharactersAtTheRightEdge) {
    const std::wstring text = L"abcdefghijklmnopqrstuvwxyz";
    const int right = 100;
    // The run grows until it reaches the edge; two more characters go, and one
    // more when it went past the edge.
    size_t reach = 1;
    while (TextWidth(1, text.substr(0, reach)) < right) ++reach;
    // If each letter were 7 pixels wide, reach would stop at 15 (105 pixels, past 100) and 15 - 2
    // - 1 = 12 letters would stay. At 10 pixels, reach is 10 and lands on the edge exactly, so 8
    // stay.
    const size_t kept = reach - 2 - (TextWidth(1, text.substr(0, reach)) > right ? 1 : 0);
    const int height = Metrics(1).tmHeight;

    OffscreenCanvas drawn(200, 30, kWhite);
    Draw(drawn, RECT{0, 0, right, 30}, text.c_str(), DT_SINGLELINE | DT_END_ELLIPSIS);
    OffscreenCanvas expected(200, 30, kWhite);
    ::IntersectClipRect(expected.Dc(), 0, 0, right, 30);
    TextAt(expected, 1, 0, 0, text.substr(0, kept), kBase);
    // The dots start at a fixed 10 pixels from the edge, not where the kept text ends. The clip
    // set above cuts off whatever part of them would pass the edge.
    TextAt(expected, 1, right - 10, 0, L"...", kBase);
    EXPECT_EQ(drawn.DifferencesFrom(expected), 0);
    const RECT ink = drawn.BoundsNot(kWhite);
    EXPECT_LE(ink.right, right) << "clipped to the rectangle";
    EXPECT_LE(ink.bottom, height);
}

TEST_F(MarkupText, MeasuringDrawsNothingAndReturnsTheSize) {
    // A background that is neither the text colour nor the red passed as fill, so a stray pixel of
    // either would show.
    OffscreenCanvas canvas(200, 60, RGB(9, 9, 9));
    RECT rect{0, 0, 9999, 100};
    DrawMarkupText(canvas.Dc(), nullptr, rect, L"<b>Hello</b>world", kBase, kRed, nullptr, nullptr, DT_CALCRECT);
    const RECT ink = canvas.BoundsNot(RGB(9, 9, 9));
    EXPECT_TRUE(::IsRectEmpty(&ink)) << "not even the background";
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, TextWidth(2, L"Hello") + TextWidth(1, L"world"));
    EXPECT_EQ(rect.bottom, LineHeight());

    // A narrow rectangle keeps its width and grows to the lines' height.
    RECT narrow{10, 5, 10 + TextWidth(1, L"aaaa bb"), 100};
    DrawMarkupText(canvas.Dc(), nullptr, narrow, L"aaaa bbbb", kBase, NoColor, nullptr, nullptr,
                   DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(narrow.right, 10 + TextWidth(1, L"aaaa bb"));
    EXPECT_EQ(narrow.bottom, 5 + 2 * LineHeight());
}

TEST_F(MarkupText, SingleLineTextIsCentredAndTheRectangleMoves) {
    const int width = TextWidth(1, L"Centre");
    const int height = LineHeight();
    RECT rect{0, 0, 200, 50};
    OffscreenCanvas drawn(200, 50, kWhite);
    Draw(drawn, rect, L"Centre", DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    OffscreenCanvas expected(200, 50, kWhite);
    // Halves are rounded down before subtracting: a text 37 wide starts at 100 - 18 = 82.
    // Computing (200 - 37) / 2 would give 81, and the pictures would be a column apart.
    const int top = 25 - height / 2;
    const int left = 100 - width / 2;
    // Each run is also centred in its line, which here is as high as the run.
    TextAt(expected, 1, left, top + (height - Metrics(1).tmHeight) / 2, L"Centre", kBase);
    EXPECT_EQ(drawn.DifferencesFrom(expected), 0);

    // DT_RIGHT moves the caller's left edge up to the text even when DT_CALCRECT is not given,
    // which is why this call does not go through Draw.
    RECT moved{0, 0, 200, 50};
    OffscreenCanvas scratch(200, 50);
    DrawMarkupText(scratch.Dc(), nullptr, moved, L"Centre", kBase, NoColor, nullptr, nullptr, DT_SINGLELINE | DT_RIGHT);
    EXPECT_EQ(moved.left, 200 - width);
}

TEST_F(MarkupText, LinkRectanglesLieOverTheLinkText) {
    OffscreenCanvas drawn(300, 40, kWhite);
    RECT links[10];
    // On entry the number of rectangles the array can hold, on return the number of links found,
    // here 1.
    int count = 10;
    Draw(drawn, RECT{0, 0, 300, 40}, L"<c #ff0000>go </c><a>link</a><c #ff0000> on</c>", 0, links, &count);
    ASSERT_EQ(count, 1);
    const RECT& link = links[0];
    EXPECT_EQ(link.left, TextWidth(1, L"go "));
    EXPECT_EQ(link.right, link.left + TextWidth(1, L"link"));
    EXPECT_EQ(link.top, 0);
    // The rectangle's height comes from font 5, while its width matches the text measured in font
    // 1.
    const TEXTMETRICW underlined = Metrics(5);
    EXPECT_EQ(link.bottom, underlined.tmHeight + underlined.tmExternalLeading);
    // The link is drawn in the base colour, the rest in red.
    const RECT ink = drawn.BoundsOfColor(kBase);
    EXPECT_GE(ink.left, link.left);
    EXPECT_LE(ink.right, link.right);
    EXPECT_GE(ink.top, link.top);
    EXPECT_LE(ink.bottom, link.bottom);
    EXPECT_LE(ink.left - link.left, 3) << "the text starts where the rectangle does";
    // The array was not initialised above, so these entries are sure to be empty only if the
    // routine clears the ones it does not use.
    for (int i = 1; i < 10; ++i) EXPECT_TRUE(::IsRectEmpty(&links[i])) << i;
}

TEST_F(MarkupText, AWrappedLinkGetsARectanglePerLine) {
    // Ends inside the third word, so word break moves "three" whole to a second line and the one
    // link spans two lines.
    const int width = TextWidth(1, L"one two th");
    OffscreenCanvas drawn(200, 60, kWhite);
    RECT links[10];
    int count = 10;
    Draw(drawn, RECT{0, 0, width, 60}, L"<a>one two three</a>", DT_WORDBREAK, links, &count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(links[0].top, 0);
    EXPECT_GT(links[1].top, links[0].top);
    EXPECT_EQ(links[1].left, 0);
    // Ink of each line lies inside that line's rectangle.
    for (int i = 0; i < 2; ++i) {
        const RECT band = links[i];
        bool inkInBand = false;
        for (int y = band.top; y < band.bottom; ++y) {
            // Scans the full canvas width, not just the rectangle, so that link ink to the left or
            // right of it is found and fails the check.
            for (int x = 0; x < drawn.Width(); ++x) {
                if (drawn.Pixel(x, y) != kBase) continue;
                inkInBand = true;
                EXPECT_GE(x, band.left) << "line " << i;
                EXPECT_LT(x, band.right) << "line " << i;
            }
        }
        EXPECT_TRUE(inkInBand) << "line " << i;
    }
}

TEST_F(MarkupText, LineGapReplacesTheLeadingAndBoundsFollowTheLastRun) {
    const TEXTMETRICW tm = Metrics(1);
    OffscreenCanvas drawn(200, 80, kWhite);
    RECT rect{0, 10, 200, 80};
    RECT bounds{};
    DrawMarkupTextSpaced(drawn.Dc(), nullptr, rect, L"ab\ncd", kBase, NoColor, nullptr, nullptr, 0, 7, &bounds);
    OffscreenCanvas expected(200, 80, kWhite);
    TextAt(expected, 1, 0, 10, L"ab", kBase);
    TextAt(expected, 1, 0, 10 + tm.tmHeight + 7, L"cd", kBase);
    EXPECT_EQ(drawn.DifferencesFrom(expected), 0);
    EXPECT_EQ(bounds.left, 0);
    EXPECT_EQ(bounds.top, 10);
    EXPECT_EQ(bounds.right, 200);
    // With a tmHeight of 15 the second line starts at 10 + 15 + 7 = 32 and the bounds end at 32 +
    // 15 + 4 = 51. The right side is the rectangle's edge, not the end of the text.
    EXPECT_EQ(bounds.bottom, 10 + tm.tmHeight + 7 + tm.tmHeight + 4);
}

TEST_F(MarkupText, BackgroundAndIndexedColours) {
    OffscreenCanvas drawn(100, 30, kWhite);
    RECT rect{10, 5, 60, 25};
    DrawMarkupTextIndexed(drawn.Dc(), nullptr, rect, L"", 34, 52, nullptr, nullptr, 0);
    EXPECT_EQ(drawn.Pixel(10, 5), RGB(145, 146, 119));
    // The last pixel inside: right and bottom are exclusive, so a rectangle up to 60, 25 ends at
    // 59, 24. The empty text shows that the background is filled even with nothing to write.
    EXPECT_EQ(drawn.Pixel(59, 24), RGB(145, 146, 119));
    EXPECT_EQ(drawn.Pixel(60, 24), kWhite);
    drawn.Clear(kWhite);
    DrawMarkupTextIndexed(drawn.Dc(), nullptr, rect, L"x", 34, kNoColorIndex, nullptr, nullptr, 0);
    EXPECT_EQ(drawn.Pixel(59, 24), kWhite) << "65 is no background";
}

TEST_F(MarkupText, RepeatedDrawingHoldsNoGdiObjects) {
    OffscreenCanvas canvas(300, 60);
    RECT links[10] = {};
    const auto drawAll = [&] {
        // Set again on every round, because the routine overwrites it with the number of links
        // found. Left alone it would offer room for just 1 rectangle in the next round.
        int count = 10;
        Draw(canvas, RECT{0, 0, 300, 60}, L"<b>bold</b> <a>link</a><h>rule<p><c #102030>more</c>", DT_WORDBREAK, links,
             &count);
        Draw(canvas, RECT{0, 0, 300, 60}, L"single line", DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    };
    drawAll();  // fonts and pens are made once, on first use, and kept
    const int before = test_support::CountGdiObjects();
    // Each round draws twice, so one handle lost per drawing would leave 600 extra objects.
    for (int i = 0; i < 300; ++i) drawAll();
    EXPECT_EQ(test_support::CountGdiObjects(), before);
}

}  // namespace
