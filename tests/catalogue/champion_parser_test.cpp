// Reading the champion data set and the build-fix file from their bytes.
#include "catalogue/champion_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace catalogue {
namespace {

// Feeds XML text to the two champion readers and checks the records they return.
// ParseChampionDocument takes identity and builds from the champions under the root, while
// ParseBuildFixDocument takes identity and the replace flag from those in the first RecItemFix
// child. Both give an empty list for text that does not parse. Expected lines are written with
// Line, which fills the slots after the given ids with zeros and must be given no more than six.
ItemLine Line(std::initializer_list<int32_t> ids) {
    ItemLine line{};
    std::copy(ids.begin(), ids.end(), line.begin());
    return line;
}

TEST(ChampionDocument, ReadsItemLinesByTheLineRule) {
    struct Case {
        const char* text;
        ItemLine expected;
    };
    // An empty field ends the line, so 1001,2003,,3340 keeps two ids and a leading comma keeps
    // none. Text that is not a number still uses up its slot as 0, which puts 3006 second in
    // abc,3006. Ids after the sixth are dropped.
    const Case cases[] = {
        {"1001,2003,3340", Line({1001, 2003, 3340})},
        {"1001,2003,,3340", Line({1001, 2003})},
        {"1,2,3,4,5,6,7,8", Line({1, 2, 3, 4, 5, 6})},
        {"abc,3006", Line({0, 3006})},
        {",1001", Line({})},
        {"", Line({})},
    };
    for (const Case& c : cases) {
        // LineThird belongs at index 2; the loop below makes sure that no other line receives the
        // ids.
        const std::string xml = std::string("<heroes><champion Key='A'><classic_itemS3><LineThird>") + c.text +
                                "</LineThird></classic_itemS3></champion></heroes>";
        const ChampionList champions = ParseChampionDocument(xml);
        ASSERT_EQ(champions.size(), 1u) << c.text;
        const ItemLines& lines = champions[0]->defaultBuild.savedLines;
        EXPECT_EQ(lines[2], c.expected) << c.text;
        for (int other : {0, 1, 3, 4}) EXPECT_EQ(lines[other], Line({})) << c.text;
    }
}

TEST(ChampionDocument, ReadsIdentityDefaultAndRecommendedBuilds) {
    // The u8 prefix stores the names as UTF-8, matching the XML declaration. Several parts are
    // there to be ignored: the note element, classic_item, dominion_item, the second LineFifth and
    // the second classic_itemS3.
    const char* xml =
        u8R"xml(<?xml version="1.0" encoding="utf-8"?>
<anything>
  <note Key="NotAChampion"/>
  <champion Key="Annie" Id="1" Type="038" Name="黑暗之女(安妮)" NeedPatch="1">
    <classic_item>9,9</classic_item>
    <recmd_item name="打野出装">
      <LineFirst>1039,2003</LineFirst>
      <!-- comments between children are skipped -->
      <LineFifth>2044</LineFifth>
      <LineFifth>9999</LineFifth>
    </recmd_item>
    <classic_itemS3>
      <LineFirst>1056</LineFirst>
      <LineSecond>3020,3027</LineSecond>
    </classic_itemS3>
    <classic_itemS3><LineFirst>7777</LineFirst></classic_itemS3>
    <recmd_item name="second"><LineFourth>3143</LineFourth></recmd_item>
    <dominion_item>1,2</dominion_item>
  </champion>
  <champion/>
</anything>)xml";
    const ChampionList champions = ParseChampionDocument(xml);
    // The champion without attributes or children still gives a record, so there are two.
    ASSERT_EQ(champions.size(), 2u);
    const ChampionInfo& annie = *champions[0];
    EXPECT_EQ(annie.Key, L"Annie");
    EXPECT_EQ(annie.Type, L"038");
    EXPECT_EQ(annie.numericId, 1);
    EXPECT_EQ(champions[1]->numericId, 0);
    EXPECT_EQ(annie.Name, L"\x9ED1\x6697\x4E4B\x5973(\x5B89\x59AE)");
    EXPECT_EQ(annie.hasPlans, 0);
    EXPECT_EQ(annie.defaultBuild.name, L"");
    // Lines not listed in the initializer are zero, so this also checks that the third to fifth
    // lines are empty. 7777 from the repeated classic_itemS3 must not appear.
    EXPECT_EQ(annie.defaultBuild.savedLines, (ItemLines{Line({1056}), Line({3020, 3027})}));
    ASSERT_EQ(annie.recommendedBuilds.size(), 2u);
    EXPECT_EQ(annie.recommendedBuilds[0].name, L"\x6253\x91CE\x51FA\x88C5");
    // The element name decides the index, not the position in the file: LineFirst and LineFifth
    // fill 0 and 4 and leave a gap between them. Of the two LineFifth elements the first wins,
    // giving 2044.
    EXPECT_EQ(annie.recommendedBuilds[0].savedLines,
              (ItemLines{Line({1039, 2003}), Line({}), Line({}), Line({}), Line({2044})}));
    // Unlike classic_itemS3, a repeated recmd_item is not dropped; each becomes a build of its
    // own, in file order.
    EXPECT_EQ(annie.recommendedBuilds[1].name, L"second");
    EXPECT_EQ(annie.recommendedBuilds[1].savedLines[3], Line({3143}));
    // Reading fills savedLines only; editedLines start out empty.
    for (const BuildPlan& plan : annie.recommendedBuilds) EXPECT_EQ(plan.editedLines, ItemLines{});
    EXPECT_TRUE(annie.userPlans.empty());

    const ChampionInfo& bare = *champions[1];
    EXPECT_EQ(bare.Key, L"");
    EXPECT_EQ(bare.Name, L"");
    EXPECT_EQ(bare.defaultBuild.savedLines, ItemLines{}) << "no classic_itemS3 leaves all 30 slots empty";
    EXPECT_TRUE(bare.recommendedBuilds.empty());
}

TEST(ChampionDocument, KeepsEveryRecordInOrderIncludingCaseDuplicates) {
    // Deciding which duplicate wins is the table's job; the reader keeps file order.
    const ChampionList champions =
        ParseChampionDocument("<h><champion Key='Annie' Name='first'/><champion Key='ANNIE' Name='second'/></h>");
    ASSERT_EQ(champions.size(), 2u);
    EXPECT_EQ(champions[0]->Name, L"first");
    EXPECT_EQ(champions[1]->Key, L"ANNIE");
}

TEST(ChampionDocument, UnusableTextGivesNoChampions) {
    // One error discards the whole document: the third text has a readable champion A, yet its
    // missing end tag leaves nothing. The last text has no root element.
    const char* cases[] = {
        "",
        "not xml at all",
        "<heroes><champion Key='A'></heroes>",
        "<?xml version='1.0'?><!-- only a comment -->",
    };
    for (const char* xml : cases) EXPECT_TRUE(ParseChampionDocument(xml).empty()) << xml;
    // Bytes after a zero byte are not part of the text.
    const std::string cut("<h><champion Key='A'/></h>\0<broken", 34);
    // The length of 34 is 26 bytes of XML, the zero byte and the 7 bytes of <broken. Without it
    // the string would end at the zero byte and the tail would never reach the parser.
    EXPECT_EQ(ParseChampionDocument(cut).size(), 1u);
}

TEST(BuildFixDocument, ReadsFixesFromTheWrapperFirstRecItemFix) {
    const char* xml =
        u8R"xml(<root>
  <other><champion Key="Ignored"/></other>
  <RecItemFix>
    <champion Key="Zed" Type="047" Name="影流之主(劫)" ReplaceIFExist="1">
      <recmd_item name="x"><recmd_item_finial>1,2</recmd_item_finial><recmd_item_step>3</recmd_item_step></recmd_item>
      <classic_item>3,4</classic_item>
    </champion>
    <champion Key="Annie"/>
    <champion Key="Ahri" ReplaceIFExist="0"/>
    <champion Key="Ashe" ReplaceIFExist="yes"/>
    <champion Key="Azir" ReplaceIFExist=" -2x"/>
  </RecItemFix>
  <RecItemFix><champion Key="AlsoIgnored"/></RecItemFix>
</root>)xml";
    const std::vector<BuildFix> fixes = ParseBuildFixDocument(xml);
    // Ignored sits under another element and AlsoIgnored in a second RecItemFix, so only the five
    // champions of the first one count.
    ASSERT_EQ(fixes.size(), 5u);
    const ChampionInfo& zed = *fixes[0].champion;
    EXPECT_EQ(zed.Key, L"Zed");
    EXPECT_EQ(zed.Type, L"047");
    EXPECT_EQ(zed.Name, L"\x5F71\x6D41\x4E4B\x4E3B(\x52AB)");
    EXPECT_EQ(zed.defaultBuild.savedLines, ItemLines{}) << "a fix's build content is not used";
    EXPECT_TRUE(zed.recommendedBuilds.empty());
    // The attribute is read as an integer and any non-zero value means replace. In file order, 1
    // is true, a missing attribute, 0 and yes all give 0, and the last value reads as -2 and is
    // true.
    const bool expectedReplace[] = {true, false, false, false, true};
    for (size_t i = 0; i < fixes.size(); ++i) EXPECT_EQ(fixes[i].replaceIfExists, expectedReplace[i]) << i;
}

TEST(BuildFixDocument, NeedsTheWrapperAndItsRecItemFixChild) {
    const char* cases[] = {
        "<RecItemFix><champion Key='Zed'/></RecItemFix>",                      // RecItemFix as root
        "<root><champion Key='Zed'/></root>",                                  // no RecItemFix
        "<root><x><RecItemFix><champion Key='Zed'/></RecItemFix></x></root>",  // too deep
        "<root><RecItemFix><champion Key='Zed'/></RecItemFix>",                // does not parse
    };
    // Each text contains a Zed that would turn up if the wrapper, the depth or the need to parse
    // were relaxed.
    for (const char* xml : cases) EXPECT_TRUE(ParseBuildFixDocument(xml).empty()) << xml;
}

TEST(ChampionDocument, NumericIdIsReadLikeAnIntegerAndUnknownOtherwise) {
    // Leading spaces are skipped and reading stops at the first non-digit, so "  62x" gives 62.
    // Text without a leading number gives 0, the value for unknown, and so does -5, although a
    // negative number does count for ReplaceIFExist.
    const struct {
        const char* attribute;
        int32_t expected;
    } cases[] = {
        {R"(Id="103")", 103}, {R"(Id="  62x")", 62}, {R"(Id="x62")", 0}, {R"(Id="-5")", 0}, {R"(Id="")", 0}, {"", 0},
    };
    for (const auto& c : cases) {
        // The attribute is pasted in whole, so the last case has no Id at all while the one before
        // it has an empty one.
        const std::string xml = std::string("<heroes><champion Key=\"Ahri\" ") + c.attribute + "/></heroes>";
        const ChampionList champions = ParseChampionDocument(xml);
        ASSERT_EQ(champions.size(), 1u) << c.attribute;
        EXPECT_EQ(champions[0]->numericId, c.expected) << c.attribute;
    }
}

}  // namespace
}  // namespace catalogue
