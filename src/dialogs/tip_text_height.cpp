#include "dialogs/tip_text_height.h"

namespace {

// Room below the last run, as the markup routine reports its text bounds.
constexpr int kBottomRoom = 4;

bool IsLowerLetter(wchar_t c) {
    return c >= L'a' && c <= L'z';
}

// The length of the tag that starts at pos, or 0 when none starts there. An
// opening tag is "<", a lower-case letter, then a blank or ">"; a closing tag
// "<" and "/"; either runs up to and including the next ">" (or to the end).
size_t TagLength(std::wstring_view text, size_t pos) {
    if (text[pos] != L'<' || pos + 1 >= text.size()) return 0;
    const wchar_t next = text[pos + 1];
    const bool opening =
        IsLowerLetter(next) && pos + 2 < text.size() && (text[pos + 2] == L' ' || text[pos + 2] == L'>');
    if (!opening && next != L'/') return 0;
    const size_t close = text.find(L'>', pos + 1);
    return (close == std::wstring_view::npos ? text.size() : close + 1) - pos;
}

// A run ends before the next "<", line feed or "&" (its first character may be a
// "<" that starts no tag).
size_t RunEnd(std::wstring_view text, size_t start) {
    const size_t end = text.find_first_of(L"<\n&", start + 1);
    return end == std::wstring_view::npos ? text.size() : end;
}

}  // namespace

int MeasureTipTextHeight(std::wstring_view text, int boxWidth, const TipTextFont& font, const TipTextMeasure& measure) {
    const int right = boxWidth;
    const int lineAdvance = font.height + kTipLineGap;
    const int spaceWidth = measure(L" ", 1).cx;
    int x = 0;
    int y = 0;
    int height = 0;
    size_t pos = 0;

    auto newLine = [&] {
        x = 0;
        y += lineAdvance;
        while (pos < text.size() && text[pos] == L' ') ++pos;
    };

    while (pos < text.size()) {
        const wchar_t c = text[pos];
        if (c == L'\n') {
            ++pos;
            newLine();
            continue;
        }
        if (x >= right) {
            newLine();
            continue;
        }
        if (const size_t tag = TagLength(text, pos)) {
            pos += tag;
            continue;
        }
        if (c == L' ') {
            x += spaceWidth;
            ++pos;
            continue;
        }
        if (c == L'&') {
            ++pos;
            continue;
        }

        // A run: grown one character at a time, measured exactly only once the
        // estimate from the widest character reaches the edge.
        const size_t end = RunEnd(text, pos);
        const int available = static_cast<int>(end - pos);
        int count = 0;
        bool cut = false;
        while (count < available) {
            const int grown = count + 1;
            if (x + grown * font.maxCharWidth >= right && x + measure(&text[pos], grown).cx >= right) {
                // The character that reached the edge goes to the next line,
                // unless it is alone at a line start: every line takes one.
                count = (count == 0 && x == 0) ? 1 : count;
                cut = true;
                break;
            }
            count = grown;
        }
        if (count > 0) {
            const TipTextExtent extent = measure(&text[pos], count);
            height = y + extent.cy + kBottomRoom;
            x += extent.cx;
            pos += static_cast<size_t>(count);
        }
        if (cut && x < right) x = right;
    }
    return height;
}
