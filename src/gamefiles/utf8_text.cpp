/*
 * Converts wide text to UTF-8 in one pass: each unit or surrogate pair becomes a code point, then
 * one to four bytes. Invalid units are replaced before they reach the encoder, which does no
 * checking itself.
 */
#include "gamefiles/utf8_text.h"

namespace gamefiles {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsLeadSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsTrailSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Expects a code point up to 0x10FFFF that is no surrogate. The first byte tells the length, and
// each further byte carries six bits.
void AppendCodePoint(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC gives E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string WideToUtf8(std::wstring_view text) {
    std::string out;
    // Exact for ASCII; other text may make the string grow.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t unit = static_cast<char32_t>(text[i]);
        // wchar_t is 16 bits on Windows and 32 bits natively; both carry UTF-16 here
        // when a pair is present, and a 32-bit unit above 0xFFFF is taken whole.
        if (IsLeadSurrogate(unit) && i + 1 < text.size() && IsTrailSurrogate(static_cast<char32_t>(text[i + 1]))) {
            // Stepping over the trail here keeps the next round from replacing it as a lone
            // surrogate.
            const char32_t trail = static_cast<char32_t>(text[++i]);
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (trail - 0xDC00);
        } else if (IsLeadSurrogate(unit) || IsTrailSurrogate(unit) || unit > 0x10FFFF) {
            unit = kReplacement;
        }
        AppendCodePoint(out, unit);
    }
    return out;
}

}  // namespace gamefiles
