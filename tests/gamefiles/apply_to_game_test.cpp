// The apply button: applying the shown build, restoring the default, and what the
// user is told, against a temporary game folder.
#include "gamefiles/apply_to_game.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "gamefiles/file_tree.h"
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

constexpr int32_t E = plans::EMPTY_SLOT;

const std::vector<std::wstring> kFiveNames = {L"Annie.json", L"AnnieSR.json", L"KelvoAnnie.json", L"OBAnnie.json",
                                              L"aa.json"};

class ApplyToGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const std::wstring& folder : {game_, game_ + L"Game", game_ + L"Game\\DATA"})
            ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
        annie_.Key = L"Annie";
        shown_[0] = {1001, E, 2003, E, E, E};
        shown_[4] = {E, E, E, E, E, 2003};
        for (size_t n = 1; n < 4; ++n) shown_[n].fill(E);
    }

    void Apply(int viewMode, const std::wstring& gamePath) { ApplyToGame(&annie_, viewMode, shown_, gamePath, box_); }
    void Apply(int viewMode) { Apply(viewMode, game_); }

    std::wstring LastText() const { return box_.shown.empty() ? L"<nothing shown>" : box_.shown.back().text; }

    void FillRecommendedWithEveryName() {
        Apply(gamefiles::kViewUserPlans);
        for (const wchar_t* name : {L"AnnieSR.json", L"OBAnnie.json", L"aa.json", L"Other.json"})
            WriteFileBytes(recommended_ + name, "x");
    }

    test_support::TempDir root_;
    const std::wstring game_ = root_.path() + L"game\\";
    const std::wstring recommended_ = game_ + L"Game\\DATA\\Characters\\Annie\\Recommended\\";
    catalogue::ChampionInfo annie_;
    catalogue::ItemLines shown_{};
    test_support::RecordingMessageBox box_;
};

TEST_F(ApplyToGameTest, AppliesTheShownLinesWithEmptySlotsLeftOutAndConfirms) {
    for (int mode : {gamefiles::kViewRecommendedBuilds, gamefiles::kViewUserPlans}) {
        box_.shown.clear();
        Apply(mode);
        catalogue::ItemLines stored{};
        stored[0] = {1001, 0, 2003, 0, 0, 0};
        stored[4] = {0, 0, 0, 0, 0, 2003};
        const std::string expected = gamefiles::BuildItemSetText(stored, "Annie");
        EXPECT_EQ(ReadFileBytes(recommended_ + L"Annie.json"), expected) << mode;
        EXPECT_EQ(ReadFileBytes(recommended_ + L"KelvoAnnie.json"), expected) << mode;
        ASSERT_EQ(box_.shown.size(), 1u);
        EXPECT_EQ(box_.shown[0].text, L"已应用到游戏。");
        EXPECT_EQ(box_.shown[0].caption, L"装备推荐");
        EXPECT_EQ(box_.shown[0].style, static_cast<UINT>(MB_ICONASTERISK | MB_OK));
    }
}

TEST_F(ApplyToGameTest, TheDefaultBuildViewRestoresInsteadOfApplying) {
    FillRecommendedWithEveryName();
    box_.shown.clear();
    Apply(kViewDefaultBuild);
    EXPECT_EQ(ListTree(recommended_), (std::vector<std::wstring>{L"Other.json"})) << "all five names are gone";
    ASSERT_EQ(box_.shown.size(), 1u);
    EXPECT_EQ(box_.shown[0].text, L"已还原到游戏默认。");
    EXPECT_EQ(box_.shown[0].caption, L"装备推荐");
    EXPECT_EQ(box_.shown[0].style, static_cast<UINT>(MB_ICONASTERISK | MB_OK));
}

TEST_F(ApplyToGameTest, RestoringWithNothingThereChangesNothing) {
    const auto before = ListTree(root_.path());
    Apply(kViewDefaultBuild);
    EXPECT_EQ(ListTree(root_.path()), before);
    EXPECT_EQ(LastText(), L"已还原到游戏默认。");
}

TEST_F(ApplyToGameTest, NothingHappensWithoutAChampion) {
    ApplyToGame(nullptr, gamefiles::kViewUserPlans, shown_, game_, box_);
    ApplyToGame(nullptr, kViewDefaultBuild, shown_, game_, box_);
    EXPECT_TRUE(box_.shown.empty());
    EXPECT_FALSE(FileExists(game_ + L"Game\\DATA\\Characters"));
}

TEST_F(ApplyToGameTest, AnUnknownGamePathIsToldAndTouchesNothing) {
    // The five names relative to the current folder, where an empty game path would point.
    wchar_t previous[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, previous);
    test_support::TempDir current;
    ASSERT_TRUE(::SetCurrentDirectoryW(current.path().c_str()));
    for (const wchar_t* part : {L"Game", L"Game\\DATA", L"Game\\DATA\\Characters", L"Game\\DATA\\Characters\\Annie",
                                L"Game\\DATA\\Characters\\Annie\\Recommended"})
        ::CreateDirectoryW((current.path() + part).c_str(), nullptr);
    const std::wstring relative = current.path() + L"Game\\DATA\\Characters\\Annie\\Recommended\\";
    for (const std::wstring& name : kFiveNames) WriteFileBytes(relative + name, "keep");
    const auto before = ListTree(current.path());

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
    const std::wstring copy = recommended_ + L"KelvoAnnie.json";
    {
        HANDLE held = ::CreateFileW(copy.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        Apply(gamefiles::kViewUserPlans);
        EXPECT_EQ(LastText(), L"未能写入以下文件，没有应用到游戏：\n" + copy);
        Apply(kViewDefaultBuild);
        EXPECT_EQ(LastText(), L"未能删除以下文件，没有完全还原到游戏默认：\n" + copy);
        ::CloseHandle(held);
    }
    // Every other name was still deleted.
    EXPECT_EQ(ListTree(recommended_), (std::vector<std::wstring>{L"KelvoAnnie.json", L"Other.json"}));
}

TEST_F(ApplyToGameTest, HostileKeysNeitherWriteNorDeleteAnything) {
    // Files where the hostile keys below would lead if they were used as folder names.
    for (const std::wstring& folder : {root_.path() + L"x", root_.path() + L"x\\Recommended"})
        ::CreateDirectoryW(folder.c_str(), nullptr);
    WriteFileBytes(root_.path() + L"x\\Recommended\\aa.json", "victim");
    FillRecommendedWithEveryName();
    box_.shown.clear();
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

}  // namespace
