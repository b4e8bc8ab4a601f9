// UTF-8 decoding, C-style integer reading and the comma-list rule the readers share.
#include "catalogue/text_conversion.h"

#include <gtest/gtest.h>

#include <climits>

namespace catalogue {
namespace {

TEST(Utf8ToWide, DecodesChineseAndAstralCharacters) {
    // E9 BB 91 carries the bits 1001, 111011 and 010001, which join to 0x9ED1.
    EXPECT_EQ(Utf8ToWide("\xE9\xBB\x91\xE6\x9A\x97"), std::wstring(L"\x9ED1\x6697"));
    // U+1F600 becomes a surrogate pair.
    EXPECT_EQ(Utf8ToWide("a\xF0\x9F\x98\x80"), std::wstring(L"a\xD83D\xDE00"));
}

TEST(Utf8ToWide, ReplacesMalformedSequencesOneByOne) {
    struct Case {
        const char* bytes;
        std::wstring expected;
    };
    // The literals are split before "a" because a hex escape would take that letter as another
    // digit. Note the counts: C0 AF gives two replacements, the encoded surrogate a single one for
    // its three bytes.
    const Case cases[] = {
        {"\xFF"
         "a",
         L"\xFFFD"
         L"a"},
        {"\xE9\xBB"
         "a",
         L"\xFFFD"
         L"a"},                         // cut short: the ASCII after it survives
        {"\xC0\xAF", L"\xFFFD\xFFFD"},  // over-long form of "/"
        {"\xED\xA0\x80", L"\xFFFD"},    // encoded surrogate
        {"\xE9\xBB", L"\xFFFD"},        // truncated at the end
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToWide(c.bytes), c.expected) << c.bytes;
}

TEST(ReadCInteger, ReadsLikeTheCLibrary) {
    struct Case {
        const wchar_t* text;
        int32_t expected;
    };
    // A sign must touch its digits, so "- 5" reads as 0, and a value out of range stops at the
    // nearest limit instead of wrapping.
    const Case cases[] = {
        {L"3006", 3006},
        {L"  42", 42},
        {L"\t-7", -7},
        {L"+8", 8},
        {L"12abc", 12},
        {L"abc", 0},
        {L"", 0},
        {L"- 5", 0},
        {L"99999999999", INT_MAX},
        {L"-99999999999", INT_MIN},
        {L"-2147483648", INT_MIN},
        {L"2147483647", INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadCInteger(std::wstring_view(c.text)), c.expected) << "wide: " << testing::PrintToString(c.text);
        // The texts are plain ASCII, so copying them character by character loses nothing and both
        // overloads can share one expectation.
        const std::string narrow(c.text, c.text + wcslen(c.text));
        EXPECT_EQ(ReadCInteger(std::string_view(narrow)), c.expected) << "narrow: " << narrow;
    }
}

TEST(ReadCommaList, StopsAtTheFirstEmptyField) {
    struct Case {
        const wchar_t* text;
        std::vector<int32_t> expected;
    };
    // What ends the list is an empty field, not a zero value: "x" yields 0 and reading goes on,
    // while 3340 after the double comma is never reached.
    const Case cases[] = {
        {L"1001,2003,3340", {1001, 2003, 3340}},
        {L"1001,2003,,3340", {1001, 2003}},
        {L",1001", {}},
        {L"", {}},
        {L"1001,", {1001}},
        {L"x,3006", {0, 3006}},
        {L" 7 , 8", {7, 8}},
        {L"1,2,3,4,5,6,7,8", {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadCommaList(c.text), c.expected) << testing::PrintToString(c.text);
}

}  // namespace
}  // namespace catalogue
