// The generated data sets: CommRes.dll loaded the way the program loads it, and
// both editions' files read by the same readers.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "catalogue/catalogue_loader.h"
#include "catalogue/champion_key.h"
#include "catalogue/champion_merge.h"
#include "catalogue/data_sources.h"
#include "catalogue/item_parser.h"
#include "platform/app_directory.h"
#include "platform/scoped_win.h"

namespace catalogue {
namespace {

// Checks both editions' data through two routes. One test loads the tables from each CommRes.dll,
// compares its resources byte for byte with hero.xml and item.xml beside the test, and looks at a
// few records known in both editions. The other two tests parse those files straight into tables,
// run the shared consistency checks, and then pin what is particular to their edition. Champions
// and items are filled as a pair, because the ids in a build are looked up in the item table.
const std::wstring kValidTypeCodes = L"0123456789ab";

// The counts are compared for equality, so adding or dropping a record in a data file means
// changing its number here as well.
struct Edition {
    const wchar_t* folder;  // beside the test
    const wchar_t* module;  // the edition's CommRes.dll, beside the test
    size_t champions;
    size_t items;
};
constexpr Edition kClassic{L"catalogue_classic\\", L"CommRes.dll", 123, 202};
constexpr Edition kCurrent{L"catalogue_current\\", L"current\\CommRes.dll", 173, 254};

// A file that cannot be read records a failure and yields an empty string, so the caller runs on
// and its own checks fail too.
std::string EditionFile(const Edition& edition, const wchar_t* name) {
    const std::optional<std::string> bytes = ReadFileBytes(platform::GetAppDirectory() + edition.folder + name);
    EXPECT_TRUE(bytes) << testing::PrintToString(name);
    return bytes.value_or(std::string());
}

// Goes from file to table without CommRes.dll or a host directory. The plan check answers false
// for every key, so no saved-plan file has a part in the result.
void LoadEdition(const Edition& edition, ChampionTable& champions, ItemTable& items) {
    AddChampions(champions, ParseChampionDocument(EditionFile(edition, L"hero.xml")), LowerCaseKey,
                 [](const std::wstring&) { return false; });
    AddItems(items, ParseItemDocument(EditionFile(edition, L"item.xml")));
}

// Checks that hold for every edition: texts present, codes valid, no markup left
// for a tooltip, and every id a build or a recipe names is a shop item.
void ExpectConsistent(const ChampionTable& champions, const ItemTable& items) {
    for (const auto& [key, champion] : champions) {
        // The table key has to be the lower-cased form of the record's own key, such as annie for
        // Annie, or a lookup by name would miss the record.
        EXPECT_EQ(key, LowerCaseKey(champion->Key));
        EXPECT_FALSE(champion->Name.empty()) << testing::PrintToString(key);
        // Searching backwards from position 0 can match only at index 0, so this tests that the
        // type starts with 0. It also rules out an empty type, which the next check would let
        // through.
        EXPECT_EQ(champion->Type.rfind(L"0", 0), 0u) << testing::PrintToString(key);
        EXPECT_EQ(champion->Type.find_first_not_of(kValidTypeCodes), std::wstring::npos);
        // Pointers let the default build and the recommended ones share one loop without being
        // copied. They stay valid because the champion is not changed meanwhile.
        std::vector<const BuildPlan*> plans{&champion->defaultBuild};
        for (const BuildPlan& plan : champion->recommendedBuilds) plans.push_back(&plan);
        for (const BuildPlan* plan : plans) {
            for (const ItemLine& line : plan->savedLines) {
                for (int32_t id : line) {
                    // Zero marks an unused slot and is not looked up: of {1056, 2003, 2003, 3340,
                    // 0, 0} only the first four ids must be shop items.
                    EXPECT_TRUE(id == 0 || items.count(id)) << id << " in a build of " << testing::PrintToString(key);
                }
            }
        }
    }
    for (const auto& [id, item] : items) {
        EXPECT_FALSE(item->name.empty()) << id;
        EXPECT_EQ(item->description.find(L'<'), std::wstring::npos)
            << id << ": " << testing::PrintToString(item->description);
        // Calling back() on an empty string is undefined, so the empty test has to come first.
        EXPECT_TRUE(item->description.empty() || item->description.back() != L'\n') << id;
        for (int32_t child : item->children) EXPECT_TRUE(items.count(child)) << child << " in recipe of " << id;
        for (int32_t parent : item->parents) EXPECT_TRUE(items.count(parent)) << parent << " built from " << id;
        // The two prices may be equal: the classic item 1001 has no children and costs 325 both
        // ways.
        EXPECT_GE(item->totalPrice, item->price) << id;
    }
}

// The classic edition is the default beside the program; the current one is built
// into current\ beside it.
TEST(BuiltInData, EachCommResCarriesItsEdition) {
    // The same assertions run for both modules, so the trace names the one that failed. A failing
    // ASSERT leaves the whole test, and the current edition is then not reached.
    for (const Edition* edition : {&kClassic, &kCurrent}) {
        SCOPED_TRACE(testing::PrintToString(edition->module));
        platform::ScopedModule module(::LoadLibraryW((platform::GetAppDirectory() + edition->module).c_str()));
        ASSERT_TRUE(module);
        ChampionTable champions;
        ItemTable items;
        // With an empty host directory no override or fix file takes part, so the sizes below are
        // those of the resource alone.
        ASSERT_TRUE(LoadChampionTable(champions, kChampionDataResource, module.Get(), L""));
        ASSERT_TRUE(LoadItemTable(items, kItemDataResource, module.Get()));
        EXPECT_EQ(champions.size(), edition->champions);
        EXPECT_EQ(items.size(), edition->items);
        // The resource comes back as an optional, and an empty optional equals no string, so a
        // missing resource fails here even if the file were empty.
        EXPECT_EQ(ReadXmlResource(module.Get(), kChampionDataResource), EditionFile(*edition, L"hero.xml"));
        EXPECT_EQ(ReadXmlResource(module.Get(), kItemDataResource), EditionFile(*edition, L"item.xml"));

        // Known in both editions.
        const ChampionInfo* annie = FindChampion(champions, L"Annie");
        ASSERT_NE(annie, nullptr);
        EXPECT_EQ(annie->Key, L"Annie");
        EXPECT_EQ(annie->numericId, 1);
        // Hex escapes keep the expected text independent of the encoding this source is compiled
        // with.
        EXPECT_EQ(annie->Name, L"\x9ED1\x6697\x4E4B\x5973(\x5B89\x59AE)");
        // Just the first two codes are compared here; the full classic value, 038, is pinned in
        // the next test.
        EXPECT_EQ(annie->Type.substr(0, 2), L"03");  // every champion, then mage
        EXPECT_NE(annie->Type.find(L'8'), std::wstring::npos) << "ranged";
        ASSERT_TRUE(items.count(1001));
        EXPECT_EQ(items.at(1001)->tags, L"boots");
        EXPECT_EQ(items.at(1001)->parents.size(), 7u);
    }
}

TEST(BuiltInData, ClassicEditionHasTheDefaultAndJungleBuilds) {
    ChampionTable champions;
    ItemTable items;
    LoadEdition(kClassic, champions, items);
    EXPECT_EQ(champions.size(), kClassic.champions);
    EXPECT_EQ(items.size(), kClassic.items);
    ExpectConsistent(champions, items);

    const ChampionInfo& annie = *FindChampion(champions, L"Annie");
    EXPECT_EQ(annie.Type, L"038");
    // Index 0 is the build's first line. A line has six slots, and those without an item hold 0.
    EXPECT_EQ(annie.defaultBuild.savedLines[0], (ItemLine{1056, 2003, 2003, 3340, 0, 0}));
    EXPECT_EQ(annie.defaultBuild.savedLines[1], (ItemLine{3020, 3027, 3089, 0, 0, 0}));
    EXPECT_TRUE(annie.recommendedBuilds.empty()) << "Annie has no jungle build";
    for (const auto& [key, champion] : champions) {
        // ItemLine{} is six zeros, so every classic champion needs at least one id in the first
        // line of its default build.
        EXPECT_NE(champion->defaultBuild.savedLines[0], ItemLine{}) << testing::PrintToString(key);
    }

    const ChampionInfo& aatrox = *FindChampion(champions, L"aatrox");
    ASSERT_EQ(aatrox.recommendedBuilds.size(), 1u);
    EXPECT_EQ(aatrox.recommendedBuilds[0].name, L"\x6253\x91CE\x51FA\x88C5");
    EXPECT_EQ(aatrox.recommendedBuilds[0].savedLines[0], (ItemLine{1039, 2003, 2003, 3340, 0, 0}));
    EXPECT_EQ(aatrox.recommendedBuilds[0].savedLines[2], aatrox.defaultBuild.savedLines[2]);

    const ItemInfo& boots = *items.at(1001);
    EXPECT_EQ(boots.name, L"\x901F\x5EA6\x4E4B\x9774");
    EXPECT_EQ(boots.price, 325);
    EXPECT_EQ(boots.totalPrice, 325);
    EXPECT_TRUE(boots.children.empty());
    EXPECT_EQ(boots.parents.front(), 3006);
    EXPECT_NE(boots.description.find(L"+25"), std::wstring::npos);
    // Line breaks must survive inside the text, although ExpectConsistent forbids one at its very
    // end.
    EXPECT_NE(boots.description.find(L'\n'), std::wstring::npos);

    const ItemInfo& deathcap = *items.at(3089);
    EXPECT_EQ(deathcap.children, (std::vector<int32_t>{1026, 1058}));
    EXPECT_EQ(deathcap.tags, L"spell_damage");
}

TEST(BuiltInData, CurrentEditionHoldsEveryChampionAndTheWholeShop) {
    ChampionTable champions;
    ItemTable items;
    LoadEdition(kCurrent, champions, items);
    EXPECT_EQ(champions.size(), kCurrent.champions);
    EXPECT_EQ(items.size(), kCurrent.items);
    ExpectConsistent(champions, items);
    for (const auto& [key, champion] : champions) {
        // This edition carries no builds: all lines are zero and the recommended list is empty.
        // The build part of ExpectConsistent therefore passes here without looking up an id.
        EXPECT_EQ(champion->defaultBuild.savedLines, ItemLines{}) << testing::PrintToString(key);
        EXPECT_TRUE(champion->recommendedBuilds.empty());
    }
    EXPECT_EQ(champions.count(L"ambessa"), 1u);
    EXPECT_TRUE(items.count(6653)) << "ids above 4095";
    // Items are ordered by id, so the last entry has the highest one.
    EXPECT_GT(items.rbegin()->first, 4095);
}

}  // namespace
}  // namespace catalogue
