// Hostile XML: the nesting measure that guards TinyXML's recursion, the host-file
// limits, and inputs that once made the parse read past the end of its buffer.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/champion_parser.h"
#include "catalogue/item_parser.h"
#include "catalogue/xml_limits.h"
#include "test_support/tinyxml_depth.h"

namespace catalogue {
namespace {

std::string Nested(int depth) {
    std::string xml;
    for (int i = 0; i < depth; ++i) xml += "<e>";
    for (int i = 0; i < depth; ++i) xml += "</e>";
    return xml;
}

TEST(XmlNesting, MatchesWhatTinyXmlBuilds) {
    struct Case {
        const char* xml;
        int depth;
    };
    const Case cases[] = {
        {"", 0},
        {"<a/>", 1},
        {"<?xml version='1.0'?><a><b><c/></b><b/></a>", 3},
        {"<a/><b><c/></b>", 2},                  // more than one top-level element
        {"<a x='<b><b>' y=\"/>\"><c/></a>", 2},  // markup inside attribute values
        {"<a x=v/><b/>", 1},                     // unquoted value up to the '/'
        {"<a><!-- <b><c> --><d/></a>", 2},       // comments
        {"<a><![CDATA[<b><c>]]><d/></a>", 2},    // CDATA sections
        {"<a><!DOCTYPE <b><c/></a>", 2},         // "<!" runs to the first '>'
        {"<a>1 < 2 <b/></a>", 1},                // "< " starts an unknown node up to '>'
        {"<a>&#x<b><c><d>x;<e/></a>", 2},        // a reference runs to its ';'
        {"<a>\xE0<b><c/></a>", 2},               // a lead byte takes the next two bytes
        {"<a x='\xC2'><b/>'><c/></a>", 2},       // ... also the closing quote
        {"<?xml version='>'?><a/>", 1},          // quoted '>' in the declaration
        {"\xEF\xBB\xBF<a><b/></a>", 2},          // byte-order mark
        {"<a><b><c><d>", 4},                     // stops at the end, elements begun
        {"<a></a>text<b><c/></b>", 1},           // text after the root ends the parse
    };
    for (const Case& c : cases) {
        const std::string xml(c.xml);
        EXPECT_EQ(MeasureXmlNesting(xml), c.depth) << xml;
        EXPECT_EQ(test_support::TinyXmlDepth(xml), c.depth) << xml;
    }
    // The parse reads up to the first zero byte, and so does the measure.
    const char kZeroInside[] = "<a/>\0<b><c><d/></c></b>";
    EXPECT_EQ(MeasureXmlNesting(std::string(kZeroInside, sizeof kZeroInside - 1)), 1);
}

TEST(XmlNesting, NeverLessThanTinyXmlAfterAnError) {
    // TinyXML gives up on these after an error; the measure may count further, never less.
    const char* cases[] = {
        "<a x='1' x='2'><b><c><d/></c></b></a>",  // duplicate attribute
        "<a><b></c><d><e/></d>",                  // wrong end tag
    };
    for (const char* xml : cases) EXPECT_GE(MeasureXmlNesting(xml), test_support::TinyXmlDepth(xml)) << xml;
}

TEST(XmlNesting, StopsCountingOnceTheLimitIsPassed) {
    EXPECT_EQ(MeasureXmlNesting(Nested(5000), 32), 33);
    EXPECT_EQ(MeasureXmlNesting(Nested(5000)), 5000);
}

TEST(HostXmlLimits, RefusesFilesTooDeepOrTooLarge) {
    EXPECT_EQ(CheckHostXml(Nested(kMaxHostXmlDepth)), HostXmlCheck::Accepted);
    EXPECT_EQ(CheckHostXml(Nested(kMaxHostXmlDepth + 1)), HostXmlCheck::TooDeep);
    // Far too deep for TinyXML's recursion, yet within the size limit.
    EXPECT_EQ(CheckHostXml(Nested(300000)), HostXmlCheck::TooDeep);

    std::string large = "<heroes>";
    large.append(kMaxHostXmlBytes - large.size() - 9, ' ');
    large += "</heroes>";
    ASSERT_EQ(large.size(), kMaxHostXmlBytes);
    EXPECT_EQ(CheckHostXml(large), HostXmlCheck::Accepted);
    large += ' ';
    EXPECT_EQ(CheckHostXml(large), HostXmlCheck::TooLarge);
}

TEST(HostileXml, TextEndingInsideACharacterIsNotReadPastItsEnd) {
    // Found by fuzzing: TinyXML stepped over the missing continuation bytes and read
    // beyond the buffer. The sanitizer build catches any such read.
    const char* cases[] = {
        "<COD id=\"1001\xE4", "<ml ncoding=\"t\xD7", "  <\xCB\xCB\xCBo e=\"\xCB\xE7\xE4", "<a>\xF0",
        "<a>text\xE0\xA0",    "<?xml version='\xF4",
    };
    for (const char* xml : cases) {
        EXPECT_TRUE(ParseChampionDocument(xml).empty()) << xml;
        EXPECT_TRUE(ParseBuildFixDocument(xml).empty()) << xml;
        EXPECT_TRUE(ParseItemDocument(xml).empty()) << xml;
    }
}

}  // namespace
}  // namespace catalogue
