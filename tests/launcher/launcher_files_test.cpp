// The launcher's reading of the machine: the client's lockfile in either layout, and
// champion keys by id from the host directory's data set or the built-in one.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "launcher/champion_data.h"
#include "launcher/client_watcher.h"
#include "platform/app_directory.h"
#include "test_support/temp_dir.h"

namespace {

using test_support::TempDir;
using test_support::WriteFileBytes;

// The steps build on one folder: first no lockfile, then only the inner one, then both. The inner
// file stays in place to the end, which the last two checks depend on.
TEST(ClientLockfile, FoundInEitherLayoutAndRefusedWhenOversizedOrMalformed) {
    TempDir game;
    EXPECT_FALSE(launcher::ReadClientLockfile(game.path()));
    EXPECT_FALSE(launcher::ReadClientLockfile(L""));

    ::CreateDirectoryW((game.path() + L"LeagueClient").c_str(), nullptr);
    WriteFileBytes(game.path() + L"LeagueClient\\lockfile", "LeagueClient:9:5001:inner:https");
    auto found = launcher::ReadClientLockfile(game.path());
    // Stops the test when nothing was found, since the next lines dereference the result.
    ASSERT_TRUE(found);
    EXPECT_EQ(found->port, 5001);
    EXPECT_EQ(found->password, "inner");

    // The install folder's own lockfile comes first.
    WriteFileBytes(game.path() + L"lockfile", "LeagueClient:9:5002:outer:https");
    found = launcher::ReadClientLockfile(game.path());
    ASSERT_TRUE(found);
    EXPECT_EQ(found->port, 5002);

    // The line is 31 characters, so the padding makes 1131 bytes. The valid inner lockfile still
    // exists, so the refusal also shows that a bad outer file ends the search instead of falling
    // back to the inner one.
    WriteFileBytes(game.path() + L"lockfile", "LeagueClient:9:5002:outer:https" + std::string(1100, ' '));
    EXPECT_FALSE(launcher::ReadClientLockfile(game.path())) << "a lockfile above 1 KiB";
    // Three of the five fields, and again no fallback to the inner file.
    WriteFileBytes(game.path() + L"lockfile", "LeagueClient:9:5002");
    EXPECT_FALSE(launcher::ReadClientLockfile(game.path())) << "a malformed lockfile";
}

TEST(ChampionKeyForId, TheHostDirectorysDataSetFirstThenTheBuiltInOne) {
    // CommRes.dll is beside the test programs.
    const std::wstring program = platform::GetAppDirectory();
    TempDir host;
    // The host folder has no hero.xml yet, so the built-in set in the program folder answers, just
    // as it does for an empty host path.
    EXPECT_EQ(launcher::ChampionKeyForId(103, host.path(), program), L"Ahri");
    EXPECT_EQ(launcher::ChampionKeyForId(103, L"", program), L"Ahri");
    EXPECT_FALSE(launcher::ChampionKeyForId(999999, host.path(), program));
    EXPECT_FALSE(launcher::ChampionKeyForId(103, host.path(), host.path())) << "no CommRes.dll there";

    // The override works id by id, not as a replacement of the whole set: 103 takes its new key
    // from this file, while 1, which it lacks, still comes from the built-in set.
    WriteFileBytes(host.path() + L"hero.xml",
                   "<Heroes><champion Key=\"Mel\" Id=\"800\" Name=\"m\" Type=\"0\"/>"
                   "<champion Key=\"AhriRenamed\" Id=\"103\" Name=\"a\" Type=\"0\"/></Heroes>");
    EXPECT_EQ(launcher::ChampionKeyForId(800, host.path(), program), L"Mel");
    EXPECT_EQ(launcher::ChampionKeyForId(103, host.path(), program), L"AhriRenamed");
    EXPECT_EQ(launcher::ChampionKeyForId(1, host.path(), program), L"Annie") << "not in the override";
}

}  // namespace
