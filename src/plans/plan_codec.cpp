/*
 * Converts a plan between its name and item ids and the single text value that stores them.
 * Encoding checks the name and every id first, then joins the pieces and checks the total length,
 * so a refusal carries no text. Decoding reports no errors: the value is split by its markers
 * while still wide, each section is narrowed, and its codes are read at fixed offsets, with 0 for
 * whatever is absent or unreadable. Both directions share one marker table and one alphabet, so
 * changing either alters how existing values read.
 */
#include "plans/plan_codec.h"

#include <algorithm>
#include <cstring>

namespace plans {
namespace {

// Index n marks line n + 1. All markers must keep the same length, because MakeStorableName
// measures every line with the first one.
constexpr std::wstring_view kLineMarkers[kLineCount] = {L"[kind_1]", L"[kind_2]", L"[kind_3]", L"[kind_4]",
                                                        L"[kind_5]"};

// The zero character needs its own test: strchr would find the alphabet's terminator and give 64,
// which is no digit.
int DigitValue(char c) {
    const char* found = std::strchr(kItemCodeAlphabet, c);
    if (c == '\0' || found == nullptr) return -1;
    return static_cast<int>(found - kItemCodeAlphabet);
}

bool FitsShortCodes(const ItemLine& line) {
    return std::all_of(line.begin(), line.end(), [](int32_t id) { return id <= kLargestShortItemId; });
}

// One id above 4095 widens the whole line, from 12 characters to 1 + 6 * 4 = 25.
std::wstring EncodeLine(const ItemLine& line) {
    const bool wide = !FitsShortCodes(line);
    const int digits = wide ? kWideCodeDigits : kShortCodeDigits;
    std::string codes;
    if (wide) codes.push_back(kWideLineMark);
    for (int32_t id : line) codes += EncodeItemCode(id, digits);
    return std::wstring(codes.begin(), codes.end());
}

}  // namespace

PlanNameProblem CheckPlanName(std::wstring_view name) {
    if (name.find(L')') != std::wstring_view::npos) return PlanNameProblem::ClosingMark;
    for (std::wstring_view marker : kLineMarkers)
        if (name.find(marker) != std::wstring_view::npos) return PlanNameProblem::LineMarker;
    // The length is given because the set contains a zero character, at which a plain literal
    // would end.
    if (name.find_first_of(std::wstring_view(L"\r\n\0", 3)) != std::wstring_view::npos)
        return PlanNameProblem::LineBreak;
    return PlanNameProblem::None;
}

std::wstring MakeStorableName(std::wstring_view name, const ItemLines& lines) {
    // A failed find gives npos, the largest size_t, so std::min keeps the earliest real hit.
    size_t keep = name.find_first_of(std::wstring_view(L")\r\n\0", 4));
    for (std::wstring_view marker : kLineMarkers) keep = std::min(keep, name.find(marker));
    if (keep != std::wstring_view::npos) name = name.substr(0, keep);

    // Five short lines take 2 + 5 * (8 + 12) = 102 characters and leave 153 for the name; five
    // wide ones take 167 and leave 88.
    size_t linesLength = 2;  // the parentheses
    for (const ItemLine& line : lines) linesLength += kLineMarkers[0].size() + EncodeLine(line).size();
    const size_t room = kMaxPlanValueLength > linesLength ? kMaxPlanValueLength - linesLength : 0;
    if (name.size() > room) {
        name = name.substr(0, room);
        // Never keep half of a surrogate pair.
        if (!name.empty() && name.back() >= 0xD800 && name.back() <= 0xDBFF) name.remove_suffix(1);
    }
    return std::wstring(name);
}

// Fills from the right: 70 in two digits is 1 * 64 + 6, "16". High digits that do not fit are
// dropped and a negative id gives zeros, so EncodePlanValue checks the range beforehand.
std::string EncodeItemCode(int32_t id, int digits) {
    std::string code(static_cast<size_t>(digits), '0');
    for (int i = digits - 1; i >= 0 && id > 0; --i, id /= 64) code[static_cast<size_t>(i)] = kItemCodeAlphabet[id % 64];
    return code;
}

int32_t DecodeItemCode(std::string_view text, int digits) {
    int32_t value = 0;
    for (size_t i = 0; i < text.size() && i < static_cast<size_t>(digits); ++i) {
        const int digit = DigitValue(text[i]);
        if (digit < 0) return 0;
        value = value * 64 + digit;
    }
    return value;
}

EncodedPlan EncodePlanValue(std::wstring_view name, const ItemLines& lines) {
    if (CheckPlanName(name) != PlanNameProblem::None) return {PlanEncodeStatus::NameNotStorable, {}};
    for (const ItemLine& line : lines)
        for (int32_t id : line)
            if (id < 0 || id > kLargestStorableItemId) return {PlanEncodeStatus::ItemIdNotStorable, {}};

    std::wstring value = L"(";
    value += name;
    value += L')';
    for (int n = 0; n < kLineCount; ++n) {
        value += kLineMarkers[n];
        value += EncodeLine(lines[static_cast<size_t>(n)]);
    }
    if (value.size() > kMaxPlanValueLength) return {PlanEncodeStatus::TooLong, {}};
    return {PlanEncodeStatus::Ok, std::move(value)};
}

ItemLine DecodeLineSection(std::string_view section) {
    int digits = kShortCodeDigits;
    if (!section.empty() && section.front() == kWideLineMark) {
        digits = kWideCodeDigits;
        section.remove_prefix(1);
    }
    ItemLine line{};
    // Fixed offsets confine a bad character to its own slot; slots past the end of the text stay
    // 0.
    for (size_t k = 0; k < line.size(); ++k) {
        const size_t offset = k * static_cast<size_t>(digits);
        if (offset >= section.size()) break;
        line[k] = DecodeItemCode(section.substr(offset), digits);
    }
    return line;
}

PlanValueParts SplitPlanValue(std::wstring_view value) {
    constexpr size_t npos = std::wstring_view::npos;
    size_t markerAt[kLineCount];
    // The search covers the name too, which is why CheckPlanName refuses markers there.
    for (int n = 0; n < kLineCount; ++n) markerAt[n] = value.find(kLineMarkers[n]);

    PlanValueParts parts;
    const size_t close = value.find(L')');
    const size_t nameEnd = close != npos ? close : std::min(markerAt[0], value.size());
    // The test also keeps nameEnd - 1 from wrapping when the value is empty or starts with a
    // marker.
    if (nameEnd > 1) parts.name = std::wstring(value.substr(1, nameEnd - 1));

    for (int n = 0; n < kLineCount; ++n) {
        if (markerAt[n] == npos) continue;
        const size_t start = markerAt[n] + kLineMarkers[n].size();
        size_t end = value.size();
        if (n + 1 < kLineCount && markerAt[n + 1] != npos && markerAt[n + 1] >= start) {
            end = markerAt[n + 1];
        } else {
            // The next line's marker is missing or earlier: stop at whichever marker follows.
            for (size_t at : markerAt)
                if (at != npos && at >= start) end = std::min(end, at);
        }
        // A wide section needs 25 characters, so the limit cuts only surplus text.
        const size_t length = std::min(end - start, kMaxLineSectionLength);
        parts.sections[static_cast<size_t>(n)] = std::wstring(value.substr(start, length));
    }
    return parts;
}

// Gives one character per unit, so codes keep their offsets; "?" is outside the alphabet and makes
// its code 0.
std::string NarrowToAscii(std::wstring_view text) {
    std::string narrow;
    narrow.reserve(text.size());
    for (wchar_t c : text) narrow.push_back(static_cast<uint32_t>(c) < 128 ? static_cast<char>(c) : '?');
    return narrow;
}

DecodedPlan DecodePlanValue(std::wstring_view value, const NarrowText& narrow) {
    PlanValueParts parts = SplitPlanValue(value);
    DecodedPlan plan;
    plan.name = std::move(parts.name);
    for (int n = 0; n < kLineCount; ++n)
        plan.lines[static_cast<size_t>(n)] = DecodeLineSection(narrow(parts.sections[static_cast<size_t>(n)]));
    return plan;
}

}  // namespace plans
