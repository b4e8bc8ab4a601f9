// Laying out and drawing markup text: the line breaking, tags, links and
// alignment of the markup text routine, written against a small surface
// interface instead of a device context. Plain C++ with no system headers, so
// the layout can be built, tested and fuzzed on any platform; the GDI surface
// lives in markup_text.cpp.
#pragma once
#include <cstddef>
#include <cstdint>

namespace markup {

// The layout flags, with the values of the system's text-drawing flags.
enum LayoutFlag : unsigned {
    kCenter = 0x0001,
    kRight = 0x0002,
    kVCenter = 0x0004,
    kWordBreak = 0x0010,
    kSingleLine = 0x0020,
    kCalcRect = 0x0400,
    kNoPrefix = 0x0800,
    kEndEllipsis = 0x8000,
};

// A measuring pass over this rectangle reports the natural width.
constexpr int kMeasureWidth = 9999;
constexpr int kMeasureHeight = 100;

using Color = std::uint32_t;  // 0x00BBGGRR
constexpr Color kNoColor = 0x010101;

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
struct Point {
    int x = 0;
    int y = 0;
};
struct TextSize {
    int cx = 0;
    int cy = 0;
};
struct FontMetrics {
    int height = 0;
    int externalLeading = 0;
    int maxCharWidth = 0;
};

// What the layout draws with. Coordinates are those of the caller's rectangle.
class Surface {
public:
    // Makes font `index` of the font table current and returns its metrics.
    // An index without a font keeps the current font and returns zeros.
    virtual FontMetrics SelectFont(int index) = 0;
    // Metrics of font `index` without selecting it (zeros without a font).
    virtual FontMetrics MetricsOf(int index) = 0;
    // Extent of text in the current font.
    virtual TextSize MeasureText(const wchar_t* text, int count) = 0;
    virtual void SetTextColor(Color color) = 0;
    // Colour-table entry (black for an unknown index).
    virtual Color TableColor(int index) = 0;
    virtual void DrawText(int x, int y, const wchar_t* text, int count) = 0;
    virtual void FillBackground(const Rect& rect, Color color) = 0;
    // A one-pixel line in the base text colour from (x0, y) to (x1, y), x1 excluded.
    virtual void DrawUnderline(int x0, int x1, int y) = 0;
    // The horizontal rule: a line in the pen of colour 52 from (x0, y) to (x1, y).
    virtual void DrawRule(int x0, int x1, int y) = 0;
    // The inline picture `id`: false when the table has none.
    virtual bool InlinePictureSize(int id, int* frameWidth, int* height) = 0;
    virtual void DrawInlinePicture(int id, int frame, int x, int y) = 0;
    // Keyboard cues on: ampersands show as an underscore.
    virtual bool CueState() = 0;

protected:
    ~Surface() = default;
};

struct Request {
    const wchar_t* text = nullptr;
    std::size_t length = 0;
    Color textColor = 0;
    Color backColor = kNoColor;
    unsigned flags = 0;
    // Line heights add lineGap instead of the font's external leading.
    bool useLineGap = false;
    int lineGap = 0;
    // Link hit rectangles: on entry linkCount is the number of usable entries
    // (and the entries are those of the previous call, which decide the hovered
    // link); on return it is the number stored, the rest zeroed.
    Rect* links = nullptr;
    int* linkCount = nullptr;
    // The pointer, for the hovered link.
    bool hasMouse = false;
    Point mouse;
    // Optional: (0, rect.top, rect width, bottom of the last run + 4).
    Rect* bounds = nullptr;
};

// Draws or (with kCalcRect) measures text inside rect. Single-line alignment
// changes rect; measuring sets its bottom, and its right edge when that was
// at least kMeasureWidth. An empty rect does nothing.
void LayOut(Surface& surface, Rect& rect, const Request& request);

}  // namespace markup
