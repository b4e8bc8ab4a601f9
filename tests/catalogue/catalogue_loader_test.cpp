// Loading the tables from a module and the host directory, with the real CommRes.dll.
#include "catalogue/catalogue_loader.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "catalogue/champion_key.h"
#include "catalogue/champion_parser.h"
#include "catalogue/data_sources.h"
#include "platform/app_directory.h"
#include "platform/scoped_win.h"
#include "test_support/temp_dir.h"

namespace catalogue {
namespace {

// Runs the table loaders against the real CommRes.dll and a temporary host directory that a test
// fills with its own files. hero.xml there takes the place of the built-in champions, sections in
// the Config plan files set hasPlans, and RecItemFix.xml is applied on top. The fixture supplies
// the module, the directory and an empty table, so a test writes its files first, then loads, then
// looks champions up in any letter case. The last test covers the key functions by themselves.
class CatalogueLoader : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running without a module. The Config folder is
    // made up front because the plan files are written into it.
    void SetUp() override {
        module_.Reset(::LoadLibraryW((platform::GetAppDirectory() + L"CommRes.dll").c_str()));
        ASSERT_TRUE(module_) << "CommRes.dll beside the test";
        ::CreateDirectoryW((host_.path() + L"Config").c_str(), nullptr);
    }
    void Write(const wchar_t* name, const std::string& text) {
        test_support::WriteFileBytes(host_.path() + name, text);
    }
    // The return type is a reference, so a missing champion needs some object to refer to. The
    // failure is recorded and a shared default record is returned, which lets the remaining checks
    // run.
    ChampionInfo& At(const wchar_t* key) {
        ChampionInfo* champion = FindChampion(table_, key);
        if (!champion) ADD_FAILURE() << "no champion " << testing::PrintToString(key);
        static ChampionInfo none;
        return champion ? *champion : none;
    }

    platform::ScopedModule module_;
    test_support::TempDir host_;
    ChampionTable table_;
};

TEST_F(CatalogueLoader, HeroXmlInTheHostDirectoryReplacesTheBuiltInSet) {
    Write(L"hero.xml",
          "<h><champion Key='Custom' Name='c'><classic_itemS3><LineFirst>1001</LineFirst>"
          "</classic_itemS3></champion><champion Key='Empty'/><champion Key='NoKey'/>"
          "<champion Key='Annie'/><champion Key='Ahri'/></h>");
    // Only a non-empty value under key 1 counts as a plan. Custom has one; Empty has the key
    // without text; NoKey has text under key 2 instead; and the section AHRI serves the champion
    // Ahri.
    Write(L"Config\\ItemConfigS3.ini",
          "[Custom]\r\n1=plan text\r\n[Empty]\r\n1=\r\n[NoKey]\r\n2=x\r\n[AHRI]\r\n1=any case\r\n");
    Write(L"Config\\ItemConfig.ini", "[Annie]\r\n1=old plan file is not asked for the data set\r\n");
    ASSERT_TRUE(LoadChampionTable(table_, kChampionDataResource, module_.Get(), host_.path()));
    EXPECT_EQ(table_.size(), 5u) << "no built-in champion besides the file's";
    EXPECT_EQ(At(L"Custom").defaultBuild.savedLines[0][0], 1001);
    EXPECT_EQ(At(L"Custom").hasPlans, 1);
    EXPECT_EQ(At(L"Empty").hasPlans, 0);
    EXPECT_EQ(At(L"NoKey").hasPlans, 0);
    // Annie has a section only in ItemConfig.ini, which is not consulted for records that come
    // from the data set.
    EXPECT_EQ(At(L"Annie").hasPlans, 0);
    EXPECT_EQ(At(L"Ahri").hasPlans, 1) << "sections match whatever their case";
    // The built-in Annie has builds and this one has none, so the override is not merged with the
    // built-in record.
    EXPECT_EQ(At(L"Annie").defaultBuild.savedLines, ItemLines{});
}

TEST_F(CatalogueLoader, PlansAreFoundBehindSectionNamesLongerThanOneRead) {
    Write(L"hero.xml", "<h><champion Key='First'/><champion Key='Last'/><champion Key='Missing'/></h>");
    // Some 12,000 characters of section names before the last one.
    std::string plans = "[First]\r\n1=a\r\n";
    // These sections put Last far behind First, so a lookup that stops partway through the names
    // would report 0 for it. Missing has no section at all and catches a lookup that says yes to
    // everything.
    for (int k = 0; k < 800; ++k) plans += "[SomeLongerSectionName" + std::to_string(k) + "]\r\n2=x\r\n";
    plans += "[Last]\r\n1=b\r\n";
    Write(L"Config\\ItemConfigS3.ini", plans);
    ASSERT_TRUE(LoadChampionTable(table_, kChampionDataResource, module_.Get(), host_.path()));
    EXPECT_EQ(At(L"First").hasPlans, 1);
    EXPECT_EQ(At(L"Last").hasPlans, 1);
    EXPECT_EQ(At(L"Missing").hasPlans, 0);
}

TEST_F(CatalogueLoader, FixesApplyAfterAnOverrideThatDoesNotParse) {
    // The champion element is never closed, so Lost is not loaded. The built-in set does not step
    // in either, which leaves the table empty until the fix adds its one record.
    Write(L"hero.xml", "<h><champion Key='Lost'>");
    Write(L"RecItemFix.xml", "<fix><RecItemFix><champion Key='Added' Name='from fix'/></RecItemFix></fix>");
    Write(L"Config\\ItemConfig.ini", "[Added]\r\n1=old plan\r\n");
    ASSERT_TRUE(LoadChampionTable(table_, kChampionDataResource, module_.Get(), host_.path()));
    ASSERT_EQ(table_.size(), 1u);
    EXPECT_EQ(At(L"added").Name, L"from fix");
    EXPECT_EQ(At(L"added").hasPlans, 1) << "fixes look in the older plan file";
}

TEST_F(CatalogueLoader, FixesCorrectTheBuiltInSet) {
    // A second table, loaded without a host directory, serves as the baseline. It has to outlive
    // the pointer taken from it below.
    ChampionTable builtIn;
    ASSERT_TRUE(LoadChampionTable(builtIn, kChampionDataResource, module_.Get(), L""));
    const ChampionInfo* builtInAhri = FindChampion(builtIn, L"Ahri");
    ASSERT_NE(builtInAhri, nullptr);

    // Three outcomes in one file: annie exists and is replaced, AHRI exists but lacks the flag and
    // is left alone, and NewOne is added. The table therefore grows by exactly one.
    Write(L"RecItemFix.xml",
          "<fix><RecItemFix>"
          "<champion Key='annie' Name='replaced' ReplaceIFExist='1'/>"
          "<champion Key='AHRI' Name='not replaced'/>"
          "<champion Key='NewOne' Name='added'/>"
          "</RecItemFix></fix>");
    ASSERT_TRUE(LoadChampionTable(table_, kChampionDataResource, module_.Get(), host_.path()));
    EXPECT_EQ(table_.size(), builtIn.size() + 1);
    EXPECT_EQ(At(L"Annie").Name, L"replaced");
    // The whole record is exchanged, so the key is now spelled as in the fix and the former builds
    // are gone, while lookup by Annie still works.
    EXPECT_EQ(At(L"Annie").Key, L"annie");
    EXPECT_EQ(At(L"Annie").defaultBuild.savedLines, ItemLines{});
    EXPECT_EQ(At(L"Ahri").Name, builtInAhri->Name);
    EXPECT_EQ(At(L"Ahri").defaultBuild.savedLines, builtInAhri->defaultBuild.savedLines);
    EXPECT_EQ(At(L"NewOne").Name, L"added");
}

TEST_F(CatalogueLoader, MissingResourceChangesNothing) {
    Write(L"RecItemFix.xml", "<fix><RecItemFix><champion Key='Added'/></RecItemFix></fix>");
    // A record placed beforehand shows that a failed load neither clears the table nor adds to it.
    // Both an id the module lacks and a null module are tried.
    table_[L"kept"] = std::make_unique<ChampionInfo>();
    EXPECT_FALSE(LoadChampionTable(table_, 999, module_.Get(), host_.path()));
    EXPECT_FALSE(LoadChampionTable(table_, kChampionDataResource, nullptr, host_.path()));
    EXPECT_EQ(table_.size(), 1u) << "the fixes are not applied either";

    ItemTable items;
    items[7] = std::make_unique<ItemInfo>();
    EXPECT_FALSE(LoadItemTable(items, 999, module_.Get()));
    EXPECT_FALSE(LoadItemTable(items, kItemDataResource, nullptr));
    EXPECT_EQ(items.size(), 1u);
}

TEST_F(CatalogueLoader, UnknownHostDirectoryLoadsExactlyTheBuiltInSet) {
    ASSERT_TRUE(LoadChampionTable(table_, kChampionDataResource, module_.Get(), L""));
    const ChampionList builtIn = ParseChampionDocument(ReadXmlResource(module_.Get(), kChampionDataResource).value());
    // Guards the comparison below, which would also hold if both sides were empty.
    EXPECT_GT(builtIn.size(), 100u);
    // The table keeps one record per lower-cased key, so equal sizes also show that no two
    // built-in keys differ only in case.
    EXPECT_EQ(table_.size(), builtIn.size());
}

TEST(ChampionKey, LowerCasesByLocaleAndFindsByAnyCase) {
    EXPECT_EQ(LowerCaseKey(L"MonkeyKing"), L"monkeyking");
    // A letter outside ASCII has to be lowered too, not just A to Z.
    EXPECT_EQ(LowerCaseKey(L"\x00C4hri"), L"\x00E4hri");
    EXPECT_EQ(LowerCaseKey(L""), L"");
    ChampionTable table;
    table[L"monkeyking"] = std::make_unique<ChampionInfo>();
    // The lookup lowers the key it is given, so it relies on table keys that are lower case
    // already.
    EXPECT_EQ(FindChampion(table, L"MONKEYKING"), table[L"monkeyking"].get());
    EXPECT_EQ(FindChampion(table, L"Annie"), nullptr);
}

}  // namespace
}  // namespace catalogue
