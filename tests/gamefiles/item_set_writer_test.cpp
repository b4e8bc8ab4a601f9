// Writing the item-set file and its copy into a temporary game folder.
#include "gamefiles/item_set_writer.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "gamefiles/file_tree.h"
#include "gamefiles/held_file.h"
#include "gamefiles/item_set_json.h"
#include "test_support/temp_dir.h"

using gamefiles::ItemSetWriteStatus;
using gamefiles_test::HeldFile;
using gamefiles_test::ListTree;
using test_support::ReadFileBytes;
using test_support::WriteFileBytes;

namespace {

// The exact bytes expected for AnniePlan. The file and its copy are both compared with this one
// text, which is how the tests show that they are identical.
const std::string kAnnieExample =
    "{\"blocks\":[{\"items\":[{\"count\":1,\"id\":\"1001\"},{\"count\":1,\"id\":\"2003\"}],\"type\":\"starting\"},"
    "{\"items\":[{\"count\":1,\"id\":\"3006\"}],\"type\":\"essential\"},{\"type\":\"offensive\"},{\"type\":"
    "\"defensive\"},{\"type\":\"Consumables\"}],\"champion\":\"Annie\",\"map\":\"1\",\"mode\":\"CLASSIC\","
    "\"priority\":false,\"title\":\"ombrix\",\"type\":\"ombrix\"}\n";

// If the edited lines were used by mistake, 9999 would appear as an item in the offensive block
// and the comparison with kAnnieExample would fail.
catalogue::BuildPlan AnniePlan() {
    catalogue::BuildPlan plan;
    plan.savedLines[0] = {1001, 2003, 0, 0, 0, 0};
    plan.savedLines[1] = {3006, 0, 0, 0, 0, 0};
    plan.editedLines[2] = {9999};  // only the saved lines are written
    return plan;
}

// Gives each test a temporary game folder that stops at Game\DATA. The Characters folder and what
// lies below it are left out, so that a test can see whether the writer creates them.
class ItemSetWriterTest : public ::testing::Test {
protected:
    // CreateDirectoryW makes one level per call, so parents come first. A failed ASSERT here keeps
    // the test body from running on half a folder tree.
    void SetUp() override {
        ASSERT_TRUE(::CreateDirectoryW(game_.c_str(), nullptr));
        ASSERT_TRUE(::CreateDirectoryW((game_ + L"Game").c_str(), nullptr));
        ASSERT_TRUE(::CreateDirectoryW((game_ + L"Game\\DATA").c_str(), nullptr));
    }
    // Takes a bare file name; recommended_ already ends with a backslash.
    std::wstring In(const std::wstring& name) const { return recommended_ + name; }
    void MakeRecommendedFolder() const {
        ::CreateDirectoryW((game_ + L"Game\\DATA\\Characters").c_str(), nullptr);
        ::CreateDirectoryW((game_ + L"Game\\DATA\\Characters\\Annie").c_str(), nullptr);
        ::CreateDirectoryW(recommended_.c_str(), nullptr);
    }

    // The order of these members matters: game_ is built from root_ and recommended_ from game_,
    // and members are initialised in the order they are declared.
    test_support::TempDir root_;
    const std::wstring game_ = root_.path() + L"game\\";
    const std::wstring recommended_ = game_ + L"Game\\DATA\\Characters\\Annie\\Recommended\\";
};

TEST_F(ItemSetWriterTest, CreatesTheFoldersAndWritesTheFileAndAnIdenticalCopy) {
    // The characters folders do not exist yet, so this one call has to create three levels before
    // it can write.
    const auto result = gamefiles::WriteItemSet(AnniePlan(), L"Annie", game_);
    ASSERT_TRUE(result) << static_cast<int>(result.status);
    EXPECT_EQ(ReadFileBytes(In(L"Annie.json")), kAnnieExample);
    EXPECT_EQ(ReadFileBytes(In(L"KelvoAnnie.json")), kAnnieExample);
    // Nothing else: no temporary file is left behind.
    EXPECT_EQ(ListTree(game_), (std::vector<std::wstring>{
                                   L"Game",
                                   L"Game\\DATA",
                                   L"Game\\DATA\\Characters",
                                   L"Game\\DATA\\Characters\\Annie",
                                   L"Game\\DATA\\Characters\\Annie\\Recommended",
                                   L"Game\\DATA\\Characters\\Annie\\Recommended\\Annie.json",
                                   L"Game\\DATA\\Characters\\Annie\\Recommended\\KelvoAnnie.json",
                               }));
}

TEST_F(ItemSetWriterTest, WritingAgainReplacesBothFilesCompletely) {
    catalogue::BuildPlan full;
    // Six ids in each line make the first file longer than the second. If the second write did not
    // cut the file off, the tail of the first would remain.
    for (auto& line : full.savedLines) line = {3001, 3002, 3003, 3004, 3005, 223172};
    ASSERT_TRUE(gamefiles::WriteItemSet(full, L"Annie", game_));
    // Guards the premise: with a first file no longer than the second, the checks below could not
    // show a leftover tail.
    ASSERT_GT(ReadFileBytes(In(L"Annie.json")).size(), kAnnieExample.size());

    ASSERT_TRUE(gamefiles::WriteItemSet(AnniePlan(), L"Annie", game_));
    EXPECT_EQ(ReadFileBytes(In(L"Annie.json")), kAnnieExample);
    EXPECT_EQ(ReadFileBytes(In(L"KelvoAnnie.json")), kAnnieExample);
}

TEST_F(ItemSetWriterTest, NothingIsWrittenWithoutAGamePath) {
    const auto result = gamefiles::WriteItemSet(AnniePlan(), L"Annie", L"");
    EXPECT_EQ(result.status, ItemSetWriteStatus::NoGamePath);
    EXPECT_FALSE(result);
}

// A key the JSON writer would garble (it takes strings for UTF-8) writes nothing.
TEST_F(ItemSetWriterTest, KeysThatAreNotAsciiAreRefused) {
    // The first key differs from ASCII by one letter, the second in every character. A single such
    // character is enough for refusal.
    for (const wchar_t* key : {L"Annié", L"安妮"}) {
        const auto result = gamefiles::WriteItemSet(AnniePlan(), key, game_);
        EXPECT_EQ(result.status, ItemSetWriteStatus::KeyRefused);
    }
    // The two folders made in SetUp are all there is, so the key is refused before a folder is
    // created for it.
    EXPECT_EQ(ListTree(game_), (std::vector<std::wstring>{L"Game", L"Game\\DATA"}));
}

// A missing Game\DATA suggests a wrong game path, and the write must fail instead of building a
// game tree there. The failure is reported with the path of the item-set file, although it is a
// folder that is missing.
TEST_F(ItemSetWriterTest, FoldersAboveTheCharactersFolderAreNeverCreated) {
    // Takes DATA away along with Game, and leaves game_ itself in place.
    test_support::RemoveTree(game_ + L"Game");
    const auto result = gamefiles::WriteItemSet(AnniePlan(), L"Annie", game_);
    EXPECT_EQ(result.status, ItemSetWriteStatus::ItemSetNotWritten);
    EXPECT_EQ(result.failedPath, In(L"Annie.json"));
    EXPECT_TRUE(ListTree(game_).empty());
}

// The copy must stay untouched when the main file fails. Carrying on would either put the old item
// set into the copy or leave the two files with different contents.
TEST_F(ItemSetWriterTest, AFailedWriteKeepsTheOldFilesWholeAndCopiesNothingOld) {
    MakeRecommendedFolder();
    WriteFileBytes(In(L"Annie.json"), "OLD ITEM SET");
    WriteFileBytes(In(L"KelvoAnnie.json"), "OLD COPY");
    {
        // Sharing for reading alone makes a replacement of this file fail. The block ends the hold
        // before the files are read back.
        HeldFile held(In(L"Annie.json"));
        ASSERT_TRUE(held.IsHeld());
        const auto result = gamefiles::WriteItemSet(AnniePlan(), L"Annie", game_);
        EXPECT_EQ(result.status, ItemSetWriteStatus::ItemSetNotWritten);
        EXPECT_EQ(result.failedPath, In(L"Annie.json"));
    }
    EXPECT_EQ(ReadFileBytes(In(L"Annie.json")), "OLD ITEM SET");
    EXPECT_EQ(ReadFileBytes(In(L"KelvoAnnie.json")), "OLD COPY");
    // No temporary file stays behind after a failure either.
    EXPECT_EQ(ListTree(recommended_), (std::vector<std::wstring>{L"Annie.json", L"KelvoAnnie.json"}));
}

// The reverse of the test above: the main file is written first and stays new, and the status and
// failedPath point at the copy.
TEST_F(ItemSetWriterTest, AFailedCopyIsReportedAndKeepsTheOldCopyWhole) {
    MakeRecommendedFolder();
    WriteFileBytes(In(L"KelvoAnnie.json"), "OLD COPY");
    {
        HeldFile held(In(L"KelvoAnnie.json"));
        ASSERT_TRUE(held.IsHeld());
        const auto result = gamefiles::WriteItemSet(AnniePlan(), L"Annie", game_);
        EXPECT_EQ(result.status, ItemSetWriteStatus::CopyNotWritten);
        EXPECT_EQ(result.failedPath, In(L"KelvoAnnie.json"));
    }
    // No rollback: a failed copy does not bring back the earlier state of the main file, which
    // here was no file at all.
    EXPECT_EQ(ReadFileBytes(In(L"Annie.json")), kAnnieExample);
    EXPECT_EQ(ReadFileBytes(In(L"KelvoAnnie.json")), "OLD COPY");
    EXPECT_EQ(ListTree(recommended_), (std::vector<std::wstring>{L"Annie.json", L"KelvoAnnie.json"}));
}

}  // namespace
