// The markup layout against a surface with made-up fixed-pitch fonts:
// font 1 is 6 pixels a character, 12 high with 1 of leading (lines of 13);
// font 2 is 7 wide; font 5 (links) 13 high with 2 of leading; font 10 is 9
// wide and 16 high. 'W' is twice as wide as other characters.
#include "uiframework/markup_layout.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "uiframework/markup_fake_surface.h"

namespace {

using markup::Rect;
using test_support::DrawnText;
using test_support::FakeSurface;

// Runs the markup layout on small texts and compares the recorded runs, rectangles and links with
// positions worked out by hand from the fake fonts. Lay builds the request, calls LayOut and hands
// back the changed rectangle and the links, while the drawing is read from the surface. Each case
// gets a fresh surface, so recorded calls do not add up between cases. The last two tests use
// random text and check rules that must hold for any input. This base colour differs from black
// and from the table colour, so a wrong fallback shows.
constexpr markup::Color kBase = 0x111111;

// What the layout writes back to its caller. linkCount is the number of links reported, while
// links keeps the size of the array that was passed in.
struct Result {
    Rect rect;
    std::vector<Rect> links;
    int linkCount = 0;
};

// With linkSlots at 0 the request gets no link array at all. When previousLinks is given it
// replaces the whole array, so linkSlots must not exceed its size.
Result Lay(FakeSurface& surface, const std::wstring& text, Rect rect, unsigned flags = 0, int linkSlots = 0,
           const markup::Point* mouse = nullptr, const std::vector<Rect>* previousLinks = nullptr) {
    Result result;
    // A rectangle no layout would produce, so a test expecting zeroes can tell a cleared entry
    // from an untouched one.
    result.links.assign(linkSlots, Rect{-7, -7, -7, -7});
    // Must come before links.data() is taken below, because the assignment may move the storage.
    if (previousLinks) result.links = *previousLinks;
    // Goes in as the number of slots and comes out as the number of links.
    result.linkCount = linkSlots;
    markup::Request request;
    request.text = text.c_str();
    request.length = text.size();
    request.textColor = kBase;
    request.flags = flags;
    if (linkSlots > 0) {
        request.links = result.links.data();
        request.linkCount = &result.linkCount;
    }
    if (mouse) {
        request.hasMouse = true;
        request.mouse = *mouse;
    }
    markup::LayOut(surface, rect, request);
    // LayOut changes the rectangle it is given; rect is a by-value parameter here, so the caller's
    // own copy stays as it was.
    result.rect = rect;
    return result;
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

struct ExpectedRun {
    const wchar_t* text;
    int x;
    markup::Color color;
    int font;
};

struct TagCase {
    const char* name;
    const wchar_t* text;
    std::vector<ExpectedRun> runs;
};

TEST(MarkupLayout, TagsSwitchFontsAndColoursAndClosingTagsReturnToTheBase) {
    // Colours are written red first but stored with red in the lowest byte, so #99b9cc becomes
    // 0xCCB999. The x values add up the widths before a run: in the second row "x" takes 7 in font
    // 2 and "yy" takes 18 in font 10, which puts "z" at 25.
    const std::vector<TagCase> cases = {
        {"colour tag, then base colour", L"<c #99b9cc>abc</c>de", {{L"abc", 0, 0xCCB999, 1}, {L"de", 18, kBase, 1}}},
        {"font 10 after bold returns to font 1",
         L"<b>x</b><f 10>yy</f>z",
         {{L"x", 0, kBase, 2}, {L"yy", 7, kBase, 10}, {L"z", 25, kBase, 1}}},
        {"colour survives the bold closing tag",
         L"<b>a<c #ff0000>b</b>c",
         {{L"a", 0, kBase, 2}, {L"b", 7, 0x0000FF, 2}, {L"c", 14, 0x0000FF, 1}}},
        {"no nesting: closing returns to the base, not the previous",
         L"<c #0000ff>a<c #00ff00>b</c>c",
         {{L"a", 0, 0xFF0000, 1}, {L"b", 6, 0x00FF00, 1}, {L"c", 12, kBase, 1}}},
        {"colour from the table", L"<c 7>q", {{L"q", 0, 0x123456, 1}}},
        {"colour without argument is black", L"<c>q", {{L"q", 0, 0, 1}}},
        {"letter followed by a letter is no tag", L"<br>x", {{L"<br>x", 0, kBase, 1}}},
        {"a lone < is text", L"a<", {{L"a", 0, kBase, 1}, {L"<", 6, kBase, 1}}},
        {"< ends a run and starts the next", L"a<zz>b", {{L"a", 0, kBase, 1}, {L"<zz>b", 6, kBase, 1}}},
        {"unknown tags are skipped", L"a<q>b</q>c", {{L"a", 0, kBase, 1}, {L"b", 6, kBase, 1}, {L"c", 12, kBase, 1}}},
        {"a tag without > runs to the end", L"a<c #00ff00 b", {{L"a", 0, kBase, 1}}},
        {"font outside the table keeps the font", L"<f 11>a", {{L"a", 0, kBase, 1}}},
        {"link text is drawn in the base colour",
         L"<c #0000ff>a<a>b</a>",
         {{L"a", 0, 0xFF0000, 1}, {L"b", 6, kBase, 1}}},
        {"unregistered picture leaves an advance of 18", L"a<i>b", {{L"a", 0, kBase, 1}, {L"b", 24, kBase, 1}}},
        {"indent moves x", L"<x 20>ab", {{L"ab", 20, kBase, 1}}},
        {"a carriage return draws nothing and takes no room", L"ab\rc", {{L"ab", 0, kBase, 1}, {L"c", 12, kBase, 1}}},
        {"\\r\\n ends the line like \\n", L"ab\r\ncd", {{L"ab", 0, kBase, 1}, {L"cd", 0, kBase, 1}}},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSurface surface;
        // 300 pixels hold every text in the table, so a new run comes from a tag, a '<' or a
        // control character and not from wrapping.
        Lay(surface, c.text, Rect{0, 0, 300, 100});
        const std::vector<DrawnText> drawn = surface.Visible();
        // Fatal, because the loop below uses the same index for both vectors.
        ASSERT_EQ(drawn.size(), c.runs.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].text, c.runs[i].text) << i;
            EXPECT_EQ(drawn[i].x, c.runs[i].x) << i;
            EXPECT_EQ(drawn[i].color, c.runs[i].color) << i;
            EXPECT_EQ(drawn[i].font, c.runs[i].font) << i;
        }
    }
}

struct BreakCase {
    const char* name;
    const wchar_t* text;
    int right;
    unsigned flags;
    std::vector<std::pair<std::wstring, int>> lines;  // visible text and its y, in order
};

// With 6 pixels a character, 10 characters fill 60 exactly and 9 take 54 of 57. A word break goes
// back to the last blank, and without one it falls back to the character. Each line takes at least
// one character even if that is too wide, as otherwise "WW" in 5 pixels would never advance.
TEST(MarkupLayout, LongRunsBreakAtTheLastBlankOrAtTheCharacter) {
    const std::vector<BreakCase> cases = {
        // "aaa bbb cc" is 60 wide: it reaches the edge, so the run is cut back.
        {"word break, exact fit", L"aaa bbb ccc", 60, markup::kWordBreak, {{L"aaa bbb ", 0}, {L"ccc", 13}}},
        {"word break drops the blank when the run passed the edge",
         L"aaa bbb ccc",
         57,
         markup::kWordBreak,
         {{L"aaa bbb", 0}, {L"ccc", 13}}},
        {"character break, exact fit", L"aaa bbb ccc", 60, 0, {{L"aaa bbb cc", 0}, {L"c", 13}}},
        {"character break", L"aaa bbb ccc", 57, 0, {{L"aaa bbb c", 0}, {L"cc", 13}}},
        {"word break without a blank cuts at the character",
         L"abcdefghijkl",
         57,
         markup::kWordBreak,
         {{L"abcdefghi", 0}, {L"jkl", 13}}},
        {"a line feed ends the line", L"ab\ncd", 300, 0, {{L"ab", 0}, {L"cd", 13}}},
        {"blanks after a break are skipped", L"ab\n   cd", 300, 0, {{L"ab", 0}, {L"cd", 13}}},
        {"single line stops at the line feed", L"ab\ncd", 300, markup::kSingleLine, {{L"ab", 0}}},
        {"a character wider than the line still takes a line", L"WW", 5, 0, {{L"W", 0}, {L"W", 13}}},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSurface surface;
        Lay(surface, c.text, Rect{0, 0, c.right, 200}, c.flags);
        const std::vector<DrawnText> drawn = surface.Visible();
        ASSERT_EQ(drawn.size(), c.lines.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].text, c.lines[i].first) << i;
            EXPECT_EQ(drawn[i].y, c.lines[i].second) << i;
            // Lines start at the left edge even where the source has blanks after the break.
            EXPECT_EQ(drawn[i].x, 0) << i;
        }
    }
}

// The dots form a run of their own, so a shortened text is drawn as two runs and a text that fits
// as one.
TEST(MarkupLayout, EllipsisReplacesTheLastCharactersAtTheRightEdge) {
    struct Case {
        int right;
        const wchar_t* shown;
    };
    // 10 characters reach 60: two further characters go; past the edge one more.
    for (const Case& c : {Case{60, L"abcdefgh"}, Case{57, L"abcdefg"}}) {
        SCOPED_TRACE(c.right);
        FakeSurface surface;
        Lay(surface, L"abcdefghijklmno", Rect{0, 0, c.right, 13}, markup::kSingleLine | markup::kEndEllipsis);
        const std::vector<DrawnText> drawn = surface.Visible();
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0].text, c.shown);
        EXPECT_EQ(drawn[0].x, 0);
        EXPECT_EQ(drawn[1].text, L"...");
        // The dots are placed from the right edge and not after the text: at 60 they start at 50
        // while the text ends at 48, and at 57 they start at 47 while it ends at 42.
        EXPECT_EQ(drawn[1].x, c.right - 10);
    }
    // A text that fits gets no dots.
    FakeSurface surface;
    // Three characters need 18 of the 60 pixels.
    Lay(surface, L"abc", Rect{0, 0, 60, 13}, markup::kSingleLine | markup::kEndEllipsis);
    ASSERT_EQ(surface.Visible().size(), 1u);
}

TEST(MarkupLayout, MeasuringDrawsNothingAndReturnsTheSize) {
    struct Case {
        const char* name;
        const wchar_t* text;
        Rect rect;
        unsigned flags;
        Rect expected;
    };
    // Widths add up by font: "ab" in font 1 and "cd" in bold give 12 + 14 = 26. The paragraph row
    // is two lines of 13 plus 5, which makes 31. In the narrow row two lines of 13 below top 10
    // end at 36, and the right edge stays at 41.
    const std::vector<Case> cases = {
        {"natural width", L"ab<b>cd</b>", {0, 0, 9999, 100}, 0, {0, 0, 26, 13}},
        {"last line's width and all lines' height", L"abc\nd", {0, 0, 9999, 100}, 0, {0, 0, 6, 26}},
        {"carriage returns are not measured", L"abc\r\nde\r", {0, 0, 9999, 100}, 0, {0, 0, 12, 26}},
        {"bigger font raises the line", L"a<f 10>b</f>", {0, 0, 9999, 100}, 0, {0, 0, 15, 16}},
        {"single line with text left over gets 3 more",
         L"ab\ncd",
         {0, 0, 9999, 100},
         markup::kSingleLine,
         {0, 0, 15, 13}},
        {"narrow rect keeps its width", L"aaaa bbbb", {5, 10, 41, 100}, markup::kWordBreak, {5, 10, 41, 36}},
        {"a paragraph adds 5", L"a<p>b", {0, 0, 9999, 100}, 0, {0, 0, 6, 31}},
        {"a picture at the line start hangs below a short line", L"<i>ab", {0, 0, 9999, 100}, 0, {0, 0, 30, 15}},
        {"offset rect", L"ab", {10, 20, 9999, 120}, 0, {10, 20, 22, 33}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSurface surface;
        // kCalcRect is added to every row here, so the flags in the table list only what differs.
        const Result r = Lay(surface, c.text, c.rect, c.flags | markup::kCalcRect);
        EXPECT_TRUE(SameRect(r.rect, c.expected)) << Describe(r.rect);
        EXPECT_TRUE(surface.drawn.empty());
        EXPECT_TRUE(surface.fills.empty());
    }
}

TEST(MarkupLayout, SingleLineAlignmentMovesTheCallersRectangle) {
    struct Case {
        const char* name;
        unsigned flags;
        Rect expected;
    };
    // "abcd" is 24 x 13 inside (0, 0, 100, 40).
    const std::vector<Case> cases = {
        {"left", 0, {0, 0, 100, 40}},
        {"vertical centre", markup::kVCenter, {0, 14, 100, 27}},
        {"centre", markup::kCenter, {38, 0, 138, 40}},
        {"right", markup::kRight, {76, 0, 100, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSurface surface;
        const Result r = Lay(surface, L"abcd", Rect{0, 0, 100, 40}, c.flags | markup::kSingleLine);
        EXPECT_TRUE(SameRect(r.rect, c.expected)) << Describe(r.rect);
        ASSERT_EQ(surface.Visible().size(), 1u);
        // The text is drawn at the corner of the changed rectangle, so a caller that reuses the
        // rectangle for another call starts from the moved position.
        EXPECT_EQ(surface.Visible()[0].x, c.expected.left);
        EXPECT_EQ(surface.Visible()[0].y, c.expected.top);
    }
}

TEST(MarkupLayout, VerticalCentringCentresEveryRunInItsLine) {
    FakeSurface surface;
    // The larger font sets the line height to 16, and the smaller run is lowered by (16 - 12) / 2
    // = 2.
    Lay(surface, L"<f 10>A</f>b", Rect{0, 0, 300, 100}, markup::kVCenter);
    const std::vector<DrawnText> drawn = surface.Visible();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].y, 0);  // 16 high in a 16 line
    EXPECT_EQ(drawn[1].y, 2);  // 12 high
}

TEST(MarkupLayout, BackgroundIsFilledUnlessNoColor) {
    FakeSurface surface;
    // Needs to be a variable because LayOut writes to it; the fill is checked against the values
    // it went in with.
    markup::Rect rect{1, 2, 50, 20};
    markup::Request request;
    request.text = L"a";
    request.length = 1;
    request.backColor = 0x00FF00;
    markup::LayOut(surface, rect, request);
    ASSERT_EQ(surface.fills.size(), 1u);
    EXPECT_TRUE(SameRect(surface.fills[0], Rect{1, 2, 50, 20}));
    EXPECT_EQ(surface.fillColor, 0x00FF00u);

    FakeSurface plain;
    // Only the back colour changes, so the missing fill must come from kNoColor.
    request.backColor = markup::kNoColor;
    markup::LayOut(plain, rect, request);
    EXPECT_TRUE(plain.fills.empty());
}

TEST(MarkupLayout, LinkRectanglesCoverTheLinkText) {
    FakeSurface surface;
    // Ten slots for one link: the nine left over must come back zeroed and not keep the filler
    // from Lay.
    const Result r = Lay(surface, L"go <a>link</a> end", Rect{0, 0, 200, 50}, 0, 10);
    ASSERT_EQ(r.linkCount, 1);
    // "go " is 18 wide; the link closed by its tag reaches font 5's height plus leading.
    EXPECT_TRUE(SameRect(r.links[0], Rect{18, 0, 42, 15})) << Describe(r.links[0]);
    for (int i = 1; i < 10; ++i) EXPECT_TRUE(SameRect(r.links[i], Rect{})) << i;
    const std::vector<DrawnText> drawn = surface.Visible();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1].text, L"link");
    EXPECT_EQ(drawn[1].x, r.links[0].left);
    // Font 1 and the link font 5 are both 6 pixels a character, so the default font of Width gives
    // the right edge, 18 + 24 = 42.
    EXPECT_EQ(drawn[1].x + surface.Width(L"link"), r.links[0].right);
    EXPECT_TRUE(surface.underlines.empty());  // nothing hovered
}

// Hovering takes two passes: the first layout finds the rectangles, and the second gets them back
// with the mouse position to decide which segment to underline.
TEST(MarkupLayout, AWrappedLinkHasOneRectanglePerLineAndOnlyTheHoveredOneIsUnderlined) {
    const std::wstring text = L"ab <a>cdef ghij</a>";
    const Rect area{0, 0, 60, 100};
    FakeSurface first;
    // "ab cdef ghij" needs 72 pixels in an area of 60, so the link wraps at its blank and fills
    // two entries.
    const Result r = Lay(first, text, area, markup::kWordBreak, 10);
    ASSERT_EQ(r.linkCount, 2);
    // The first segment ends at the line end (font 5 height only), the second
    // at the closing tag (height plus leading); the line holding the link is 15 high.
    EXPECT_TRUE(SameRect(r.links[0], Rect{18, 0, 60, 13})) << Describe(r.links[0]);
    EXPECT_TRUE(SameRect(r.links[1], Rect{0, 15, 24, 30})) << Describe(r.links[1]);

    FakeSurface hovered;
    // Lies in the second segment, which covers x 0 to 24 and y 15 to 30, and outside the first.
    const markup::Point mouse{5, 20};
    const Result again = Lay(hovered, text, area, markup::kWordBreak, 10, &mouse, &r.links);
    EXPECT_EQ(again.linkCount, 2);
    ASSERT_EQ(hovered.underlines.size(), 1u);
    EXPECT_EQ(hovered.underlines[0].x0, 0);
    EXPECT_EQ(hovered.underlines[0].x1, 24);
    // Row 26 is the last one of a 12 high font on a line starting at 15, not the bottom of the
    // link rectangle at 30.
    EXPECT_EQ(hovered.underlines[0].y, 15 + 12 - 1);
}

TEST(MarkupLayout, TextWithoutLinksZeroesEveryRectangle) {
    FakeSurface surface;
    const Result r = Lay(surface, L"plain", Rect{0, 0, 100, 20}, 0, 10);
    EXPECT_EQ(r.linkCount, 0);
    for (const Rect& link : r.links) EXPECT_TRUE(SameRect(link, Rect{}));
}

TEST(MarkupLayout, LinksBeyondTheUsableEntriesAreDropped) {
    FakeSurface surface;
    // Three links for two slots: the count stops at 2, so a caller can loop up to it without
    // leaving the array.
    const Result r = Lay(surface, L"<a>a</a> <a>b</a> <a>c</a>", Rect{0, 0, 200, 20}, 0, 2);
    EXPECT_EQ(r.linkCount, 2);
    // The first link and the blank take 6 pixels each, so the second link starts at 12.
    EXPECT_EQ(r.links[1].left, 12);
}

TEST(MarkupLayout, AmpersandMarksTheShortcut) {
    struct Case {
        const char* name;
        const wchar_t* text;
        unsigned flags;
        bool cues;
        std::vector<std::pair<std::wstring, int>> drawn;  // text and x
    };
    // The ampersand takes no room but splits the run, so "bc" starts at 6 right after "a". With
    // cues on, the underscore is a separate run at the x of the letter it marks and does not push
    // that letter along. With kNoPrefix the text stays one run.
    const std::vector<Case> cases = {
        {"hidden", L"a&bc", 0, false, {{L"a", 0}, {L"bc", 6}}},
        {"underscore under the next letter while cues are on", L"a&bc", 0, true, {{L"a", 0}, {L"_", 6}, {L"bc", 6}}},
        {"two ampersands give nothing", L"a&&b", 0, false, {{L"a", 0}, {L"b", 6}}},
        {"drawn like a letter without prefix processing", L"a&bc", markup::kNoPrefix, true, {{L"a&bc", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSurface surface;
        // Set before Lay, since the layout asks the surface for the cue state while it runs.
        surface.cues = c.cues;
        Lay(surface, c.text, Rect{0, 0, 100, 20}, c.flags);
        const std::vector<DrawnText> drawn = surface.Visible();
        ASSERT_EQ(drawn.size(), c.drawn.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].text, c.drawn[i].first);
            EXPECT_EQ(drawn[i].x, c.drawn[i].second);
        }
    }
}

TEST(MarkupLayout, RuleParagraphIndentAndPicture) {
    {
        FakeSurface surface;
        // "ab" runs from the indent at 10 to 22, where the rule begins; it ends 10 short of the
        // right edge at 100.
        Lay(surface, L"<x 10>ab<h>c\nd", Rect{0, 0, 100, 100});
        ASSERT_EQ(surface.rules.size(), 1u);
        EXPECT_EQ(surface.rules[0].x0, 22);
        EXPECT_EQ(surface.rules[0].x1, 90);
        EXPECT_EQ(surface.rules[0].y, 5);
        const std::vector<DrawnText> drawn = surface.Visible();
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[1].x, 22);  // the rule does not move x
        EXPECT_EQ(drawn[2].y, 12);  // the rule's line is 12 high
        EXPECT_EQ(drawn[2].x, 10);  // indented
    }
    {
        FakeSurface surface;
        // Indent, colour and bold are all still open when the paragraph tag comes, so the last run
        // shows that it resets each of them.
        Lay(surface, L"<x 10>a<c #ff0000><b>b<p>c", Rect{0, 0, 100, 100});
        const std::vector<DrawnText> drawn = surface.Visible();
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[2].x, 0);  // the paragraph drops the indent
        // One line of 13 plus the 5 a paragraph adds.
        EXPECT_EQ(drawn[2].y, 18);
        EXPECT_EQ(drawn[2].font, 1);
        EXPECT_EQ(drawn[2].color, kBase);
    }
    {
        FakeSurface surface;
        surface.pictureId = 3;
        surface.pictureFrameWidth = 24;
        surface.pictureHeight = 20;
        // The first number in the tag is the picture id and the second the frame.
        Lay(surface, L"<i 3 2>ab\ncd e<i 3>f", Rect{0, 0, 100, 100});
        ASSERT_EQ(surface.pictures.size(), 2u);
        EXPECT_EQ(surface.pictures[0].frame, 2);
        EXPECT_EQ(surface.pictures[0].x, 0);
        // A picture taller than its line is centred on it and sticks out above: -7 / 2 is -3 in
        // integer division.
        EXPECT_EQ(surface.pictures[0].y, (13 - 20) / 2);
        const std::vector<DrawnText> drawn = surface.Visible();
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[0].x, 27);  // 24 + 24 / 8
        EXPECT_EQ(drawn[1].x, 27);  // the next line hangs after the picture
        // The line starts at 27 and "cd e" is 24 wide, blank included, so the second picture
        // begins at 51.
        EXPECT_EQ(surface.pictures[1].x, 27 + 24);
        // A picture moves x by its frame width plus an eighth, 24 + 3 = 27, also in the middle of
        // a line.
        EXPECT_EQ(drawn[2].x, 27 + 24 + 27);
    }
}

TEST(MarkupLayout, ARunFarFromTheEdgeIsMeasuredOnce) {
    FakeSurface surface;
    // Even if each of the 21 characters had the maximum width of 12, the text would need 252 of
    // the 600 pixels, so the right edge is far away.
    Lay(surface, L"a fairly long caption", Rect{0, 0, 600, 20});
    // Blanks inside a run stay in it: one run, one measurement.
    EXPECT_EQ(surface.measures, 1);
}

// Plain text: every character but blanks is drawn exactly once, in order, and
// inside the rectangle unless it is the one forced onto an otherwise empty line.
TEST(MarkupLayout, PlainTextLosesAndRepeatsNothingWhateverTheWidth) {
    // The seed is fixed and the sequence of mt19937 is defined by the C++ standard, so a failing
    // round comes up again on the next run.
    std::mt19937 random(1234);
    // The blank is listed twice to make breaks more frequent. '<' and '&' are left out, so no
    // character is taken as markup.
    const std::wstring alphabet = L"abcW  \n";
    for (int round = 0; round < 400; ++round) {
        std::wstring text;
        const int length = 1 + static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        // From 1 to 80 pixels, which includes widths too small for a single character.
        const int width = 1 + static_cast<int>(random() % 80);
        const unsigned flags = (random() % 2) ? markup::kWordBreak : 0u;
        FakeSurface surface;
        // The height cannot cut anything off: 40 characters on a line each need only 520 pixels.
        // The left edge at 3 shows up positions counted from 0 by mistake.
        Lay(surface, text, Rect{3, 0, 3 + width, 100000}, flags);
        std::wstring drawn;
        for (const DrawnText& d : surface.drawn) {
            for (wchar_t ch : d.text) {
                if (ch != L' ') drawn += ch;
            }
            // Two kinds of run may pass the right edge: a single blank, and a single character
            // wider than the whole line, such as a 'W' of 12 in a width of 10.
            if (d.text != L" " && (d.text.size() > 1 || surface.Width(d.text) <= width)) {
                EXPECT_LE(d.x + surface.Width(d.text), 3 + width) << "text " << round;
            }
            EXPECT_GE(d.x, 3);
        }
        std::wstring expected;
        for (wchar_t ch : text) {
            // Blanks are left out on both sides of the comparison because a line break may swallow
            // them; line feeds are not drawn.
            if (ch != L' ' && ch != L'\n') expected += ch;
        }
        EXPECT_EQ(drawn, expected) << "round " << round << " width " << width;
    }
}

// Any mixture of markup ends, keeps its links inside the array and leaves the
// count no larger than it was.
TEST(MarkupLayout, ArbitraryMarkupEnds) {
    std::mt19937 random(99);
    // Holds the tag brackets, tag letters, digits and '#', so random strings form whole, broken
    // and unfinished tags.
    const std::wstring alphabet = L"<>/abcfhipx #0123456789&\nW-";
    for (int round = 0; round < 2000; ++round) {
        std::wstring text;
        const int length = static_cast<int>(random() % 60);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        // Runs from -5 to 64, so empty and inverted rectangles are covered too.
        const int width = static_cast<int>(random() % 70) - 5;
        // The mask keeps the random bits to the listed flags but allows any mix of them, including
        // centre with right.
        const unsigned flags = static_cast<unsigned>(random()) &
                               (markup::kCenter | markup::kRight | markup::kVCenter | markup::kWordBreak |
                                markup::kSingleLine | markup::kCalcRect | markup::kNoPrefix | markup::kEndEllipsis);
        FakeSurface surface;
        // Makes tags with id 1 find a picture, and one of 30 pixels is taller than any line of
        // text.
        surface.pictureId = 1;
        surface.pictureFrameWidth = 3;
        surface.pictureHeight = 30;
        // With 0 slots Lay passes no link array, so text with links is also laid out without a
        // place to store them.
        const int slots = static_cast<int>(random() % 4);
        // That this call returns is itself part of the test: a layout that stopped advancing would
        // hang here.
        const Result r = Lay(surface, text, Rect{0, 0, width, 40}, flags, slots);
        EXPECT_LE(r.linkCount, slots);
        EXPECT_GE(r.linkCount, 0);
    }
}

}  // namespace
