// The INI content rules the plan file's copy is checked with, on any file bytes.
//
// Any bytes decode by their byte-order mark and parse without fault; the content
// written out again in plain form ("[name]", then "key=value" and the other lines)
// parses to the same content, so a file the profile functions rewrite unchanged is
// never taken for a cut one; and values set in a section are then held there.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_checks.h"
#include "plans/ini_text.h"

namespace {

std::wstring PlainText(const plans::IniContent& content) {
    std::wstring text;
    for (const plans::IniSection& section : content) {
        text += L"[" + section.name + L"]\r\n";
        std::multiset<std::wstring> others = section.lines;
        // The first of each key goes first, so that it stays the one that counts.
        for (const auto& [key, value] : section.values) {
            const std::wstring line = key + L"=" + value;
            text += line + L"\r\n";
            others.erase(others.find(line));
        }
        for (const std::wstring& line : others) text += line + L"\r\n";
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const plans::IniEncoding encoding = plans::DetectIniEncoding(bytes);
    // 8-bit text is the system's to convert; here each byte stands for itself.
    const std::wstring text = encoding == plans::IniEncoding::Ansi ? std::wstring(bytes.begin(), bytes.end())
                                                                   : plans::DecodeUnicodeIniBytes(bytes, encoding);
    plans::IniContent content = plans::ParseIniText(text);
    FUZZ_CHECK(plans::ParseIniText(PlainText(content)) == content);

    FuzzedDataProvider input(data, size);
    const std::wstring section = input.ConsumeBool() && !content.empty() ? content.back().name : L"Annie";
    const plans::IniValues values = {{L"1", L"(a)[kind_1]0102"}, {L" 2 ", L""}};
    plans::SetIniValues(content, section, values);
    FUZZ_CHECK(plans::HoldsIniValues(content, section, values));
    return 0;
}
