/*
 * Converts UTF-8 to UTF-16 and reads integers and comma lists without reporting errors. Malformed
 * bytes become U+FFFD, and text without a leading number reads as 0, so callers get a value in
 * either case. Each DecodeOne call consumes at least one byte, which is what ends the loop in
 * Utf8ToWide.
 */
#include "catalogue/text_conversion.h"

#include <limits>

namespace catalogue {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf16(std::wstring& out, char32_t cp) {
    if (cp >= 0x10000) {
        // Splits into a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D and 0xDE00.
        cp -= 0x10000;
        out.push_back(static_cast<wchar_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<wchar_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<wchar_t>(cp));
    }
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes one sequence starting at text[i]; advances i past what was consumed.
char32_t DecodeOne(std::string_view text, size_t& i) {
    const unsigned char lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms; like stray
    // continuation bytes, they reach the last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        // A broken sequence consumes only its valid prefix, so the next character
        // is decoded on its own.
        if (i >= text.size() || !IsContinuation(static_cast<unsigned char>(text[i]))) return kReplacement;
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    // Rejects overlong forms, values past Unicode's end and surrogates: E0 80 80 decodes to 0,
    // below the minimum 0x800.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

bool IsCBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

template <typename Char>
int32_t ReadCIntegerImpl(std::basic_string_view<Char> text) {
    size_t i = 0;
    while (i < text.size() && IsCBlank(static_cast<char32_t>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == Char('+') || text[i] == Char('-'))) negative = text[i++] == Char('-');
    int64_t value = 0;
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (; i < text.size() && text[i] >= Char('0') && text[i] <= Char('9'); ++i) {
        // Further digits are skipped once the limit is reached, so value cannot overflow.
        // "9999999999" is cut to 2147483648 below and returns 2147483647, or -2147483648 with a
        // minus sign.
        if (value < kLimit) value = value * 10 + (text[i] - Char('0'));
    }
    if (value > kLimit) value = kLimit;
    if (negative) return static_cast<int32_t>(-value);
    return static_cast<int32_t>(value >= kLimit ? kLimit - 1 : value);
}

}  // namespace

std::wstring Utf8ToWide(std::string_view text) {
    std::wstring out;
    // Enough for the result, as no sequence gives more UTF-16 units than it has bytes.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) AppendUtf16(out, DecodeOne(text, i));
    return out;
}

int32_t ReadCInteger(std::string_view text) {
    return ReadCIntegerImpl(text);
}

int32_t ReadCInteger(std::wstring_view text) {
    return ReadCIntegerImpl(text);
}

std::vector<int32_t> ReadCommaList(std::wstring_view text) {
    std::vector<int32_t> values;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(L',', start);
        if (end == std::wstring_view::npos) end = text.size();
        // "1,,3" gives only 1, and "1,2," gives 1 and 2.
        if (end == start) break;  // empty field: reading stops here
        values.push_back(ReadCInteger(text.substr(start, end - start)));
        start = end + 1;
    }
    return values;
}

}  // namespace catalogue
