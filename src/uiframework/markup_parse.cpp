/*
 * Reads tags and their arguments directly from the text by index, with no copying. ReadTag finds
 * where a tag and its argument begin and end, and the argument readers then work on that range
 * alone. Every scan is bounded by the given length, so the text needs no terminator, and malformed
 * arguments yield defaults instead of errors.
 */
#include "uiframework/markup_parse.h"

namespace markup {
namespace {

constexpr int kNumberLimit = 1000000;

std::size_t FindClose(const wchar_t* text, std::size_t length, std::size_t from) {
    for (std::size_t i = from; i < length; ++i) {
        if (text[i] == L'>') return i;
    }
    return length;
}

int HexValue(wchar_t ch) {
    if (ch >= L'0' && ch <= L'9') return ch - L'0';
    if (ch >= L'a' && ch <= L'f') return ch - L'a' + 10;
    if (ch >= L'A' && ch <= L'F') return ch - L'A' + 10;
    return -1;
}

std::size_t SkipBlanks(const wchar_t* text, std::size_t length, std::size_t pos) {
    while (pos < length && text[pos] == L' ') ++pos;
    return pos;
}

}  // namespace

bool ReadTag(const wchar_t* text, std::size_t length, std::size_t pos, Tag* tag) {
    if (!text || pos + 1 >= length || text[pos] != L'<') return false;
    const wchar_t second = text[pos + 1];
    Tag found;
    if (second == L'/') {
        if (pos + 2 >= length) return false;
        found.closing = true;
        found.letter = text[pos + 2];
        // The character after the slash is the letter whatever it is, even a greater-than sign, so
        // the search starts behind it.
        const std::size_t close = FindClose(text, length, pos + 3);
        found.argBegin = found.argEnd = close;
        found.end = close < length ? close + 1 : length;
    } else {
        // An opening tag needs a third character, so one cut off right after its letter stays
        // text.
        if (second < L'a' || second > L'z' || pos + 2 >= length) return false;
        const wchar_t after = text[pos + 2];
        if (after == L'>') {
            found.argBegin = found.argEnd = pos + 2;
            found.end = pos + 3;
        } else if (after == L' ') {
            // Example at position 0: the letter f, a blank and the digit 2 between the signs give
            // argBegin 3, argEnd 4 and end 5.
            found.argBegin = pos + 3;
            found.argEnd = FindClose(text, length, pos + 3);
            found.end = found.argEnd < length ? found.argEnd + 1 : length;
        } else {
            return false;
        }
        found.letter = second;
    }
    if (tag) *tag = found;
    return true;
}

int ReadDecimal(const wchar_t* text, std::size_t length, std::size_t* consumed) {
    std::size_t pos = SkipBlanks(text, length, 0);
    bool negative = false;
    std::size_t digitsStart = pos;
    if (pos < length && text[pos] == L'-') {
        negative = true;
        digitsStart = pos + 1;
    }
    long long value = 0;
    std::size_t i = digitsStart;
    while (i < length && text[i] >= L'0' && text[i] <= L'9') {
        // Growth stops once the limit is passed, while the remaining digits are still consumed:
        // 12345678 stops at 1234567 and is then cut to 1000000.
        if (value <= kNumberLimit) value = value * 10 + (text[i] - L'0');
        ++i;
    }
    if (i == digitsStart) {
        // A lone minus sign is not consumed.
        if (consumed) *consumed = pos;
        return 0;
    }
    if (value > kNumberLimit) value = kNumberLimit;
    if (consumed) *consumed = i;
    return static_cast<int>(negative ? -value : value);
}

ColorArgument ReadColorArgument(const wchar_t* text, std::size_t length) {
    ColorArgument result;
    const std::size_t pos = SkipBlanks(text, length, 0);
    if (pos >= length) return result;
    if (text[pos] == L'#') {
        std::uint32_t rgb = 0;
        // Fewer than six digits fill the low end: #FF reads as 0x0000FF, pure blue, and is stored
        // as 0xFF0000.
        for (std::size_t i = pos + 1, digits = 0; i < length && digits < 6; ++i, ++digits) {
            const int value = HexValue(text[i]);
            if (value < 0) break;
            rgb = (rgb << 4) | static_cast<std::uint32_t>(value);
        }
        result.kind = ColorArgument::Rgb;
        // Written red, green, blue; stored blue, green, red.
        result.colorRef = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
        return result;
    }
    result.kind = ColorArgument::TableIndex;
    result.index = ReadDecimal(text + pos, length - pos);
    return result;
}

PictureArgument ReadPictureArgument(const wchar_t* text, std::size_t length) {
    PictureArgument result;
    std::size_t used = 0;
    // For "7 2", used is 1 and the rest gives frame 2.
    result.id = ReadDecimal(text, length, &used);
    if (used < length) result.frame = ReadDecimal(text + used, length - used);
    return result;
}

}  // namespace markup
