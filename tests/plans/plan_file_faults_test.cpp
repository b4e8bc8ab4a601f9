// Every change of the plan file under faults between the store and the disk: each
// one is reported, leaves the file byte for byte as it was, and leaves no copy behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
        EXPECT_EQ(store.LoadPlans(&champion), plans::PlanReadStatus::Read);
        return operation.run(store, champion);
    }

    // With the fault put in, the operation fails as expected and changes nothing at
    // all: not the file, not the list, and no copy is left behind.
    void ExpectRefused(const Operation& operation, FaultyFileSystem& files, PlanWriteStatus expected) {
        ChampionInfo champion;
        champion.Key = operation.champion;
        const PlanStore store(host_.path(), files);
        ASSERT_EQ(store.LoadPlans(&champion), plans::PlanReadStatus::Read);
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
    ASSERT_EQ(store.LoadPlans(&annie), plans::PlanReadStatus::Read);
    EXPECT_EQ(store.SaveAllPlans(annie), PlanWriteStatus::Written);
    EXPECT_EQ(store.SavePlan(annie.userPlans[2], L"Annie", 2), PlanWriteStatus::Written);
    EXPECT_EQ(files.writingCalls, 0);
    EXPECT_TRUE(test_support::ReadFileBytes(File()) == plan_fixture::PlanFileBytes());
}

std::vector<int32_t> KeysOf(const ChampionInfo& champion) {
    std::vector<int32_t> keys;
    for (const BuildPlan& plan : champion.userPlans) keys.push_back(plan.fileKey);
    return keys;
}

// Opening Gappy (keys 2 and 4) rewrites its section; when that fails the plans stay
// where they are, and each is saved and deleted under the key it came from, never
// over its neighbour's.
TEST_F(PlanFileFaultsTest, AfterAFailedRewriteEachPlanKeepsItsOwnKey) {
    FaultyFileSystem failing;
    failing.failWritingCall = 1;
    const PlanStore failingStore(host_.path(), failing);
    ChampionInfo gappy;
    gappy.Key = L"Gappy";
    ASSERT_EQ(failingStore.LoadPlans(&gappy), plans::PlanReadStatus::Read);
    ASSERT_EQ(KeysOf(gappy), (std::vector<int32_t>{2, 4}));
    ASSERT_EQ(failingStore.SaveAllPlans(gappy), PlanWriteStatus::WriteFailed);
    EXPECT_EQ(KeysOf(gappy), (std::vector<int32_t>{2, 4})) << "a failed rewrite moved nothing";

    const plans::IniContent before = plan_fixture::ReadContent(File());
    const PlanStore store(host_.path());
    auto stored = [this](int key) {
        return plans::IniValue(plan_fixture::ReadContent(File()), L"Gappy", std::to_wstring(key));
    };
    BuildPlan edited = gappy.userPlans[1];
    edited.savedLines[0][0] = 3153;
    const std::wstring editedValue = plans::EncodePlanValue(edited.name, edited.savedLines).value;
    ASSERT_EQ(store.SavePlan(edited, L"Gappy", 1), PlanWriteStatus::Written);
    EXPECT_EQ(stored(1), L"");
    EXPECT_EQ(stored(2), plan_fixture::PlanValue(L"Gappy", 1)) << "the first plan was saved over";
    EXPECT_EQ(stored(4), editedValue);
    gappy.userPlans[1] = edited;

    ASSERT_EQ(store.DeletePlan(gappy, 0), PlanWriteStatus::Written);
    EXPECT_EQ(stored(1), editedValue) << "the plan of key 4 moves up";
    EXPECT_EQ(stored(2) + stored(3) + stored(4), L"") << "the deleted plan is gone from key 2";
    ASSERT_EQ(gappy.userPlans.size(), 1u);
    EXPECT_EQ(KeysOf(gappy), (std::vector<int32_t>{1})) << "the remaining plan knows where it went";
    EXPECT_EQ(plan_fixture::OthersUnchanged(before, plan_fixture::ReadContent(File()), L"Gappy"), "");

    // A rewrite that succeeds gives the plans keys 1 to n.
    ChampionInfo again;
    again.Key = L"Champion02";
    ASSERT_EQ(store.LoadPlans(&again), plans::PlanReadStatus::Read);
    ASSERT_EQ(store.DeletePlan(again, 1), PlanWriteStatus::Written);
    EXPECT_EQ(KeysOf(again), (std::vector<int32_t>{1, 2, 3}));
    std::swap(again.userPlans[0], again.userPlans[2]);
    ASSERT_EQ(store.SaveAllPlans(again), PlanWriteStatus::Written);
    EXPECT_EQ(KeysOf(again), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(plans::IniValue(plan_fixture::ReadContent(File()), L"Champion02", L"1"),
              plan_fixture::PlanValue(L"Champion02", 3));
}

// A plan file that is there but cannot be read holds unknown plans, not none: the list
// is empty for now, has-plans stays, and no change is written on their behalf.
TEST_F(PlanFileFaultsTest, AFileThatCannotBeReadIsNotAFileWithoutPlans) {
    const struct {
        DWORD error;
        plans::PlanReadStatus status;
    } cases[] = {
        {ERROR_SHARING_VIOLATION, plans::PlanReadStatus::InUse},
        {ERROR_LOCK_VIOLATION, plans::PlanReadStatus::InUse},
        {ERROR_READ_FAULT, plans::PlanReadStatus::ReadFailed},
        {ERROR_ACCESS_DENIED, plans::PlanReadStatus::ReadFailed},
        {ERROR_HANDLE_EOF, plans::PlanReadStatus::ReadFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        FaultyFileSystem files;
        files.fileReadError = c.error;
        const PlanStore store(host_.path(), files);
        ChampionInfo annie;
        annie.Key = L"Annie";
        annie.userPlans.push_back(LongerPlan());
        annie.hasPlans = 1;
        EXPECT_EQ(store.LoadPlans(&annie), c.status);
        EXPECT_TRUE(annie.userPlans.empty());
        EXPECT_EQ(annie.hasPlans, 1) << "unknown is not none";
        EXPECT_NE(store.SaveAllPlans(annie), PlanWriteStatus::Written);
        EXPECT_NE(store.SavePlan(LongerPlan(), L"Annie", 0), PlanWriteStatus::Written);
        EXPECT_NE(store.ClearPlan(L"Annie", 1), PlanWriteStatus::Written);
        annie.userPlans.push_back(LongerPlan());
        EXPECT_NE(store.DeletePlan(annie, 0), PlanWriteStatus::Written);
        EXPECT_EQ(annie.userPlans.size(), 1u);
        EXPECT_EQ(files.writingCalls, 0);
        EXPECT_TRUE(test_support::ReadFileBytes(File()) == plan_fixture::PlanFileBytes());
    }
    // The next read, once the file can be read, finds the plans.
    ChampionInfo annie;
    annie.Key = L"Annie";
    ASSERT_EQ(PlanStore(host_.path()).LoadPlans(&annie), plans::PlanReadStatus::Read);
    EXPECT_EQ(annie.userPlans.size(), 4u);
}

}  // namespace
