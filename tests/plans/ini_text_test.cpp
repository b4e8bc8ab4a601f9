// The INI content rules the plan file's copy is checked with: the same content
// compares equal however the profile functions space it, and a lost section, key or
// value, or a value cut short, never does.
#include "plans/ini_text.h"

#include <gtest/gtest.h>

#include <string>

using plans::IniContent;
using plans::IniSection;
using plans::ParseIniText;

namespace plans {
// Readable failures: the section name and its keys.
void PrintTo(const IniSection& section, std::ostream* out) {
    *out << "[" << testing::PrintToString(section.name) << "]";
    for (const std::wstring& line : section.lines) *out << " " << testing::PrintToString(line);
}
}  // namespace plans

TEST(IniText, SectionsInOrderWithTheFirstOfEachKey) {
    const IniContent content = ParseIniText(
        L"top=1\r\n; a comment\r\n[Annie]\r\n1=(a)x\r\n 2 =  (b)y  \r\n1=later\r\n\r\n[Other]junk\n"
        L"key=\nno equals sign\n[ANNIE]\n1=second section\n");
    const IniContent expected = {
        IniSection{L"", {{L"top", L"1"}}, {L"top=1", L"; a comment"}},
        IniSection{L"annie", {{L"1", L"(a)x"}, {L"2", L"(b)y"}}, {L"1=(a)x", L"2=(b)y", L"1=later"}},
        IniSection{L"other", {{L"key", L""}}, {L"key=", L"no equals sign"}},
        IniSection{L"annie", {{L"1", L"second section"}}, {L"1=second section"}},
    };
    EXPECT_EQ(content, expected);
}

TEST(IniText, SpacingAndCaseDoNotCountLossesDo) {
    const IniContent original =
        ParseIniText(L"[Annie]\r\n1=(a)[kind_1]0102\r\n2=\r\n[Garen]\r\n1=(g)\r\n;note\r\n1=(g2)\r\n");
    EXPECT_EQ(ParseIniText(L"[annie]\n 1 = (a)[kind_1]0102 \n2 =\n\n[GAREN]\n1=(g)\n  ;note\n1 =(g2)"), original);
    for (const wchar_t* changed : {
             L"[Annie]\r\n1=(a)[kind_1]0102\r\n2=\r\n",                                         // a section lost
             L"[Annie]\r\n1=(a)[kind_1]0102\r\n2=\r\n[Garen]\r\n;note\r\n1=(g2)\r\n",           // a key lost
             L"[Annie]\r\n1=(a)[kind_1]01\r\n2=\r\n[Garen]\r\n1=(g)\r\n;note\r\n1=(g2)\r\n",    // a value cut
             L"[Annie]\r\n1=(a)[kind_1]0102\r\n[Garen]\r\n1=(g)\r\n;note\r\n1=(g2)\r\n",        // an empty key lost
             L"[Annie]\r\n1=(a)[kind_1]0102\r\n2=\r\n[Garen]\r\n1=(g)\r\n1=(g2)\r\n",           // a comment lost
             L"[Annie]\r\n1=(a)[kind_1]0102\r\n2=\r\n[Garen]\r\n1=(g)\r\n;note\r\n",            // a repeated key lost
             L"[Garen]\r\n1=(g)\r\n;note\r\n1=(g2)\r\n[Annie]\r\n1=(a)[kind_1]0102\r\n2=\r\n",  // sections swapped
         }) {
        EXPECT_NE(ParseIniText(changed), original) << changed;
    }
}

TEST(IniText, ValuesAreSetAsAProfileWriteSetsThem) {
    IniContent content = ParseIniText(L"[Annie]\n1=old\n2=kept\n1=repeated\n[annie]\n1=shadowed\n");
    plans::SetIniValues(content, L"ANNIE", {{L"1", L"  new"}, {L"3", L""}});
    plans::SetIniValues(content, L"Garen", {{L"1", L"(g)"}});
    const IniContent expected = {
        IniSection{
            L"annie", {{L"1", L"new"}, {L"2", L"kept"}, {L"3", L""}}, {L"1=new", L"2=kept", L"1=repeated", L"3="}},
        IniSection{L"annie", {{L"1", L"shadowed"}}, {L"1=shadowed"}},
        IniSection{L"garen", {{L"1", L"(g)"}}, {L"1=(g)"}},
    };
    EXPECT_EQ(content, expected);
    // What the profile functions write for that change reads as the same content.
    EXPECT_EQ(ParseIniText(L"[Annie]\n1=new\n2=kept\n1=repeated\n3=\n[annie]\n1=shadowed\n[Garen]\n1=(g)"), expected);

    EXPECT_TRUE(plans::HoldsIniValues(content, L"Annie", {{L"1", L"new"}, {L"3", L""}}));
    EXPECT_FALSE(plans::HoldsIniValues(content, L"Annie", {{L"1", L"shadowed"}}));
    EXPECT_FALSE(plans::HoldsIniValues(content, L"Annie", {{L"4", L""}})) << "a missing key is not an empty one";
    EXPECT_FALSE(plans::HoldsIniValues(content, L"Lux", {{L"1", L""}}));
}

TEST(IniText, BytesAreReadByTheirByteOrderMark) {
    using plans::IniEncoding;
    struct Case {
        std::string bytes;
        IniEncoding encoding;
        std::wstring text;
    } cases[] = {
        {"[a]\r\n1=x", IniEncoding::Ansi, L""},
        {std::string("\xFF\xFE[\0a\0]\0\x39\x65", 10), IniEncoding::Utf16Le, L"[a]\u6539"},
        {std::string("\xFF\xFE[\0a\0]", 7), IniEncoding::Utf16Le, L"[a"},  // a cut odd byte is no character
        {std::string("\xFE\xFF\0[\0a\x65\x39", 8), IniEncoding::Utf16Be, L"[a\u6539"},
        {"\xEF\xBB\xBF[a]\xE6\x94\xB9", IniEncoding::Utf8, L"[a]\u6539"},
        {"\xFF", IniEncoding::Ansi, L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plans::DetectIniEncoding(c.bytes), c.encoding) << c.bytes;
        EXPECT_EQ(plans::DecodeUnicodeIniBytes(c.bytes, c.encoding), c.text) << c.bytes;
    }
}
