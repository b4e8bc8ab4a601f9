// The apply button: applying the shown build, restoring the default, and what the
// user is told, against a temporary game folder.
#include "gamefiles/apply_to_game.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "gamefiles/current_item_set_json.h"
#include "gamefiles/file_tree.h"
#include "gamefiles/held_file.h"
#include "gamefiles/item_set_json.h"
#include "plans/item_lines.h"
#include "test_support/recording_message_box.h"
#include "test_support/temp_dir.h"

using gamefiles::ApplyToGame;
using gamefiles::kViewDefaultBuild;
using gamefiles_test::ListTree;
using test_support::FileExists;
using test_support::ReadFileBytes;
using test_support::WriteFileBytes;

namespace {

// Applies and restores against real folders below a temporary directory, then judges the result by
// the bytes on disk, the files left in each tree and the texts a recording message box kept. The
// fixture makes the folders, a champion and the shown lines; a test changes those members if it
// needs to and calls Apply, whose view mode decides between writing and deleting. Notices pile up
// in the box, so tests that count them clear it first. Tests that must prove nothing else changed
// list the tree before the call and compare it afterwards.
constexpr int32_t E = plans::EMPTY_SLOT;

// The config folder of each layout today's game comes in, below the game path.
enum class Layout { CommonInstall, GameOnly, OldGame };

// The files a restore deletes for the key Annie: four names carry the key, aa.json is the same for
// every champion. They are planted as bait where a wrong path would lead.
const std::vector<std::wstring> kFiveNames = {L"Annie.json", L"AnnieSR.json", L"KelvoAnnie.json", L"OBAnnie.json",
                                              L"aa.json"};

class ApplyToGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Parents come before children because CreateDirectoryW makes one level at a time.
        // Characters and the folders below it are left out, so applying has to create them itself.
        for (const std::wstring& folder : {game_, game_ + L"Game", game_ + L"Game\\DATA"})
            ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
        annie_.Key = L"Annie";
        annie_.Name = L"\u5B89\u59AE";
        annie_.numericId = 1;
        shown_[0] = {1001, E, 2003, E, E, E};
        shown_[4] = {E, E, E, E, E, 2003};
        for (size_t n = 1; n < 4; ++n) shown_[n].fill(E);
    }

    // Reads annie_ and shown_ at the moment of the call, so a test can change the key or a slot
    // and simply apply again. The path is a parameter for the tests that need an empty one or a
    // second game folder.
    void Apply(int viewMode, const std::wstring& gamePath) {
        ApplyToGame(&annie_, viewMode, shown_, names_, gamePath, box_);
    }
    void Apply(int viewMode) { Apply(viewMode, game_); }

    // The placeholder avoids calling back() on an empty vector and makes a missing notice fail as
    // a readable text mismatch.
    std::wstring LastText() const { return box_.shown.empty() ? L"<nothing shown>" : box_.shown.back().text; }

    // The shown lines as the game files hold them.
    catalogue::ItemLines Stored() const {
        // Mirrors the lines set in SetUp slot by slot, with 0 for each empty one. The expected
        // file texts are built from it, so the two must change together.
        catalogue::ItemLines stored{};
        stored[0] = {1001, 0, 2003, 0, 0, 0};
        stored[4] = {0, 0, 0, 0, 0, 2003};
        return stored;
    }

    // Lays out today's game in the game folder; returns the config folder below the
    // game path ("" for an old game, which has none).
    std::wstring MakeLayout(const std::wstring& game, Layout layout) {
        switch (layout) {
            case Layout::CommonInstall:
                // Two bytes are enough for the client, since the layout is told by which files and
                // folders exist.
                WriteFileBytes(game + L"LeagueClient.exe", "MZ");
                // EXPECT rather than ASSERT, because a fatal assertion needs a function that
                // returns void.
                EXPECT_TRUE(::CreateDirectoryW((game + L"Config").c_str(), nullptr));
                return L"Config\\";
            case Layout::GameOnly:
                EXPECT_TRUE(::CreateDirectoryW((game + L"Game\\Config").c_str(), nullptr));
                return L"Game\\Config\\";
            case Layout::OldGame:
                break;
        }
        return L"";
    }

    // While another program holds the file, apply and restore both name it.
    void ExpectNamedWhileHeld(const std::wstring& path) {
        // The file stays held until this function returns, so it covers both the apply and the
        // restore. The restore runs last, which leaves the tree in its restored state for the
        // caller to look at.
        gamefiles_test::HeldFile held(path);
        // Without a real hold both calls could succeed, and the text checks below would fail for a
        // misleading reason.
        ASSERT_TRUE(held.IsHeld()) << path.c_str();
        Apply(gamefiles::kViewUserPlans);
        EXPECT_EQ(LastText(), L"未能写入以下文件，没有应用到游戏：\n" + path);
        Apply(kViewDefaultBuild);
        EXPECT_EQ(LastText(), L"未能删除以下文件，没有完全还原到游戏默认：\n" + path);
    }

    void FillRecommendedWithEveryName() {
        // Applying first creates the Recommended folder and two of the five names, Annie.json and
        // KelvoAnnie.json. The loop adds the other three, and Other.json as a file that a restore
        // must leave alone. The notice of this apply stays in the box.
        Apply(gamefiles::kViewUserPlans);
        for (const wchar_t* name : {L"AnnieSR.json", L"OBAnnie.json", L"aa.json", L"Other.json"})
            WriteFileBytes(recommended_ + name, "x");
    }

    // Members are initialised in the order they are declared: game_ is built from root_ and
    // recommended_ from game_, so these three must keep their order.
    test_support::TempDir root_;
    const std::wstring game_ = root_.path() + L"game\\";
    const std::wstring recommended_ = game_ + L"Game\\DATA\\Characters\\Annie\\Recommended\\";
    catalogue::ChampionInfo annie_;
    catalogue::ItemLines shown_{};
    // One name for each of the five lines. Only today's file uses them; the old file is built from
    // the lines and the champion key alone.
    const gamefiles::ItemSetNames names_{L"Mid lane", {L"Start", L"Core", L"Attack", L"Defence", L"Potions"}};
    test_support::RecordingMessageBox box_;
};

TEST_F(ApplyToGameTest, AppliesTheShownLinesWithEmptySlotsLeftOutAndConfirms) {
    // Both views that show a plan must write the same files; the view mode matters only when it is
    // the default build.
    for (int mode : {gamefiles::kViewRecommendedBuilds, gamefiles::kViewUserPlans}) {
        box_.shown.clear();
        Apply(mode);
        const std::string expected = gamefiles::BuildItemSetText(Stored(), "Annie");
        EXPECT_EQ(ReadFileBytes(recommended_ + L"Annie.json"), expected) << mode;
        EXPECT_EQ(ReadFileBytes(recommended_ + L"KelvoAnnie.json"), expected) << mode;
        // Fatal, because the checks below index the first notice and would read past the end of an
        // empty vector.
        ASSERT_EQ(box_.shown.size(), 1u);
        EXPECT_EQ(box_.shown[0].text, L"已应用到游戏。");
        EXPECT_EQ(box_.shown[0].caption, L"装备推荐");
        EXPECT_EQ(box_.shown[0].style, static_cast<UINT>(MB_ICONASTERISK | MB_OK));
    }
}

TEST_F(ApplyToGameTest, TheDefaultBuildViewRestoresInsteadOfApplying) {
    FillRecommendedWithEveryName();
    // Drops the notice left by the apply that filled the folder, so exactly one is expected from
    // the restore.
    box_.shown.clear();
    Apply(kViewDefaultBuild);
    EXPECT_EQ(ListTree(recommended_), (std::vector<std::wstring>{L"Other.json"})) << "all five names are gone";
    ASSERT_EQ(box_.shown.size(), 1u);
    EXPECT_EQ(box_.shown[0].text, L"已还原到游戏默认。");
    EXPECT_EQ(box_.shown[0].caption, L"装备推荐");
    EXPECT_EQ(box_.shown[0].style, static_cast<UINT>(MB_ICONASTERISK | MB_OK));
}

// A file that is already absent counts as restored: the notice reports success, and no folder is
// created on the way.
TEST_F(ApplyToGameTest, RestoringWithNothingThereChangesNothing) {
    const auto before = ListTree(root_.path());
    Apply(kViewDefaultBuild);
    EXPECT_EQ(ListTree(root_.path()), before);
    EXPECT_EQ(LastText(), L"已还原到游戏默认。");
}

// Without a champion both view modes end silently, unlike an unknown game path, which is reported.
TEST_F(ApplyToGameTest, NothingHappensWithoutAChampion) {
    ApplyToGame(nullptr, gamefiles::kViewUserPlans, shown_, names_, game_, box_);
    ApplyToGame(nullptr, kViewDefaultBuild, shown_, names_, game_, box_);
    EXPECT_TRUE(box_.shown.empty());
    EXPECT_FALSE(FileExists(game_ + L"Game\\DATA\\Characters"));
}

TEST_F(ApplyToGameTest, AnUnknownGamePathIsToldAndTouchesNothing) {
    // The five names relative to the current folder, where an empty game path would point.
    wchar_t previous[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, previous);
    // The current folder belongs to the whole process, so the previous one is saved and put back
    // at the end; otherwise later tests would run from here.
    test_support::TempDir current;
    ASSERT_TRUE(::SetCurrentDirectoryW(current.path().c_str()));
    for (const wchar_t* part : {L"Game", L"Game\\DATA", L"Game\\DATA\\Characters", L"Game\\DATA\\Characters\\Annie",
                                L"Game\\DATA\\Characters\\Annie\\Recommended"})
        ::CreateDirectoryW((current.path() + part).c_str(), nullptr);
    const std::wstring relative = current.path() + L"Game\\DATA\\Characters\\Annie\\Recommended\\";
    for (const std::wstring& name : kFiveNames) WriteFileBytes(relative + name, "keep");
    const auto before = ListTree(current.path());

    // Each mode has its own text for the missing path, so the wording shows which action was
    // refused.
    Apply(kViewDefaultBuild, L"");
    EXPECT_EQ(LastText(), L"游戏路径未知，无法还原到游戏默认。");
    Apply(gamefiles::kViewUserPlans, L"");
    EXPECT_EQ(LastText(), L"游戏路径未知，无法应用到游戏。");

    EXPECT_EQ(ListTree(current.path()), before);
    EXPECT_EQ(ReadFileBytes(relative + L"Annie.json"), "keep");
    ::SetCurrentDirectoryW(previous);
}

TEST_F(ApplyToGameTest, FilesThatCannotBeWrittenOrDeletedAreNamed) {
    FillRecommendedWithEveryName();
    // KelvoAnnie.json is both written by an apply and deleted by a restore, so each notice has to
    // name it. AnnieSR.json, for example, is only ever deleted.
    ExpectNamedWhileHeld(recommended_ + L"KelvoAnnie.json");
    // Every other name was still deleted.
    EXPECT_EQ(ListTree(recommended_), (std::vector<std::wstring>{L"KelvoAnnie.json", L"Other.json"}));
}

TEST_F(ApplyToGameTest, HostileKeysNeitherWriteNorDeleteAnything) {
    // Files where the hostile keys below would lead if they were used as folder names.
    for (const std::wstring& folder : {root_.path() + L"x", root_.path() + L"x\\Recommended"})
        ::CreateDirectoryW(folder.c_str(), nullptr);
    // Four steps up from Game\DATA\Characters pass DATA, Game and the game folder and end in the
    // temporary root, so the first key would lead to x\Recommended here. The name aa.json does not
    // depend on the key, so a restore that followed the path would delete this file.
    WriteFileBytes(root_.path() + L"x\\Recommended\\aa.json", "victim");
    FillRecommendedWithEveryName();
    box_.shown.clear();
    // Taken after the folder was filled, so it also guards Annie's own files. Windows drops a
    // trailing dot or space from a name, so "Annie." and "Annie " would otherwise reach them.
    const auto before = ListTree(root_.path());

    const wchar_t* keys[] = {L"..\\..\\..\\..\\x",
                             L"../../../../x",
                             L"..",
                             L"Annie\\..\\Annie",
                             L"C:",
                             L"C:\\Windows",
                             L"Annie.",
                             L"Annie ",
                             L"CON",
                             L"nul.json",
                             L"a|b",
                             L"a*",
                             L"",
                             L"..."};
    for (const wchar_t* key : keys) {
        annie_.Key = key;
        for (int mode : {gamefiles::kViewUserPlans, kViewDefaultBuild}) {
            Apply(mode);
            EXPECT_EQ(LastText(), std::wstring(L"英雄标识不能用作文件名，未修改游戏文件：\n") + key) << key;
        }
        // Compared after each key, so a failure names the key that changed the tree.
        EXPECT_EQ(ListTree(root_.path()), before) << key;
    }
    EXPECT_EQ(ReadFileBytes(root_.path() + L"x\\Recommended\\aa.json"), "victim");
}

// The item-set file would carry a key that is not ASCII garbled, so it is refused with
// the key notice; restoring needs no file text and still deletes by the key's folder.
TEST_F(ApplyToGameTest, AKeyThatIsNotAsciiIsNotApplied) {
    annie_.Key = L"Annié";
    const auto before = ListTree(root_.path());
    Apply(gamefiles::kViewUserPlans);
    EXPECT_EQ(LastText(), std::wstring(L"英雄标识不能用作文件名，未修改游戏文件：\n") + L"Annié");
    EXPECT_EQ(ListTree(root_.path()), before);
    Apply(kViewDefaultBuild);
    EXPECT_EQ(LastText(), gamefiles::kRestoredText);
}

TEST_F(ApplyToGameTest, TodaysGameGetsTheSetWhereItReadsItAndTheNoticeSaysWhere) {
    struct Case {
        const char* what;
        Layout layout;
    } cases[] = {
        {"the client beside Game", Layout::CommonInstall},
        {"the game with its own Config", Layout::GameOnly},
        {"an old game without a config folder", Layout::OldGame},
    };
    for (const Case& c : cases) {
        // A fresh game folder per layout, laid out like the fixture's.
        test_support::TempDir root;
        // Uses its own root instead of game_, so a Config folder made for one layout cannot decide
        // the next.
        const std::wstring game = root.path() + L"game\\";
        for (const std::wstring& folder : {game, game + L"Game", game + L"Game\\DATA"})
            ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
        // Must follow the loop above, because the Config folder may lie inside Game.
        const std::wstring config = MakeLayout(game, c.layout);
        box_.shown.clear();
        Apply(gamefiles::kViewUserPlans, game);

        // The old files as before, whatever the layout.
        const std::string old = gamefiles::BuildItemSetText(Stored(), "Annie");
        EXPECT_EQ(ReadFileBytes(game + L"Game\\DATA\\Characters\\Annie\\Recommended\\Annie.json"), old) << c.what;
        ASSERT_EQ(box_.shown.size(), 1u) << c.what;
        if (config.empty()) {
            EXPECT_EQ(box_.shown[0].text, L"已应用到游戏。") << c.what;
            for (const std::wstring& entry : ListTree(game))
                EXPECT_EQ(entry.find(L"Config"), std::wstring::npos) << c.what << ": no config folder is made";
            continue;
        }
        const std::wstring relative = config + L"Champions\\Annie\\Recommended\\RecItem_Annie.json";
        EXPECT_EQ(ReadFileBytes(game + relative), gamefiles::BuildCurrentItemSetText(names_, Stored(), 1)) << c.what;
        // Today's folder gets exactly one file; the second copy that the old folder receives is
        // not made here.
        EXPECT_EQ(ListTree(game + config + L"Champions\\Annie\\Recommended\\"),
                  (std::vector<std::wstring>{L"RecItem_Annie.json"}))
            << c.what;
        // The notice gives the path below the game folder, for example
        // Config\Champions\Annie\Recommended\RecItem_Annie.json for the common install.
        EXPECT_EQ(box_.shown[0].text, L"已应用到游戏。\n已写入 " + relative) << c.what;
    }
}

TEST_F(ApplyToGameTest, ThePlayersOwnSetsAndTheClientsFilesSurviveApplyAndRestore) {
    MakeLayout(game_, Layout::CommonInstall);
    const std::wstring config = game_ + L"Config\\";
    // These folders exist before the tree is listed, so the comparison at the end is about files
    // and does not depend on whether a restore leaves folders behind.
    for (const wchar_t* folder :
         {L"Champions", L"Champions\\Annie", L"Champions\\Annie\\Recommended", L"Global", L"Global\\Recommended"})
        ASSERT_TRUE(::CreateDirectoryW((config + folder).c_str(), nullptr));
    const std::wstring current = config + L"Champions\\Annie\\Recommended\\";
    // The player's own set, the names the game rewrites and other tools use, and a set for every champion.
    const std::vector<std::wstring> theirs = {L"mine.json", L"AnnieSR.json", L"Annie.json", L"RIOT_ItemSet_1.json",
                                              L"aa.json"};
    for (const std::wstring& name : theirs) WriteFileBytes(current + name, "theirs");
    WriteFileBytes(config + L"Global\\Recommended\\other.json", "global");
    const auto before = ListTree(config);

    Apply(gamefiles::kViewUserPlans);
    // Proves that the file was really written; without this the unchanged tree at the end would
    // also hold for an apply that did nothing.
    EXPECT_EQ(ReadFileBytes(current + L"RecItem_Annie.json"), gamefiles::BuildCurrentItemSetText(names_, Stored(), 1));
    Apply(kViewDefaultBuild);
    EXPECT_EQ(LastText(), L"已还原到游戏默认。");

    EXPECT_EQ(ListTree(config), before) << "restore removed the program's file and nothing else";
    for (const std::wstring& name : theirs) EXPECT_EQ(ReadFileBytes(current + name), "theirs") << name.c_str();
    EXPECT_EQ(ReadFileBytes(config + L"Global\\Recommended\\other.json"), "global");
}

TEST_F(ApplyToGameTest, TodaysFileThatCannotBeWrittenOrDeletedIsNamed) {
    MakeLayout(game_, Layout::CommonInstall);
    Apply(gamefiles::kViewUserPlans);
    const std::wstring current = game_ + L"Config\\Champions\\Annie\\Recommended\\RecItem_Annie.json";
    const std::string written = ReadFileBytes(current);
    // Changes the plan so that a second apply would write different bytes. With the same plan, the
    // unchanged file below would prove nothing.
    shown_[1][0] = 3006;
    ExpectNamedWhileHeld(current);
    EXPECT_EQ(ReadFileBytes(current), written) << "the file the game reads stays whole";
    // One held file must not stop the restore: the old folder is still emptied of its names
    // although today's file could not be deleted.
    EXPECT_FALSE(FileExists(recommended_ + L"Annie.json")) << "the old files were still restored";
}

}  // namespace
