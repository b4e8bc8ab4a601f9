// Reading the item data set and converting item descriptions.
#include "catalogue/item_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace catalogue {
namespace {

TEST(ItemDescription, RemovesKnownTagsAndBreaksLines) {
    struct Case {
        const wchar_t* info;
        const wchar_t* expected;
    };
    // Matching is literal, down to letter case and quote style: <BR>, <Stats> and the cyan tag in
    // double quotes come back untouched. A closing </font> goes even when its opening tag was
    // kept, which is why the orange row ends with an opener alone.
    const Case cases[] = {
        {L"Boots<br><stats>25</stats>", L"Boots\n25"},
        {L"<groupLimit>1</groupLimit><br><br><unique>U:</unique> x<br><i>(note)</i>", L"1\n\nU: x\n(note)"},
        {L"<passive>P</passive><active>A</active><consumable>C</consumable><aura>R</aura>", L"PACR"},
        {L"<font color='#BBFFFF'>cyan</font> <font color='#FDD017'>gold</font>", L"cyan gold"},
        // Anything not listed stays as written, closing tag included.
        {L"<font color='#FF8811'>orange</font>", L"<font color='#FF8811'>orange"},
        {L"<mana>50</mana><BR><Stats>", L"<mana>50</mana><BR><Stats>"},
        {L"<font color=\"#BBFFFF\">x", L"<font color=\"#BBFFFF\">x"},
        // Each step runs once over the text: a tag formed by a later removal stays.
        {L"<st<i>ats>", L"<stats>"},
        {L"", L""},
    };
    for (const Case& c : cases) EXPECT_EQ(ConvertItemDescription(c.info), c.expected) << testing::PrintToString(c.info);
}

TEST(ItemDocument, FillsEveryFieldFromTheAttributes) {
    // The u8 prefix fixes the bytes as UTF-8 whatever character set the compiler uses for plain
    // literals; the raw string lets the attribute quotes stand unescaped.
    const char* xml =
        u8R"(<?xml version="1.0" encoding="utf-8"?>
<items>
  <RECORD id="3089" name="灭世者的死亡之帽" price="840" allprice="3300" child1="0" child2="1026" child3="x"
          child6="1058" parent="3040,3003" tags="spell_damage"
          info="&lt;stats&gt;+120&lt;/stats&gt;&lt;br&gt;more"/>
  <OTHER id="1"/>
  <RECORD id="1001"/>
</items>)";
    const ItemList items = ParseItemDocument(xml);
    // OTHER gives no item, so three child elements make two entries. The fatal check also guards
    // the indexing below.
    ASSERT_EQ(items.size(), 2u);
    const ItemInfo& cap = *items[0];
    EXPECT_EQ(cap.id, 3089);
    EXPECT_EQ(cap.name, L"\x706D\x4E16\x8005\x7684\x6B7B\x4EA1\x4E4B\x5E3D");
    EXPECT_EQ(cap.price, 840);
    EXPECT_EQ(cap.totalPrice, 3300);
    // child1 is 0 and child3 reads as 0, so both drop out; child6 still counts although child4 and
    // child5 are absent, so a gap does not end the search.
    EXPECT_EQ(cap.children, (std::vector<int32_t>{1026, 1058})) << "zeros and non-numbers are skipped";
    EXPECT_EQ(cap.parents, (std::vector<int32_t>{3040, 3003}));
    EXPECT_EQ(cap.tags, L"spell_damage");
    // The XML parse turns the entities into <stats>+120</stats><br>more first; the tag removal
    // then works on that text.
    EXPECT_EQ(cap.description, L"+120\nmore");
    EXPECT_EQ(cap.picture, nullptr);
    EXPECT_EQ(cap.shown, 0);

    // An absent attribute ends up as zero, an empty string or an empty list, and the record itself
    // is still kept.
    const ItemInfo& bare = *items[1];
    EXPECT_EQ(bare.id, 1001);
    EXPECT_EQ(bare.name, L"");
    EXPECT_EQ(bare.price, 0);
    EXPECT_EQ(bare.totalPrice, 0);
    EXPECT_TRUE(bare.children.empty());
    EXPECT_TRUE(bare.parents.empty());
    EXPECT_EQ(bare.tags, L"");
    EXPECT_EQ(bare.description, L"");
}

TEST(ItemDocument, ReadsNumbersAndParentListsLikeTheCLibrary) {
    struct Case {
        const char* attributes;
        int32_t id;
        int32_t price;
        std::vector<int32_t> parents;
    };
    // Parents follow the comma-list rule, unlike the children above: an empty field ends the list,
    // so "3006,,3009" gives 3006 alone, while "x" is a field with a value and stays in as 0.
    const Case cases[] = {
        {R"(id=" 3006" price="-5" parent="3006,3009,3047")", 3006, -5, {3006, 3009, 3047}},
        {R"(id="12ab" price="abc" parent="3006,,3009")", 12, 0, {3006}},
        {R"(id="1" parent=",3006")", 1, 0, {}},
        {R"(id="1" parent="x,3006")", 1, 0, {0, 3006}},
        {R"(id="1" parent="3006,")", 1, 0, {3006}},
    };
    for (const Case& c : cases) {
        const ItemList items = ParseItemDocument(std::string("<items><RECORD ") + c.attributes + "/></items>");
        ASSERT_EQ(items.size(), 1u) << c.attributes;
        EXPECT_EQ(items[0]->id, c.id) << c.attributes;
        EXPECT_EQ(items[0]->price, c.price) << c.attributes;
        EXPECT_EQ(items[0]->parents, c.parents) << c.attributes;
    }
}

TEST(ItemTable, FirstRecordPerIdStaysAndAMissingIdIsZero) {
    ItemTable table;
    // The record without an id takes key 0 first, so of the five records the later "explicit zero"
    // is dropped along with the second 3006, leaving three.
    AddItems(table, ParseItemDocument(R"(<items>
      <RECORD id="3006" name="first" price="1"/>
      <RECORD name="no id"/>
      <RECORD id="3006" name="second" price="2"/>
      <RECORD id="0" name="explicit zero"/>
      <RECORD id="1001" name="boots"/>
    </items>)"));
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table.at(3006)->name, L"first");
    EXPECT_EQ(table.at(3006)->price, 1);
    EXPECT_EQ(table.at(0)->name, L"no id");
    // The table is walked in ascending id, not in the order of insertion, which was 3006, 0, 1001.
    std::vector<int32_t> ids;
    for (const auto& [id, item] : table) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 1001, 3006}));
}

TEST(ItemDocument, UnusableTextGivesNoItems) {
    // In the second text RECORD is never closed. The error costs the whole document: the record is
    // not returned although its id stands before the error.
    for (const char* xml : {"", "<items><RECORD id='1'></items>", "plain text"}) {
        EXPECT_TRUE(ParseItemDocument(xml).empty()) << xml;
    }
}

}  // namespace
}  // namespace catalogue
