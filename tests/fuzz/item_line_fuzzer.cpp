// An item line ("1001,2003,3340") and the integer reading under it, against the C
// library: each field reads as strtoll reads it, clamped to 32 bits, and reading
// stops at the first empty field. Also: any bytes convert to well-formed UTF-16.
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/text_conversion.h"
#include "fuzz_checks.h"

namespace {

int32_t ReferenceInteger(std::string text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Characters outside ASCII are never blanks, signs or digits to the reader.
std::string NarrowField(std::wstring_view field) {
    std::string narrow;
    for (wchar_t c : field) narrow.push_back(static_cast<uint32_t>(c) < 128 ? static_cast<char>(c) : 'x');
    return narrow;
}

std::vector<int32_t> ReferenceList(const std::wstring& text) {
    std::vector<int32_t> values;
    size_t start = 0;
    while (start < text.size()) {
        const size_t comma = std::min(text.find(L',', start), text.size());
        if (comma == start) break;
        values.push_back(ReferenceInteger(NarrowField(std::wstring_view(text).substr(start, comma - start))));
        start = comma + 1;
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    FUZZ_CHECK(catalogue::ReadCInteger(bytes) == ReferenceInteger(std::string(bytes)));

    const std::wstring wide = catalogue::Utf8ToWide(bytes);
    FUZZ_CHECK(fuzz::IsWellFormedUtf16(wide));
    FUZZ_CHECK(wide.size() <= bytes.size());
    FUZZ_CHECK(catalogue::ReadCInteger(std::wstring_view(wide)) == ReferenceInteger(NarrowField(wide)));
    FUZZ_CHECK(catalogue::ReadCommaList(wide) == ReferenceList(wide));
    return 0;
}
