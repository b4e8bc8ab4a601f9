// Every change of the plan file under faults between the store and the disk: each
// one is reported, leaves the file byte for byte as it was, and leaves no copy behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plans/faulty_file_system.h"
#include "plans/plan_codec.h"
#include "plans/plan_file_fixture.h"
#include "plans/plan_store.h"
#include "test_support/temp_dir.h"

using catalogue::BuildPlan;
using catalogue::ChampionInfo;
using plan_fixture::FaultyFileSystem;
using plans::PlanStore;
using plans::PlanWriteStatus;

namespace {

// One change the player can make, from the fixture's file.
struct Operation {
    const char* name;
    std::function<PlanWriteStatus(const PlanStore&, ChampionInfo&)> run;
    const wchar_t* champion;
};

BuildPlan LongerPlan() {
    BuildPlan plan;
    plan.name = L"一个比原来长得多的方案名称，让这一节变长";
    plan.savedLines[2] = {3006, 3031, 3035, 3036, 3046, 3072};
    return plan;
}

const Operation kOperations[] = {
    {"save", [](const PlanStore& s, ChampionInfo&) { return s.SavePlan(LongerPlan(), L"Annie", 0); }, L"Annie"},
    {"clear", [](const PlanStore& s, ChampionInfo&) { return s.ClearPlan(L"Annie", 1); }, L"Annie"},
    {"delete", [](const PlanStore& s, ChampionInfo& c) { return s.DeletePlan(c, 0); }, L"Annie"},
    // What opening a champion does: its section rewritten without the gaps.
    {"open", [](const PlanStore& s, ChampionInfo& c) { return s.SaveAllPlans(c); }, L"Gappy"},
};

class PlanFileFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(::CreateDirectoryW((host_.path() + L"Config").c_str(), nullptr));
        Reset();
    }
    void Reset() { test_support::WriteFileBytes(File(), plan_fixture::PlanFileBytes()); }
    std::wstring File() const { return host_.path() + L"Config\\ItemConfigS3.ini"; }

    // Runs the operation on the fixture's file through the file system given.
    PlanWriteStatus Run(const Operation& operation, FaultyFileSystem& files, ChampionInfo& champion) {
        const PlanStore store(host_.path(), files);
        champion.Key = operation.champion;
        EXPECT_TRUE(store.LoadPlans(&champion));
        return operation.run(store, champion);
    }

    // With the fault put in, the operation fails as expected and changes nothing at
    // all: not the file, not the list, and no copy is left behind.
    void ExpectRefused(const Operation& operation, FaultyFileSystem& files, PlanWriteStatus expected) {
        ChampionInfo champion;
        champion.Key = operation.champion;
        const PlanStore store(host_.path(), files);
        ASSERT_TRUE(store.LoadPlans(&champion));
        const size_t before = champion.userPlans.size();
        EXPECT_EQ(operation.run(store, champion), expected);
        ASSERT_TRUE(files.fired) << "the fault was never met";
        EXPECT_TRUE(test_support::ReadFileBytes(File()) == plan_fixture::PlanFileBytes()) << "the file changed";
        EXPECT_FALSE(test_support::FileExists(File() + L".new")) << "the copy was left behind";
        EXPECT_EQ(champion.userPlans.size(), before) << "the list changed";
    }

    test_support::TempDir host_;
};

// Each writing call of each operation fails in turn: the copy, each profile write, the
// flush, the replacement.
TEST_F(PlanFileFaultsTest, EveryWritingCallThatFailsLeavesTheFileAsItWas) {
    for (const Operation& operation : kOperations) {
        FaultyFileSystem counting;
        ChampionInfo probe;
        ASSERT_EQ(Run(operation, counting, probe), PlanWriteStatus::Written) << operation.name;
        // The last call is the flush after the replacement, which changes nothing.
        const int calls = counting.writingCalls - 1;
        ASSERT_GE(calls, 4) << operation.name;
        Reset();

        for (int call = 1; call <= calls; ++call) {
            SCOPED_TRACE(testing::Message() << operation.name << ", call " << call << " of " << calls);
            for (DWORD error : {DWORD{ERROR_ACCESS_DENIED}, DWORD{ERROR_DISK_FULL}}) {
                FaultyFileSystem files;
                files.failWritingCall = call;
                files.failError = error;
                ExpectRefused(operation, files,
                              error == ERROR_DISK_FULL ? PlanWriteStatus::DiskFull : PlanWriteStatus::WriteFailed);
            }
        }
    }
}

TEST_F(PlanFileFaultsTest, CopiesCutShortAreNeverPassedOff) {
    const size_t size = plan_fixture::PlanFileBytes().size();
    constexpr size_t kNoCut = FaultyFileSystem::kNoCut;
    struct Case {
        const char* what;
        size_t copyCutAt = FaultyFileSystem::kNoCut;
        size_t profileCutAt = FaultyFileSystem::kNoCut;
        size_t profileDropLast = 0;
        ULONGLONG freeBytes = ~0ULL;
        bool failReadingCopy = false;
        PlanWriteStatus expected;
    } cases[] = {
        {"copy cut by a full volume at the first byte", 0, kNoCut, 0, ~0ULL, false, PlanWriteStatus::DiskFull},
        {"copy cut by a full volume at a page", 16384, kNoCut, 0, ~0ULL, false, PlanWriteStatus::DiskFull},
        {"copy cut by a full volume one byte short", size - 1, kNoCut, 0, ~0ULL, false, PlanWriteStatus::DiskFull},
        // What Wine's profile functions do on a full volume: success, and a cut file.
        {"rewrite cut at a page on a full volume", kNoCut, 16384, 0, 0, false, PlanWriteStatus::DiskFull},
        {"rewrite cut at a page, room left", kNoCut, 16384, 0, ~0ULL, false, PlanWriteStatus::WriteFailed},
        {"rewrite cut inside the last value", kNoCut, kNoCut, 40, 0, false, PlanWriteStatus::DiskFull},
        {"rewrite cut inside a character", kNoCut, kNoCut, 9, ~0ULL, false, PlanWriteStatus::WriteFailed},
        {"copy cannot be read back", kNoCut, kNoCut, 0, ~0ULL, true, PlanWriteStatus::WriteFailed},
    };
    for (const Operation& operation : kOperations) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << operation.name << ": " << c.what);
            FaultyFileSystem files;
            files.copyCutAt = c.copyCutAt;
            files.profileCutAt = c.profileCutAt;
            files.profileDropLast = c.profileDropLast;
            files.freeBytes = c.freeBytes;
            files.failReadingCopy = c.failReadingCopy;
            ExpectRefused(operation, files, c.expected);
        }
    }
}

// Without faults each operation goes through, and every other champion keeps its
// plans, value for value.
TEST_F(PlanFileFaultsTest, AChangeKeepsEveryOtherChampionsPlans) {
    for (const Operation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        Reset();
        const plans::IniContent before = plan_fixture::ReadContent(File());
        FaultyFileSystem files;
        ChampionInfo champion;
        ASSERT_EQ(Run(operation, files, champion), PlanWriteStatus::Written);
        const plans::IniContent after = plan_fixture::ReadContent(File());
        EXPECT_EQ(plan_fixture::OthersUnchanged(before, after, operation.champion), "");
        EXPECT_FALSE(before == after) << "the change is not in the file";
        EXPECT_FALSE(test_support::FileExists(File() + L".new"));
    }
}

// A change the file already holds is not written at all: opening a champion whose
// section is in normal form costs no write, and cannot fail for want of space.
TEST_F(PlanFileFaultsTest, NothingIsWrittenForWhatTheFileAlreadyHolds) {
    FaultyFileSystem files;
    files.failWritingCall = 1;
    const PlanStore store(host_.path(), files);
    ChampionInfo annie;
    annie.Key = L"Annie";
    ASSERT_TRUE(store.LoadPlans(&annie));
    EXPECT_EQ(store.SaveAllPlans(annie), PlanWriteStatus::Written);
    EXPECT_EQ(store.SavePlan(annie.userPlans[2], L"Annie", 2), PlanWriteStatus::Written);
    EXPECT_EQ(files.writingCalls, 0);
    EXPECT_TRUE(test_support::ReadFileBytes(File()) == plan_fixture::PlanFileBytes());
}

}  // namespace
