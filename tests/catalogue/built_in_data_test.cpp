// The generated data sets: the classic edition as CommRes.dll carries it, and the
// current edition's files, loaded the way the program loads them.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/app_directory.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue/champion_key.h"
#include "catalogue/champion_merge.h"
#include "catalogue/data_sources.h"
#include "catalogue/item_parser.h"
#include "platform/scoped_win.h"

namespace catalogue {
namespace {

const std::wstring kValidTypeCodes = L"0123456789ab";

// Checks that hold for every edition: texts present, codes valid, no markup left
// for a tooltip, and every id a build or a recipe names is a shop item.
void ExpectConsistent(const ChampionTable& champions, const ItemTable& items) {
    for (const auto& [key, champion] : champions) {
        EXPECT_EQ(key, LowerCaseKey(champion->Key));
        EXPECT_FALSE(champion->Name.empty()) << testing::PrintToString(key);
        EXPECT_EQ(champion->Type.rfind(L"0", 0), 0u) << testing::PrintToString(key);
        EXPECT_EQ(champion->Type.find_first_not_of(kValidTypeCodes), std::wstring::npos);
        std::vector<const BuildPlan*> plans{&champion->defaultBuild};
        for (const BuildPlan& plan : champion->recommendedBuilds) plans.push_back(&plan);
        for (const BuildPlan* plan : plans) {
            for (const ItemLine& line : plan->savedLines) {
                for (int32_t id : line) {
                    EXPECT_TRUE(id == 0 || items.count(id)) << id << " in a build of " << testing::PrintToString(key);
                }
            }
        }
    }
    for (const auto& [id, item] : items) {
        EXPECT_FALSE(item->name.empty()) << id;
        EXPECT_EQ(item->description.find(L'<'), std::wstring::npos)
            << id << ": " << testing::PrintToString(item->description);
        EXPECT_FALSE(item->tags.empty() && item->description.empty()) << id;
        for (int32_t child : item->children) EXPECT_TRUE(items.count(child)) << child << " in recipe of " << id;
        for (int32_t parent : item->parents) EXPECT_TRUE(items.count(parent)) << parent << " built from " << id;
        EXPECT_GE(item->totalPrice, item->price) << id;
    }
}

TEST(BuiltInData, ClassicEditionLoadsFromCommRes) {
    platform::ScopedModule module(::LoadLibraryW((app::GetAppDirectory() + L"CommRes.dll").c_str()));
    ASSERT_TRUE(module);
    ChampionTable champions;
    ItemTable items;
    ASSERT_TRUE(LoadChampionTable(champions, kChampionDataResource, module.Get(), L""));
    ASSERT_TRUE(LoadItemTable(items, kItemDataResource, module.Get()));
    EXPECT_EQ(champions.size(), 123u);
    EXPECT_EQ(items.size(), 202u);
    ExpectConsistent(champions, items);

    const ChampionInfo* annie = FindChampion(champions, L"Annie");
    ASSERT_NE(annie, nullptr);
    EXPECT_EQ(annie->Key, L"Annie");
    EXPECT_EQ(annie->Name, L"\x9ED1\x6697\x4E4B\x5973(\x5B89\x59AE)");
    EXPECT_EQ(annie->Type, L"038");  // mage, ranged
    EXPECT_EQ(annie->defaultBuild.savedLines[0], (ItemLine{1056, 2003, 2003, 3340, 0, 0}));
    EXPECT_EQ(annie->defaultBuild.savedLines[1], (ItemLine{3020, 3027, 3089, 0, 0, 0}));
    EXPECT_TRUE(annie->recommendedBuilds.empty()) << "Annie has no jungle build";

    const ChampionInfo* aatrox = FindChampion(champions, L"aatrox");
    ASSERT_NE(aatrox, nullptr);
    ASSERT_EQ(aatrox->recommendedBuilds.size(), 1u);
    EXPECT_EQ(aatrox->recommendedBuilds[0].name, L"\x6253\x91CE\x51FA\x88C5");
    EXPECT_EQ(aatrox->recommendedBuilds[0].savedLines[0], (ItemLine{1039, 2003, 2003, 3340, 0, 0}));
    EXPECT_EQ(aatrox->recommendedBuilds[0].savedLines[2], aatrox->defaultBuild.savedLines[2]);

    ASSERT_TRUE(items.count(1001));
    const ItemInfo& boots = *items.at(1001);
    EXPECT_EQ(boots.name, L"\x901F\x5EA6\x4E4B\x9774");
    EXPECT_EQ(boots.price, 325);
    EXPECT_EQ(boots.totalPrice, 325);
    EXPECT_EQ(boots.tags, L"boots");
    EXPECT_TRUE(boots.children.empty());
    EXPECT_EQ(boots.parents.front(), 3006);
    EXPECT_NE(boots.description.find(L"+25"), std::wstring::npos);
    EXPECT_NE(boots.description.find(L'\n'), std::wstring::npos);

    const ItemInfo& deathcap = *items.at(3089);
    EXPECT_EQ(deathcap.children, (std::vector<int32_t>{1026, 1058}));
    EXPECT_EQ(deathcap.tags, L"spell_damage");
}

// The current edition is not in this build's CommRes.dll; its files sit beside the test.
std::string EditionFile(const wchar_t* name) {
    const std::optional<std::string> bytes = ReadFileBytes(app::GetAppDirectory() + L"catalogue_current\\" + name);
    EXPECT_TRUE(bytes) << testing::PrintToString(name);
    return bytes.value_or(std::string());
}

TEST(BuiltInData, CurrentEditionHoldsEveryChampionAndTheWholeShop) {
    ChampionTable champions;
    AddChampions(champions, ParseChampionDocument(EditionFile(L"hero.xml")), LowerCaseKey,
                 [](const std::wstring&) { return false; });
    ItemTable items;
    AddItems(items, ParseItemDocument(EditionFile(L"item.xml")));
    EXPECT_EQ(champions.size(), 173u);
    EXPECT_EQ(items.size(), 254u);
    ExpectConsistent(champions, items);
    for (const auto& [key, champion] : champions) {
        EXPECT_EQ(champion->defaultBuild.savedLines, ItemLines{}) << testing::PrintToString(key);
        EXPECT_TRUE(champion->recommendedBuilds.empty());
    }
    EXPECT_EQ(champions.count(L"ambessa"), 1u);
    EXPECT_TRUE(items.count(6653)) << "ids above 4095";
    EXPECT_GT(items.rbegin()->first, 4095);
}

}  // namespace
}  // namespace catalogue
