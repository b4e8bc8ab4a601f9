/*
 * Reads INI text into sections held in memory, then looks up, changes and compares values there.
 * The encoding is detected from the raw bytes first, since decoding has to skip the mark that
 * detection found; the decoded text then goes to ParseIniText. Section names and keys are stored
 * in lower case, and every lookup lowers its argument to match. Each section keeps its values by
 * key and also its lines as text, and the two must change together.
 */
#include "plans/ini_text.h"

#include <cwctype>

#include "catalogue/text_conversion.h"

namespace plans {
namespace {

// The profile functions also take the DOS end-of-file mark for a blank.
bool IsBlank(wchar_t c) {
    return std::iswspace(static_cast<wint_t>(c)) || c == 0x1A;
}

// Returns a view into the caller's text, which must outlive it.
std::wstring_view Trim(std::wstring_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Leaves trailing blanks in place, unlike Trim; SetIniValues and HoldsIniValues both use it, so a
// value just set compares equal.
std::wstring TrimLeft(std::wstring_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return std::wstring(text);
}

std::wstring Lower(std::wstring_view text) {
    std::wstring lower(text);
    for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return lower;
}

std::wstring KeyLine(const std::wstring& key, const std::wstring& value) {
    return key + L"=" + value;
}

// The first section of that name, as the profile functions find it.
template <typename Content>
auto* FindSection(Content& content, std::wstring_view name) {
    // A template so that const and changeable content share one search. The first match wins, so a
    // later section of the same name is parsed but not consulted.
    const std::wstring lower = Lower(name);
    decltype(&content.front()) found = nullptr;
    for (auto& section : content) {
        if (section.name == lower) {
            found = &section;
            break;
        }
    }
    return found;
}

}  // namespace

IniContent ParseIniText(std::wstring_view text) {
    IniContent content;
    IniSection* current = nullptr;
    while (!text.empty()) {
        // Either character ends a line; the empty line this leaves inside a CR LF pair is skipped
        // below.
        const size_t end = text.find_first_of(L"\r\n");
        const std::wstring_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::wstring_view::npos ? text.size() : end + 1);
        if (line.empty()) continue;
        // The last bracket closes the name, so "[a]b]" names the section "a]b" and text after it
        // is dropped. Without a closing bracket the line is treated as an ordinary one.
        const size_t close = line.rfind(L']');
        if (line.front() == L'[' && close != std::wstring_view::npos) {
            content.push_back(IniSection{Lower(line.substr(1, close - 1)), {}});
            current = &content.back();
            continue;
        }
        // Lines ahead of the first header go into a section with an empty name.
        if (!current) {
            content.push_back(IniSection{});
            current = &content.back();
        }
        // Splits at the first equals sign, so "a=b=c" gives key "a" and value "b=c".
        const size_t equals = line.find(L'=');
        if (equals == std::wstring_view::npos) {
            current->lines.emplace(line);
            continue;
        }
        const std::wstring key = Lower(Trim(line.substr(0, equals)));
        const std::wstring value(Trim(line.substr(equals + 1)));
        // emplace keeps the first value of a repeated key: after "a=1" and "A=2" the value is 1,
        // though both lines are recorded.
        current->values.emplace(key, value);
        current->lines.insert(KeyLine(key, value));
    }
    return content;
}

void SetIniValues(IniContent& content, std::wstring_view section, const IniValues& values) {
    IniSection* target = FindSection(content, section);
    if (!target) {
        content.push_back(IniSection{Lower(section), {}});
        target = &content.back();
    }
    for (const auto& [key, value] : values) {
        const std::wstring lower = Lower(key);
        const auto old = target->values.find(lower);
        // The old line is found through the old value, so it must go before the value is
        // overwritten. Every stored value has its line, which is why find needs no check here.
        if (old != target->values.end()) target->lines.erase(target->lines.find(KeyLine(lower, old->second)));
        target->values[lower] = TrimLeft(value);
        target->lines.insert(KeyLine(lower, target->values[lower]));
    }
}

std::wstring IniValue(const IniContent& content, std::wstring_view section, std::wstring_view key) {
    const IniSection* found = FindSection(content, section);
    if (!found) return {};
    const auto value = found->values.find(Lower(key));
    // A missing section, a missing key and an empty value all come back as an empty string.
    return value == found->values.end() ? std::wstring() : value->second;
}

bool HoldsIniValues(const IniContent& content, std::wstring_view section, const IniValues& values) {
    const IniSection* target = FindSection(content, section);
    if (!target) return false;
    for (const auto& [key, value] : values) {
        const auto found = target->values.find(Lower(key));
        // Names match in any case, but values must match exactly once leading blanks are gone.
        if (found == target->values.end() || found->second != TrimLeft(value)) return false;
    }
    return true;
}

IniEncoding DetectIniEncoding(std::string_view bytes) {
    // substr shortens itself on short input, so an empty or tiny file matches no mark and counts
    // as Ansi.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return IniEncoding::Utf8;
    if (bytes.substr(0, 2) == "\xFF\xFE") return IniEncoding::Utf16Le;
    if (bytes.substr(0, 2) == "\xFE\xFF") return IniEncoding::Utf16Be;
    return IniEncoding::Ansi;
}

std::wstring DecodeUnicodeIniBytes(std::string_view bytes, IniEncoding encoding) {
    // The encoding must come from DetectIniEncoding on the same bytes, because the mark is skipped
    // unchecked. Ansi yields an empty string.
    switch (encoding) {
        case IniEncoding::Ansi:
            break;
        case IniEncoding::Utf8:
            return catalogue::Utf8ToWide(bytes.substr(3));
        case IniEncoding::Utf16Le:
        case IniEncoding::Utf16Be: {
            const bool little = encoding == IniEncoding::Utf16Le;
            std::wstring text;
            // A cut odd byte at the end is no character.
            for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
                // Going through unsigned char stops bytes from 0x80 up being sign-extended and
                // spoiling the other half. Little-endian 2D 4E becomes 0x4E2D.
                const unsigned char a = static_cast<unsigned char>(bytes[i]);
                const unsigned char b = static_cast<unsigned char>(bytes[i + 1]);
                text.push_back(static_cast<wchar_t>(little ? a | (b << 8) : (a << 8) | b));
            }
            return text;
        }
    }
    return {};
}

}  // namespace plans
