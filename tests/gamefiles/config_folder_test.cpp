// Which config folder today's game reads item sets from, decided over fixture trees
// of both layouts, a bare folder and an old game.
#include "gamefiles/config_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gamefiles/recommended_paths.h"

namespace {

// A tree given as its entries below the game path; a name ending in "\" is a folder.
class FixtureTree : public gamefiles::IGameFolderProbe {
public:
    FixtureTree(std::wstring root, std::initializer_list<const wchar_t*> entries) : root_(std::move(root)) {
        // Entries are stored as full paths, since that is how the probe is asked. Parents are not
        // implied: "Game\DATA\" alone does not make "Game" a folder, so each case lists every
        // folder it needs.
        for (const wchar_t* entry : entries) entries_.insert(root_ + entry);
    }
    // Callers ask without a trailing backslash; adding it here makes "Config" match only the entry
    // "Config\". An entry without the backslash is answered by IsFile alone, which is how a file
    // named like a folder is told apart. The comparison is exact, including case.
    bool IsFolder(const std::wstring& path) const override { return entries_.count(path + L"\\") != 0; }
    bool IsFile(const std::wstring& path) const override { return entries_.count(path) != 0; }

private:
    std::wstring root_;
    std::set<std::wstring> entries_;
};

// Ends in a backslash because entries and expected folders are appended to it directly.
const std::wstring kGame = L"C:\\Riot Games\\League of Legends\\";

// Together the cases give this order: the root Config wins if the client is a file, Game is a
// folder and Config is a folder. Failing that, Game\Config is taken if it is a folder, with or
// without the client. Otherwise there is no config folder.
TEST(ConfigFolder, FollowsTheLayoutOnDisk) {
    struct Case {
        const char* what;
        FixtureTree tree;
        // No value is an ordinary answer rather than an error; it is what an old game gives.
        std::optional<std::wstring> expected;
    } cases[] = {
        {"common install: the client beside Game, its Config at the root",
         FixtureTree(kGame, {L"LeagueClient.exe", L"Game\\", L"Game\\DATA\\", L"Config\\"}), kGame + L"Config\\"},
        {"common install whose game has a Config of its own too: the client's wins",
         FixtureTree(kGame, {L"LeagueClient.exe", L"Game\\", L"Config\\", L"Game\\Config\\"}), kGame + L"Config\\"},
        {"the game alone in Game with its own Config",
         FixtureTree(kGame, {L"Game\\", L"Game\\DATA\\", L"Game\\Config\\"}), kGame + L"Game\\Config\\"},
        {"a Config at the root without the client names no layout",
         FixtureTree(kGame, {L"Game\\", L"Config\\", L"Game\\DATA\\"}), std::nullopt},
        {"the client beside Game without a root Config falls back to the game's own",
         FixtureTree(kGame, {L"LeagueClient.exe", L"Game\\", L"Game\\Config\\"}), kGame + L"Game\\Config\\"},
        {"the client without a Game folder is not the layout", FixtureTree(kGame, {L"LeagueClient.exe", L"Config\\"}),
         std::nullopt},
        {"a folder named LeagueClient.exe is not the client",
         FixtureTree(kGame, {L"LeagueClient.exe\\", L"Game\\", L"Config\\"}), std::nullopt},
        {"a file named Config is not a folder",
         FixtureTree(kGame, {L"LeagueClient.exe", L"Game\\", L"Config", L"Game\\Config"}), std::nullopt},
        {"an old game: only the old champion folder",
         FixtureTree(kGame, {L"Game\\", L"Game\\DATA\\", L"Game\\DATA\\Characters\\",
                             L"Game\\DATA\\Characters\\Annie\\", L"Game\\DATA\\Characters\\Annie\\Recommended\\"}),
         std::nullopt},
        {"a bare folder", FixtureTree(kGame, {}), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(gamefiles::FindConfigFolder(kGame, c.tree), c.expected) << c.what;
}

TEST(ConfigFolder, NoGamePathNamesNoFolder) {
    // Relative names would point into the current folder.
    const FixtureTree tree(L"", {L"LeagueClient.exe", L"Game\\", L"Config\\", L"Game\\Config\\"});
    EXPECT_EQ(gamefiles::FindConfigFolder(L"", tree), std::nullopt);
}

TEST(CurrentItemSetPaths, NameTheChampionsOwnFileBelowTheConfigFolder) {
    const auto paths = gamefiles::BuildCurrentItemSetPaths(kGame + L"Config\\", L"MonkeyKing");
    ASSERT_TRUE(paths);
    EXPECT_EQ(paths->championsFolder, kGame + L"Config\\Champions");
    EXPECT_EQ(paths->championFolder, kGame + L"Config\\Champions\\MonkeyKing");
    EXPECT_EQ(paths->recommendedFolder, kGame + L"Config\\Champions\\MonkeyKing\\Recommended");
    // The prefix keeps the program's file apart from a set named after the champion alone, which
    // may be the player's own.
    EXPECT_EQ(paths->itemSetFile, kGame + L"Config\\Champions\\MonkeyKing\\Recommended\\RecItem_MonkeyKing.json");
    // The config folder is valid here, so each refusal comes from the key; the last check turns
    // this round, with a good key and no folder.
    for (const wchar_t* key : {L"", L"..", L"..\\..\\x", L"CON", L"a/b"})
        EXPECT_FALSE(gamefiles::BuildCurrentItemSetPaths(kGame + L"Config\\", key)) << key;
    EXPECT_FALSE(gamefiles::BuildCurrentItemSetPaths(L"", L"Annie"));
}

}  // namespace
