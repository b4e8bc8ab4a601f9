// The plan store on a real volume that is full, under Wine: full_volume_test.sh mounts
// a small tmpfs and names it in RECITEM_FULL_VOLUME. Two states: the copy of the plan
// file fits but the changed file does not (the profile functions then cut the copy
// and report success), and the volume has no room left at all.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "plans/plan_file_fixture.h"
#include "plans/plan_store.h"
#include "platform/scoped_win.h"
#include "test_support/temp_dir.h"

using catalogue::ChampionInfo;
using plans::PlanWriteStatus;

namespace {

constexpr ULONGLONG kPage = 4096;

ULONGLONG FreeBytes(const std::wstring& folder) {
    ULARGE_INTEGER free{};
    return ::GetDiskFreeSpaceExW(folder.c_str(), &free, nullptr, nullptr) ? free.QuadPart : 0;
}

// Writes zeros page by page until `bytes` are written or the volume is full.
void Fill(const std::wstring& path, ULONGLONG bytes) {
    platform::ScopedHandle file(
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_NE(file.Get(), INVALID_HANDLE_VALUE);
    const std::string page(kPage, '\0');
    for (ULONGLONG done = 0; done < bytes; done += kPage) {
        DWORD written = 0;
        if (!::WriteFile(file.Get(), page.data(), kPage, &written, nullptr) || written < kPage) break;
    }
}

// The fixture, padded with a comment line so that it ends a few bytes short of a
// page: any growth of the file then needs a page more.
std::string PaddedPlanFile() {
    std::string bytes = plan_fixture::PlanFileBytes();
    const size_t target = ((bytes.size() + 16 + kPage - 1) / kPage) * kPage - 4;
    const size_t characters = (target - bytes.size()) / 2;
    const std::wstring pad = L";" + std::wstring(characters - 3, L'x') + L"\r\n";
    for (wchar_t c : pad) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

catalogue::BuildPlan LongPlan() {
    catalogue::BuildPlan plan;
    plan.name = L"满盘测试" + std::wstring(100, L'长');
    plan.savedLines[1] = {3006, 3031, 3035, 3036, 3046, 3072};
    return plan;
}

class PlanStoreFullVolumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* volume = std::getenv("RECITEM_FULL_VOLUME");
        if (!volume) GTEST_SKIP() << "no full volume: run by full_volume_test.sh";
        host_.assign(volume, volume + strlen(volume));
        ASSERT_TRUE(::CreateDirectoryW((host_ + L"Config").c_str(), nullptr));
        file_ = host_ + L"Config\\ItemConfigS3.ini";
        test_support::WriteFileBytes(file_, PaddedPlanFile());
        ASSERT_EQ(test_support::ReadFileBytes(file_), PaddedPlanFile()) << "the volume is too small";
    }

    // The changes fail for want of space, and the file stays byte for byte as it was.
    // Only changes that grow the file, or also those that shrink it.
    void ExpectChangesRefused(bool shrinkingToo) {
        const std::string before = test_support::ReadFileBytes(file_);
        const plans::PlanStore store(host_);
        ChampionInfo annie, gappy;
        annie.Key = L"Annie";
        gappy.Key = L"Gappy";
        ASSERT_EQ(store.LoadPlans(&annie), plans::PlanReadStatus::Read);
        ASSERT_EQ(store.LoadPlans(&gappy), plans::PlanReadStatus::Read);
        EXPECT_EQ(store.SavePlan(LongPlan(), L"Annie", 0), PlanWriteStatus::DiskFull);
        EXPECT_EQ(store.SavePlan(LongPlan(), L"Gappy", 1), PlanWriteStatus::DiskFull);
        if (shrinkingToo) {
            EXPECT_EQ(store.SaveAllPlans(gappy), PlanWriteStatus::DiskFull) << "opening a champion";
            EXPECT_EQ(store.ClearPlan(L"Annie", 3), PlanWriteStatus::DiskFull);
            EXPECT_EQ(store.DeletePlan(annie, 1), PlanWriteStatus::DiskFull);
            EXPECT_EQ(annie.userPlans.size(), 4u);
        }
        EXPECT_TRUE(test_support::ReadFileBytes(file_) == before) << "the plan file changed";
        EXPECT_FALSE(test_support::FileExists(file_ + L".new"));
    }

    std::wstring host_, file_;
};

TEST_F(PlanStoreFullVolumeTest, NoChangeOnAFullVolumeCostsAnotherChampionsPlans) {
    const plans::IniContent original = plan_fixture::ReadContent(file_);
    const ULONGLONG fileBytes = test_support::ReadFileBytes(file_).size();
    const ULONGLONG copyRoom = (fileBytes + kPage - 1) / kPage * kPage;

    // Room for the copy, not for the copy grown by the change.
    Fill(host_ + L"filler", FreeBytes(host_) - copyRoom);
    ASSERT_EQ(FreeBytes(host_), copyRoom);
    {
        SCOPED_TRACE("the copy fits, the grown file does not");
        ExpectChangesRefused(false);
    }

    // No room at all.
    Fill(host_ + L"filler2", copyRoom);
    ASSERT_LT(FreeBytes(host_), kPage);
    {
        SCOPED_TRACE("no room left");
        ExpectChangesRefused(true);
    }

    // With room again, the same save goes through and costs no other champion anything.
    ASSERT_TRUE(::DeleteFileW((host_ + L"filler").c_str()));
    ASSERT_TRUE(::DeleteFileW((host_ + L"filler2").c_str()));
    ASSERT_EQ(plans::PlanStore(host_).SavePlan(LongPlan(), L"Annie", 0), PlanWriteStatus::Written);
    EXPECT_EQ(plan_fixture::OthersUnchanged(original, plan_fixture::ReadContent(file_), L"Annie"), "");
}

}  // namespace
