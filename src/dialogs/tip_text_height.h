// How tall the item tooltip's description will be: a measuring walk that
// follows the line breaking of the markup text routine closely enough to size
// the description label (character wrapping at the box's right edge, line feeds,
// tags taking no room, ampersands not drawn, blanks skipped at line starts).
#pragma once
#include <functional>
#include <string_view>

struct TipTextFont {
    int height = 0;        // text metric height
    int maxCharWidth = 0;  // text metric maximum character width
};

struct TipTextExtent {
    int cx = 0;
    int cy = 0;
};
// The extent of `count` characters of text in the measuring font.
using TipTextMeasure = std::function<TipTextExtent(const wchar_t* text, int count)>;

// Pixels between the lines of the description.
constexpr int kTipLineGap = 2;

// The height the text needs in a box `boxWidth` wide: the bottom of the last
// run plus 4, or 0 for a text with nothing to draw. Placeholders must already
// be expanded.
int MeasureTipTextHeight(std::wstring_view text, int boxWidth, const TipTextFont& font, const TipTextMeasure& measure);
