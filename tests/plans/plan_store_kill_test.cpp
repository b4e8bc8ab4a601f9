// A process killed at a random moment in a loop of saves (power loss, the task
// manager) leaves a plan file that parses, holds every other champion's plans, and
// holds either the old or the new value of the plan being saved.
#include <gtest/gtest.h>
#include <windows.h>

#include <random>
#include <set>
#include <string>

#include "plans/plan_codec.h"
#include "plans/plan_file_fixture.h"
#include "plans/plan_kill_values.h"
#include "plans/plan_store.h"
#include "platform/scoped_win.h"
#include "test_support/temp_dir.h"

namespace {

// Starts a helper program that keeps saving Annie's first plan, kills it after a random wait, and
// then inspects the plan file it left behind. The twelve kills work on one and the same file, so
// each save loop starts from what the kill before it left. After a kill the content is compared
// twice: parsed, against the content from before the first kill, and loaded through a new
// PlanStore, against the three values the first plan may have.
std::wstring ProgramBeside(const wchar_t* name) {
    wchar_t self[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path = self;
    return path.substr(0, path.find_last_of(L'\\') + 1) + name;
}

// Encodes a plan to the text kept in the file, so that a loaded plan and an expected one compare
// as plain strings and can be put in a set.
std::wstring ValueOf(const catalogue::BuildPlan& plan) {
    return plans::EncodePlanValue(plan.name, plan.savedLines).value;
}

TEST(PlanStoreKillTest, AKilledSaveLeavesTheOldOrTheNewValueAndEveryOtherPlan) {
    test_support::TempDir host;
    ASSERT_TRUE(::CreateDirectoryW((host.path() + L"Config").c_str(), nullptr));
    const std::wstring file = host.path() + L"Config\\ItemConfigS3.ini";
    test_support::WriteFileBytes(file, plan_fixture::PlanFileBytes());
    const plans::IniContent original = plan_fixture::ReadContent(file);

    const std::set<std::wstring> allowed = {plan_fixture::PlanValue(L"Annie", 0),
                                            ValueOf(plan_fixture::KillTestPlan(0)),
                                            ValueOf(plan_fixture::KillTestPlan(1))};
    // The seed goes into the trace of a failure, so that the same series of waits can be used
    // again.
    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::set<std::wstring> seen;
    constexpr int kKills = 12;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        // Process id and kill number keep the name apart from other test runs and from the event
        // of the round before.
        const std::wstring eventName =
            L"recitem-kill-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(kill);
        platform::ScopedHandle ready(::CreateEventW(nullptr, TRUE, FALSE, eventName.c_str()));
        ASSERT_TRUE(ready);
        // Without the folder's last backslash, which would escape the closing quote.
        const std::wstring folder = host.path().substr(0, host.path().size() - 1);
        // Must stay a non-const string: CreateProcessW may write into the command line buffer it
        // is given.
        std::wstring commandLine =
            L"\"" + ProgramBeside(L"plan_save_loop.exe") + L"\" \"" + folder + L"\" " + eventName;
        STARTUPINFOW startup{sizeof startup};
        PROCESS_INFORMATION process{};
        ASSERT_TRUE(::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                     &startup, &process));
        platform::ScopedHandle child(process.hProcess), thread(process.hThread);
        // The child's handle is in the list so that a helper that ends early fails the test at
        // once instead of after 30 seconds. With both signalled the lower index, the event, is
        // reported.
        const HANDLE waitFor[] = {ready.Get(), child.Get()};
        ASSERT_EQ(::WaitForMultipleObjects(2, waitFor, FALSE, 30000), WAIT_OBJECT_0) << "the saving process ended";

        ::Sleep(std::uniform_int_distribution<DWORD>(5, 120)(random));
        ASSERT_TRUE(::TerminateProcess(child.Get(), 9));
        // TerminateProcess only starts the ending. The file is read after the wait, when the dead
        // process no longer holds it open.
        ASSERT_EQ(::WaitForSingleObject(child.Get(), 30000), WAIT_OBJECT_0);

        const plans::IniContent now = plan_fixture::ReadContent(file);
        ASSERT_EQ(plan_fixture::OthersUnchanged(original, now, L"Annie"), "");
        catalogue::ChampionInfo annie;
        annie.Key = L"Annie";
        ::WritePrivateProfileStringW(nullptr, nullptr, nullptr, file.c_str());
        // The write with three nulls just above has the profile functions drop what they cached of
        // the file, before the store looks at it.
        ASSERT_EQ(plans::PlanStore(host.path()).LoadPlans(&annie), plans::PlanReadStatus::Read);
        ASSERT_EQ(annie.userPlans.size(), 4u);
        const std::wstring first = ValueOf(annie.userPlans[0]);
        EXPECT_EQ(allowed.count(first), 1u) << "neither the old nor a new value";
        seen.insert(first);
        for (size_t position = 1; position < 4; ++position)
            EXPECT_EQ(ValueOf(annie.userPlans[position]),
                      plan_fixture::PlanValue(L"Annie", static_cast<int>(position)));
    }
    EXPECT_GE(seen.size(), 2u) << "the saves never reached the file, so the kills proved nothing";
}

}  // namespace
