// Text helpers shared by the catalogue readers; no platform calls, so they build
// anywhere.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

// UTF-8 to UTF-16 code units held in wchar_t. Malformed sequences become U+FFFD,
// the way the system converter treats them.
std::wstring Utf8ToWide(std::string_view text);

// Reads a decimal integer the way the C library's atoi/_wtoi family does: leading
// blanks, an optional sign, then digits up to the first other character. No digits
// gives 0. Values beyond the 32-bit range are clamped instead of wrapping.
int32_t ReadCInteger(std::string_view text);
int32_t ReadCInteger(std::wstring_view text);

// A comma-separated item line: values up to the first empty field, each read with
// ReadCInteger ("12,x,7" gives 12, 0, 7; "12,,7" gives 12).
std::vector<int32_t> ReadCommaList(std::wstring_view text);

}  // namespace catalogue
