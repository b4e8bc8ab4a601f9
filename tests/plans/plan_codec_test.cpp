// The plan value text form: item codes, names, the wide form for large ids, and
// reading values that are short, cut or malformed.
#include "plans/plan_codec.h"

#include <gtest/gtest.h>

#include <string>

using plans::DecodePlanValue;
using plans::EncodePlanValue;
using plans::ItemLines;
using plans::PlanEncodeStatus;

namespace {

const std::wstring kEmptyLines =
    L"[kind_1]000000000000[kind_2]000000000000[kind_3]000000000000[kind_4]000000000000[kind_5]000000000000";

ItemLines LinesWithFirstSlot(int32_t id) {
    ItemLines lines{};
    lines[0][0] = id;
    return lines;
}

}  // namespace

TEST(ItemCode, TwoDigitCodesUseTheAlphabetMostSignificantFirst) {
    struct Case {
        int32_t id;
        const char* code;
    } cases[] = {{0, "00"}, {5, "05"}, {63, "0~"}, {64, "10"}, {1001, "fF"}, {3006, "K_"}, {4095, "~~"}};
    for (const Case& c : cases) {
        EXPECT_EQ(plans::EncodeItemCode(c.id, 2), c.code) << c.id;
        EXPECT_EQ(plans::DecodeItemCode(c.code, 2), c.id) << c.code;
    }
}

TEST(ItemCode, ShortAndInvalidCodesReadAsTheyAlwaysDid) {
    struct Case {
        const char* text;
        int32_t id;
    } cases[] = {
        {"", 0},        // end of the section
        {"f", 15},      // one character left: that digit's value
        {"fF9", 1001},  // only two digits are read
        {"f!", 0},      // a character outside the alphabet spoils the code
        {"!F", 0},     {"?", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(plans::DecodeItemCode(c.text, 2), c.id) << c.text;
}

TEST(PlanValue, EmptyPlanIs102Characters) {
    const auto encoded = EncodePlanValue(L"", ItemLines{});
    ASSERT_EQ(encoded.status, PlanEncodeStatus::Ok);
    EXPECT_EQ(encoded.value, L"()" + kEmptyLines);
    EXPECT_EQ(encoded.value.size(), 102u);
}

TEST(PlanValue, SmallIdsKeepTheTwoDigitFormExactly) {
    ItemLines lines{};
    lines[0] = {1001, 2003, 0, 0, 0, 5};
    lines[1][0] = 3006;
    lines[4][5] = 4095;
    const auto encoded = EncodePlanValue(L"方案 1", lines);
    ASSERT_EQ(encoded.status, PlanEncodeStatus::Ok);
    EXPECT_EQ(encoded.value,
              L"(方案 1)[kind_1]fFvj00000005[kind_2]K_0000000000[kind_3]000000000000[kind_4]000000000000"
              L"[kind_5]0000000000~~");
}

TEST(PlanValue, EveryIdUpToTheLargestSupportedReadsBackUnchanged) {
    const int32_t ids[] = {0, 5, 63, 64, 1001, 3006, 4095, 4096, 6672, 223172, 771500, plans::kLargestStorableItemId};
    for (int32_t id : ids) {
        for (int line = 0; line < plans::kLineCount; ++line) {
            ItemLines lines{};
            lines[line] = {id, 1, id, 0, 4095, id};
            const auto encoded = EncodePlanValue(L"p", lines);
            ASSERT_EQ(encoded.status, PlanEncodeStatus::Ok) << id;
            const auto decoded = DecodePlanValue(encoded.value);
            EXPECT_EQ(decoded.lines, lines) << id << " on line " << line + 1;
            EXPECT_EQ(decoded.name, L"p");
        }
    }
}

TEST(PlanValue, OnlyALineWithALargeIdTakesTheWideForm) {
    ItemLines lines{};
    lines[1] = {6672, 1001, 0, 0, 0, 0};
    lines[2] = {1001, 0, 0, 0, 0, 0};
    const auto encoded = EncodePlanValue(L"", lines);
    ASSERT_EQ(encoded.status, PlanEncodeStatus::Ok);
    // 6672 = 1*64^2 + 40*64 + 16 -> "01Eg"; 1001 -> "00fF".
    EXPECT_EQ(encoded.value,
              L"()[kind_1]000000000000[kind_2]*01Eg00fF0000000000000000[kind_3]fF0000000000[kind_4]000000000000"
              L"[kind_5]000000000000");
}

TEST(PlanValue, RefusesWhatWouldNotReadBack) {
    struct Case {
        std::wstring name;
        int32_t id;
        PlanEncodeStatus status;
    } cases[] = {
        {L"a)b", 0, PlanEncodeStatus::NameNotStorable},
        {L")", 0, PlanEncodeStatus::NameNotStorable},
        {L"x[kind_3]y", 0, PlanEncodeStatus::NameNotStorable},
        {L"two\nlines", 0, PlanEncodeStatus::NameNotStorable},
        {L"cr\r", 0, PlanEncodeStatus::NameNotStorable},
        {std::wstring(L"nul\0x", 5), 0, PlanEncodeStatus::NameNotStorable},
        {L"ok", -1, PlanEncodeStatus::ItemIdNotStorable},
        {L"ok", plans::kLargestStorableItemId + 1, PlanEncodeStatus::ItemIdNotStorable},
        {std::wstring(154, L'n'), 0, PlanEncodeStatus::TooLong},
        {std::wstring(153, L'n'), 4096, PlanEncodeStatus::TooLong},
        {L"(方案)", 0, PlanEncodeStatus::NameNotStorable},
        // Harmless look-alikes stay allowed.
        {L"[kind_6] [kind_] (x", 0, PlanEncodeStatus::Ok},
        {std::wstring(153, L'n'), 4095, PlanEncodeStatus::Ok},
    };
    for (const Case& c : cases) {
        const auto encoded = EncodePlanValue(c.name, LinesWithFirstSlot(c.id));
        EXPECT_EQ(encoded.status, c.status) << c.name.size() << " " << c.id;
        if (c.status != PlanEncodeStatus::Ok) {
            EXPECT_TRUE(encoded.value.empty());
        }
    }
}

TEST(PlanValue, NamesUpToTheDocumentedLengthAlwaysFit) {
    ItemLines lines{};
    for (auto& line : lines) line.fill(plans::kLargestStorableItemId);
    const std::wstring longest(plans::kMaxAlwaysStorableNameLength, L'名');
    const auto encoded = EncodePlanValue(longest, lines);
    ASSERT_EQ(encoded.status, PlanEncodeStatus::Ok);
    EXPECT_EQ(encoded.value.size(), plans::kMaxPlanValueLength);
    EXPECT_EQ(DecodePlanValue(encoded.value).name, longest);
    EXPECT_EQ(EncodePlanValue(longest + L"x", lines).status, PlanEncodeStatus::TooLong);
}

TEST(PlanValue, ReadsValuesThatAreShortCutOrMalformed) {
    struct Case {
        const wchar_t* value;
        const wchar_t* name;
        ItemLines lines;
    } cases[] = {
        // Sections shorter than twelve characters: missing slots are 0, a lone digit counts.
        {L"(a)[kind_1]fF5[kind_2][kind_3]K_[kind_4]0[kind_5]", L"a", {{{1001, 5}, {}, {3006}, {}, {}}}},
        // The first character is dropped whatever it is; the name ends at the first ")".
        {L"Xname)tail)[kind_1]01", L"name", {{{1}}}},
        // A stored ")" in an old value: the name is cut and the rest is not a line.
        {L"(a)b)[kind_1]02[kind_2]03[kind_3]04[kind_4]05[kind_5]06", L"a", {{{2}, {3}, {4}, {5}, {6}}}},
        // A missing marker leaves its line empty; the line before ends at the next marker.
        {L"(m)[kind_1]0102[kind_3]03", L"m", {{{1, 2}, {}, {3}, {}, {}}}},
        // Markers out of order: each line ends at the next marker after it, or at the end.
        {L"(o)[kind_2]07[kind_1]08", L"o", {{{8}, {7}, {}, {}, {}}}},
        // Markers in order but with another one between: the line runs to its successor.
        {L"()[kind_1]01[kind_3]02[kind_2]03", L"", {{{1, 0, 1175, 894, 0, 2}, {3}, {2}, {}, {}}}},
        // No ")" at all: the name runs up to the first line marker.
        {L"(open[kind_1]09", L"open", {{{9}}}},
        // The seventh code and beyond are ignored.
        {L"()[kind_1]0102030405060708", L"", {{{1, 2, 3, 4, 5, 6}}}},
        // A wide line cut short reads what is there.
        {L"()[kind_1]*01Eg00f", L"", {{{6672, 15}}}},
        {L"", L"", {}},
    };
    for (const Case& c : cases) {
        const auto decoded = DecodePlanValue(c.value);
        EXPECT_EQ(decoded.name, c.name) << c.value;
        EXPECT_EQ(decoded.lines, c.lines) << c.value;
    }
}

TEST(PlanValue, SectionsAreCountedInNarrowedCharacters) {
    // A double-byte code page turns one wide character into two bytes, which moves
    // the codes after it; the decoder works on the narrowed text.
    const auto doubleByte = [](std::wstring_view text) {
        std::string narrow;
        for (wchar_t c : text) narrow += c < 128 ? std::string(1, static_cast<char>(c)) : std::string("\x81\x81");
        return narrow;
    };
    const std::wstring value = L"()[kind_1]\u00e90102";
    EXPECT_EQ(DecodePlanValue(value, doubleByte).lines[0], (plans::ItemLine{0, 1, 2, 0, 0, 0}));
    EXPECT_EQ(DecodePlanValue(value).lines[0], (plans::ItemLine{0, 64, 2, 0, 0, 0}));
}

TEST(PlanValue, OldNamesAreCutToWhatCanBeWrittenBack) {
    ItemLines wide{};
    wide[0][0] = 6672;
    struct Case {
        std::wstring name;
        ItemLines lines;
        std::wstring storable;
    } cases[] = {
        {L"方案 1", {}, L"方案 1"},
        {L"a[kind_3]b", {}, L"a"},
        {L"x[kind_5]y[kind_1]", {}, L"x"},
        {std::wstring(200, L'n'), {}, std::wstring(153, L'n')},
        {std::wstring(200, L'n'), wide, std::wstring(140, L'n')},
        // A surrogate pair straddling the cut is dropped whole.
        {std::wstring(152, L'n') + L"\xD83D\xDE00", {}, std::wstring(152, L'n')},
    };
    for (const Case& c : cases) {
        const std::wstring storable = plans::MakeStorableName(c.name, c.lines);
        EXPECT_EQ(storable, c.storable) << c.name.size();
        EXPECT_EQ(EncodePlanValue(storable, c.lines).status, PlanEncodeStatus::Ok);
    }
}
