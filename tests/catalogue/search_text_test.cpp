// Matching a search query against champions and items read from data-set lines
// the catalogue script writes.
#include "catalogue/search_text.h"

#include <gtest/gtest.h>

#include <string>

#include "catalogue/champion_parser.h"
#include "catalogue/item_parser.h"

namespace catalogue {
namespace {

constexpr char kHeroes[] =
    u8R"xml(<heroes>
  <champion Key="Annie" Type="038" Name="黑暗之女(安妮)" Search="heianzhinv|hazn|anni|an"/>
  <champion Key="MonkeyKing" Type="0127" Name="齐天大圣(孙悟空)" Search="wukong|qitiandasheng|qtds|sunwukong|swk"/>
  <champion Key="Garen" Type="0127" Name="德玛西亚之力(盖伦)"/>
</heroes>)xml";

constexpr char kItems[] =
    u8R"xml(<items>
  <RECORD id="1036" name="长剑" tags="damage" search="long sword|zhangjian|zj|changjian|cj|攻击力"/>
  <RECORD id="1001" name="速度之靴" tags="boots"/>
</items>)xml";

TEST(SearchText, MatchesNamesPinyinInitialsEnglishAndTagNames) {
    const ChampionList heroes = ParseChampionDocument(kHeroes);
    const ItemList items = ParseItemDocument(kItems);
    ASSERT_EQ(heroes.size(), 3u);
    ASSERT_EQ(items.size(), 2u);
    const std::wstring& annie = heroes[0]->searchText;
    const std::wstring& wukong = heroes[1]->searchText;
    const std::wstring& garen = heroes[2]->searchText;  // no search terms: names only
    const std::wstring& longSword = items[0]->searchText;
    const std::wstring& boots = items[1]->searchText;

    struct Case {
        const std::wstring* text;
        const wchar_t* typed;
        bool matches;
    };
    const Case cases[] = {
        // Chinese: either part of a champion's Name, an item's name.
        {&annie, L"黑暗", true},
        {&annie, L"安妮", true},
        {&longSword, L"长剑", true},
        {&boots, L"之靴", true},
        // Full pinyin and initials, and the other reading of a character with two.
        {&annie, L"heianzhinv", true},
        {&annie, L"hazn", true},
        {&longSword, L"changjian", true},
        {&longSword, L"cj", true},
        // English name and key, an item's English name.
        {&wukong, L"wukong", true},
        {&wukong, L"monkeyk", true},
        {&garen, L"garen", true},
        {&longSword, L"long sw", true},
        // Any letter case, full-width letters, blanks around the query.
        {&annie, L"AnNiE", true},
        {&wukong, L"QiTian", true},
        {&annie, L"ＨＡＺＮ", true},
        {&annie, L"  hazn ", true},
        // Tag names that the sub-filters show.
        {&longSword, L"攻击力", true},
        // No match: another champion's names, across two terms, a tag not listed.
        {&annie, L"garen", false},
        {&garen, L"annie", false},
        {&annie, L"haznan", false},
        {&annie, L"hazn|anni", false},
        {&longSword, L"生命值", false},
        {&boots, L"sudu", false},  // no search terms: no pinyin either
        // An empty or blank query lets everything through.
        {&garen, L"", true},
        {&boots, L"   ", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchesSearch(*c.text, SearchQuery(c.typed)), c.matches) << testing::PrintToString(c.typed);
    }
}

TEST(SearchText, FoldsOnlyAsciiLettersAndFullWidthForms) {
    EXPECT_EQ(FoldForSearch(L"B.F.大剑 Ｚｈｏｎｙａ's ÉÄ"), L"b.f.大剑 zhonya's ÉÄ");
}

}  // namespace
}  // namespace catalogue
