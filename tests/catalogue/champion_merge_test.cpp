// Filling the champion table: first record per key, saved-plan flags, fixes.
#include "catalogue/champion_merge.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <set>

namespace catalogue {
namespace {

// Exercises the two ways records enter a champion table. AddChampions keeps the first record for a
// lower-cased key and leaves existing entries alone, while ApplyFixes adds unknown keys and
// overwrites a known one only when the fix carries the replace flag. Both receive the key function
// and the saved-plan check as arguments, so the tests pass AsciiLower and small lambdas and need
// no files. Records are held by unique_ptr and move into the table, so a list can be used once.
std::wstring AsciiLower(const std::wstring& key) {
    std::wstring lower = key;
    for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
    return lower;
}

// A non-zero firstSlot marks the default build, so a test can tell whether the build was kept or
// went away with its record.
std::unique_ptr<ChampionInfo> Champion(const wchar_t* key, const wchar_t* name, int32_t firstSlot = 0) {
    auto champion = std::make_unique<ChampionInfo>();
    champion->Key = key;
    champion->Name = name;
    champion->defaultBuild.savedLines[0][0] = firstSlot;
    return champion;
}

// The records cannot be copied, so callers have to move their vector in and are left without it.
ChampionList List(std::vector<std::unique_ptr<ChampionInfo>> records) {
    return records;
}

// Builds a fix list from (key, name, replace) triples.
std::vector<BuildFix> Fixes(std::initializer_list<std::tuple<const wchar_t*, const wchar_t*, bool>> fixList) {
    // Elements of an initializer list are const and a unique_ptr cannot be moved out of them, so
    // plain triples are passed in and each champion is created here.
    std::vector<BuildFix> fixes;
    for (const auto& [key, name, replace] : fixList) fixes.push_back(BuildFix{Champion(key, name), replace});
    return fixes;
}

const SavedPlanCheck kNoPlans = [](const std::wstring&) { return false; };

TEST(ChampionMerge, FirstRecordPerLowerCasedKeyStaysInOrdinalOrder) {
    ChampionTable table;
    std::vector<std::unique_ptr<ChampionInfo>> records;
    records.push_back(Champion(L"Zed", L"zed"));
    records.push_back(Champion(L"Annie", L"first annie", 1056));
    records.push_back(Champion(L"ANNIE", L"second annie"));
    records.push_back(Champion(L"MonkeyKing", L"wukong"));
    // Zed, Annie, ANNIE and MonkeyKing go in. ANNIE lowers to annie, which is already taken, so
    // three entries remain.
    AddChampions(table, List(std::move(records)), AsciiLower, kNoPlans);

    std::vector<std::wstring> keys;
    for (const auto& [key, champion] : table) keys.push_back(key);
    // Walking the table yields key order, not the order in which the records were added.
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"annie", L"monkeyking", L"zed"}));
    EXPECT_EQ(table.at(L"annie")->Name, L"first annie");
    EXPECT_EQ(table.at(L"annie")->Key, L"Annie") << "the record keeps the key as written";
    EXPECT_EQ(table.at(L"annie")->defaultBuild.savedLines[0][0], 1056);
}

TEST(ChampionMerge, AddingKeepsWhatTheTableAlreadyHolds) {
    ChampionTable table;
    table[L"annie"] = Champion(L"Annie", L"loaded before");
    std::vector<std::unique_ptr<ChampionInfo>> records;
    records.push_back(Champion(L"annie", L"later"));
    AddChampions(table, List(std::move(records)), AsciiLower, kNoPlans);
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at(L"annie")->Name, L"loaded before");
}

TEST(ChampionMerge, HasPlansComesFromTheCheckWithTheKeyAsWritten) {
    std::set<std::wstring> asked;
    // The comparison is case-sensitive on purpose of the test: were the check asked with annie,
    // hasPlans would stay 0 and the set of asked keys would differ.
    const SavedPlanCheck check = [&](const std::wstring& key) {
        asked.insert(key);
        return key == L"Annie";
    };
    ChampionTable table;
    std::vector<std::unique_ptr<ChampionInfo>> records;
    records.push_back(Champion(L"Annie", L"a"));
    records.push_back(Champion(L"Zed", L"z"));
    AddChampions(table, List(std::move(records)), AsciiLower, check);
    EXPECT_EQ(table.at(L"annie")->hasPlans, 1);
    EXPECT_EQ(table.at(L"zed")->hasPlans, 0);
    // A set drops repeats, so this pins which keys are asked about but not how often.
    EXPECT_EQ(asked, (std::set<std::wstring>{L"Annie", L"Zed"}));

    // The table entry was built from Zed and has hasPlans 0. The check accepts only ZED, so a 1
    // afterwards can come only from the key written in the fix.
    ApplyFixes(table, Fixes({{L"ZED", L"fixed", true}}), AsciiLower,
               [](const std::wstring& key) { return key == L"ZED"; });
    EXPECT_EQ(table.at(L"zed")->hasPlans, 1) << "a fix's record asks with the fix's own key";
}

TEST(ChampionMerge, FixesAddReplaceOrLeaveAlone) {
    // The key is used directly on the table and must be lower case. The expected size counts the
    // two champions every case starts with, so 3 means that one was added.
    struct Case {
        const char* what;
        std::vector<std::tuple<const wchar_t*, const wchar_t*, bool>> fixes;
        const wchar_t* key;           // table key to look at
        const wchar_t* expectedName;  // name found there
        size_t expectedSize;
    };
    // Fixes take effect one after another on the same table. In the later-replacing case the first
    // Zed raises the size from 2 to 3, and the second finds that entry and takes its place, so the
    // size stays 3.
    const Case cases[] = {
        {"new key is added", {{L"Zed", L"fix zed", false}}, L"zed", L"fix zed", 3},
        {"replace flag replaces", {{L"Annie", L"fix annie", true}}, L"annie", L"fix annie", 2},
        {"no replace flag keeps", {{L"Annie", L"fix annie", false}}, L"annie", L"built-in annie", 2},
        {"no replace flag keeps across letter case", {{L"aNNIE", L"fix annie", false}}, L"annie", L"built-in annie", 2},
        {"replace across letter case", {{L"ANNIE", L"fix annie", true}}, L"annie", L"fix annie", 2},
        {"later replacing fix wins", {{L"Zed", L"first", false}, {L"Zed", L"second", true}}, L"zed", L"second", 3},
        {"later non-replacing fix loses", {{L"Zed", L"first", false}, {L"zed", L"second", false}}, L"zed", L"first", 3},
        {"empty key is an ordinary key", {{L"", L"nameless", false}}, L"", L"nameless", 3},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh table, so no fix carries over into the next one.
        ChampionTable table;
        table[L"annie"] = Champion(L"Annie", L"built-in annie", 1056);
        table[L"ahri"] = Champion(L"Ahri", L"built-in ahri", 1056);
        std::vector<BuildFix> fixes;
        for (const auto& [key, name, replace] : c.fixes) fixes.push_back(BuildFix{Champion(key, name), replace});
        ApplyFixes(table, std::move(fixes), AsciiLower, kNoPlans);
        EXPECT_EQ(table.size(), c.expectedSize) << c.what;
        // at() throws for an absent key, so its presence is asserted first.
        ASSERT_TRUE(table.count(c.key)) << c.what;
        EXPECT_EQ(table.at(c.key)->Name, c.expectedName) << c.what;
        // Ahri is named by no fix and must come through each case unchanged.
        EXPECT_EQ(table.at(L"ahri")->Name, L"built-in ahri") << c.what;
    }
}

TEST(ChampionMerge, AReplacedChampionLosesItsBuildsButKeepsItsPlace) {
    ChampionTable table;
    table[L"ahri"] = Champion(L"Ahri", L"ahri");
    table[L"annie"] = Champion(L"Annie", L"annie", 1056);
    // Gives the old record recommended builds as well as a default one, so the checks below can
    // show that neither is carried over.
    table[L"annie"]->recommendedBuilds.resize(2);
    table[L"zed"] = Champion(L"Zed", L"zed");
    ApplyFixes(table, Fixes({{L"Annie", L"fixed", true}}), AsciiLower, kNoPlans);
    ASSERT_EQ(table.size(), 3u);
    // The keys are ahri, annie and zed, so the second entry is the replaced one and its neighbours
    // have not moved.
    EXPECT_EQ(std::next(table.begin())->second->Name, L"fixed");
    EXPECT_EQ(table.at(L"annie")->defaultBuild.savedLines, ItemLines{});
    EXPECT_TRUE(table.at(L"annie")->recommendedBuilds.empty());
}

}  // namespace
}  // namespace catalogue
