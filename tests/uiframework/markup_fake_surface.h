// A surface for the markup layout with made-up fixed-pitch fonts that records
// what is drawn, so layouts can be checked to the pixel without a display.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "uiframework/markup_layout.h"

namespace test_support {

// Stands in for a device context: it answers the layout's questions about fonts, text and pictures
// from a small table and appends each drawing call to a vector. SelectFont and SetTextColor set
// state that later DrawText calls are recorded with. A test sets the picture and cue fields before
// the layout runs and reads the vectors afterwards.
struct FakeFont {
    int charWidth;  // every character but 'W', which is twice as wide
    int height;
    int leading;
    int maxCharWidth;  // at least the widest character, as real fonts promise
};

struct DrawnText {
    int x;
    int y;
    std::wstring text;
    markup::Color color;
    int font;
};

struct DrawnLine {
    int x0;
    int x1;
    int y;
};

class FakeSurface : public markup::Surface {
public:
    // Each maximum width is twice the normal one because of 'W'. Height plus leading gives lines
    // of 13 for fonts 1 and 2, 15 for font 5 and 16 for font 10.
    FakeSurface() {
        fonts[1] = FakeFont{6, 12, 1, 12};
        fonts[2] = FakeFont{7, 12, 1, 14};
        fonts[5] = FakeFont{6, 13, 2, 12};
        fonts[10] = FakeFont{9, 16, 0, 18};
    }

    // An index without a font returns zeroed metrics and leaves the current font selected.
    markup::FontMetrics SelectFont(int index) override {
        const auto found = fonts.find(index);
        if (found == fonts.end()) return {};
        current = index;
        return MetricsOf(index);
    }
    // Looks the metrics up without switching fonts, so text measured afterwards is unaffected.
    markup::FontMetrics MetricsOf(int index) override {
        const auto found = fonts.find(index);
        if (found == fonts.end()) return {};
        return {found->second.height, found->second.leading, found->second.maxCharWidth};
    }
    markup::TextSize MeasureText(const wchar_t* text, int count) override {
        ++measures;
        // No font 0 exists, so measuring before the first successful SelectFont throws.
        const FakeFont& font = fonts.at(current);
        return {Width(std::wstring(text, count), font), font.height};
    }
    void SetTextColor(markup::Color c) override { color = c; }
    markup::Color TableColor(int index) override { return index == 7 ? 0x00123456 : 0; }
    void DrawText(int x, int y, const wchar_t* text, int count) override {
        drawn.push_back({x, y, std::wstring(text, count), color, current});
    }
    void FillBackground(const markup::Rect& rect, markup::Color c) override {
        fills.push_back(rect);
        fillColor = c;
    }
    void DrawUnderline(int x0, int x1, int y) override { underlines.push_back({x0, x1, y}); }
    void DrawRule(int x0, int x1, int y) override { rules.push_back({x0, x1, y}); }
    bool InlinePictureSize(int id, int* frameWidth, int* height) override {
        // On an unknown id the output parameters stay untouched, and the caller must go by the
        // result.
        if (id != pictureId) return false;
        *frameWidth = pictureFrameWidth;
        *height = pictureHeight;
        return true;
    }
    void DrawInlinePicture(int id, int frame, int x, int y) override { pictures.push_back({id, frame, x, y}); }
    bool CueState() override { return cues; }

    // In font 1, "aWb" is 6 + 12 + 6 = 24 wide.
    static int Width(const std::wstring& text, const FakeFont& font) {
        int width = 0;
        for (wchar_t ch : text) width += ch == L'W' ? 2 * font.charWidth : font.charWidth;
        return width;
    }
    int Width(const std::wstring& text, int font = 1) const { return Width(text, fonts.at(font)); }

    // Everything drawn that is not a blank, in order.
    std::vector<DrawnText> Visible() const {
        std::vector<DrawnText> out;
        for (const DrawnText& d : drawn) {
            // Drops only runs that are exactly one blank. "aaa bbb " keeps its trailing blank and
            // a run of two blanks stays in.
            if (d.text != L" ") out.push_back(d);
        }
        return out;
    }

    std::map<int, FakeFont> fonts;
    int current = 0;
    markup::Color color = 0;
    bool cues = false;
    int measures = 0;
    int pictureId = -1;
    int pictureFrameWidth = 0;
    int pictureHeight = 0;
    std::vector<DrawnText> drawn;
    std::vector<markup::Rect> fills;
    // Holds the colour of the last fill only, while fills keeps every rectangle.
    markup::Color fillColor = 0;
    std::vector<DrawnLine> underlines;
    std::vector<DrawnLine> rules;
    struct Picture {
        int id, frame, x, y;
    };
    std::vector<Picture> pictures;
};

}  // namespace test_support
