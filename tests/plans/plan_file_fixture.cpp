/*
 * Builds the plan file the tests start from and compares its content after a change. Keys and
 * values come from fixed formulas, so a test can recompute the expected value of a plan with
 * PlanValue instead of storing it. ReadContent parses the file into sections, which
 * OthersUnchanged then compares.
 */
#include "plans/plan_file_fixture.h"

#include "plans/plan_codec.h"
#include "test_support/temp_dir.h"

namespace plan_fixture {

std::vector<std::wstring> ChampionKeys() {
    std::vector<std::wstring> keys{L"Annie", L"Gappy"};
    for (int n = 2; n < 61; ++n) keys.push_back(L"Champion" + std::wstring(n < 10 ? L"0" : L"") + std::to_wstring(n));
    return keys;
}

std::wstring PlanValue(const std::wstring& key, int position) {
    if (key == L"Gappy" && (position == 0 || position == 2)) return {};
    plans::ItemLines lines{};
    for (int n = 0; n < plans::kLineCount; ++n)
        for (int slot = 0; slot < plans::kSlotsPerLine; ++slot)
            lines[n][slot] = 1000 + static_cast<int32_t>(key.size()) * 7 + position * 100 + n * 10 + slot;
    return plans::EncodePlanValue(key + L" 方案 " + std::to_wstring(position + 1), lines).value;
}

std::string PlanFileBytes() {
    std::wstring text;
    for (const std::wstring& key : ChampionKeys()) {
        text += L"[" + key + L"]\r\n";
        for (int position = 0; position < 4; ++position)
            text += std::to_wstring(position + 1) + L"=" + PlanValue(key, position) + L"\r\n";
    }
    std::string bytes = "\xFF\xFE";
    // Low byte first, to match the FF FE mark.
    for (wchar_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>((c >> 8) & 0xFF));
    }
    return bytes;
}

plans::IniContent ReadContent(const std::wstring& path) {
    const std::string bytes = test_support::ReadFileBytes(path);
    return plans::ParseIniText(plans::DecodeUnicodeIniBytes(bytes, plans::DetectIniEncoding(bytes)));
}

std::string OthersUnchanged(const plans::IniContent& before, const plans::IniContent& after,
                            const std::wstring& changed) {
    std::wstring lower = changed;
    // Parsed section names are in lower case, so "Annie" must be lowered to match.
    for (wchar_t& c : lower) c = static_cast<wchar_t>(towlower(c));
    auto without = [&lower](const plans::IniContent& content) {
        plans::IniContent others;
        for (const plans::IniSection& section : content)
            if (section.name != lower) others.push_back(section);
        return others;
    };
    const plans::IniContent a = without(before), b = without(after);
    if (a.size() != b.size())
        return "other sections: " + std::to_string(a.size()) + " before, " + std::to_string(b.size()) + " after";
    // Sections are compared by place, so a changed order counts as a difference; the index
    // reported skips the changed champion.
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i])) return "section " + std::to_string(i) + " differs";
    return {};
}

}  // namespace plan_fixture
