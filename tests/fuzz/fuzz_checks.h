// Checks shared by the fuzz targets. A failed check prints what went wrong and aborts,
// which libFuzzer reports as a crash and saves the input that caused it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what, file, line);
    std::abort();
}

// Text converted from UTF-8 must be UTF-16 the system can show: no half of a
// surrogate pair on its own, and no unit above 0xFFFF (wchar_t is 16-bit on Windows).
inline bool IsWellFormedUtf16(std::wstring_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto unit = static_cast<uint32_t>(text[i]);
        if (unit > 0xFFFF) return false;
        if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 == text.size()) return false;
            const auto next = static_cast<uint32_t>(text[++i]);
            if (next < 0xDC00 || next > 0xDFFF) return false;
        }
    }
    return true;
}

// A record's own name, typed as a query, finds the record, unless the query had
// to drop something from it (blanks at its ends, line breaks, the term separator).
bool NameFindsItself(std::wstring_view name, std::wstring_view searchText);

// The nesting the host-file limit measures is never less than what TinyXML builds,
// also when TinyXML stops at an error part way (the elements it began stay in the
// document). Otherwise a file could pass the limit and still nest deeper.
void CheckNestingNeverUnderstated(std::string_view bytes);

}  // namespace fuzz

#define FUZZ_CHECK(condition) ((condition) ? static_cast<void>(0) : ::fuzz::Fail(#condition, __FILE__, __LINE__))
