// What the profile-string functions see in an INI file's text: the sections in file
// order, and in each the value of every key (the first of a repeated key wins, as it
// does for the profile functions) and every other line it holds (comments, repeated
// keys). Lines are trimmed, empty lines do not count, and names match without regard
// to case, so that the same content written out again by the profile functions,
// whatever they do to spacing and to where a new key goes, compares equal, while a
// lost section, key, value or comment, or a value cut short, never does.
//
// No Windows headers here: the rules are plain text handling and build anywhere.
#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plans {

struct IniSection {
    std::wstring name;                            // lower-cased
    std::map<std::wstring, std::wstring> values;  // lower-cased key -> value
    // Every line, keys as "key=value" with the key lower-cased, in no particular order.
    std::multiset<std::wstring> lines;
    bool operator==(const IniSection& other) const {
        return name == other.name && values == other.values && lines == other.lines;
    }
};
// Keys before the first section header form a first section with an empty name.
using IniContent = std::vector<IniSection>;

IniContent ParseIniText(std::wstring_view text);

using IniValues = std::vector<std::pair<std::wstring, std::wstring>>;  // key, value

// What a profile write of each value leaves: the first section of that name gets
// them (a missing section is added at the end). Values are trimmed on the left, as
// the profile functions store them.
void SetIniValues(IniContent& content, std::wstring_view section, const IniValues& values);

// The value of the key in the first section of that name; empty when either is missing.
std::wstring IniValue(const IniContent& content, std::wstring_view section, std::wstring_view key);

// Whether every key is already there with exactly that value.
bool HoldsIniValues(const IniContent& content, std::wstring_view section, const IniValues& values);

// How the profile functions read a file's bytes: by its byte-order mark, else as
// 8-bit text in the system's code page.
enum class IniEncoding { Ansi, Utf8, Utf16Le, Utf16Be };
IniEncoding DetectIniEncoding(std::string_view bytes);
// The bytes after the byte-order mark as wide text, for the Unicode encodings
// (Utf8 reads invalid sequences as U+FFFD). Ansi text is the caller's to convert.
std::wstring DecodeUnicodeIniBytes(std::string_view bytes, IniEncoding encoding);

}  // namespace plans
