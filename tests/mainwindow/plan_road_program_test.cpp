// The whole road of the program, in the real RecItem.exe started the way the host
// client starts it: open a champion, put items into one's own plan with real
// pointer input, save, apply to the game, and find on disk exactly what the
// screen showed.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "catalogue/champion_table.h"
#include "gamefiles/item_set_json.h"
#include "host_record.h"
#include "hosted_program.h"
#include "main_window_fixture.h"
#include "plans/plan_store.h"
#include "test_support/temp_dir.h"

using namespace mainwindow_test;

namespace {

// Client points of the plan page (the catalogue is the plan page tests' dozen items;
// cell 0 of the item grid is item 1001, cell 6 item 2003).
constexpr POINT kMyPlansSourceTab{582, 155};
constexpr POINT kSavePoint{751, 518};
constexpr POINT kApplyPoint{740, 570};
POINT GridAddButton(int index) {
    return POINT{11 + (index % 2) * 168 + 149, 114 + (index / 2) * 47 + 29};
}

class PlanRoadTest : public ::testing::Test, protected HostedProgram {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteChampionFixture(root.path()));
        ASSERT_TRUE(::CreateDirectoryW((GameFolder(root.path()) + L"Game").c_str(), nullptr));
        ASSERT_TRUE(::CreateDirectoryW((GameFolder(root.path()) + L"Game\\DATA").c_str(), nullptr));
        ASSERT_TRUE(LayOutProgramAndHost(root.path(), L"PlanPageFixture.dll"));
    }
    void TearDown() override { CloseProgramAndHost(); }

    void Click(POINT client) {
        ClickAt(ClientToScreenPoint(tool, client));
        Pump(250);
    }
    // Presses, moves in small steps like a hand, releases.
    void Drag(POINT from, POINT to) {
        PointerTo(ClientToScreenPoint(tool, from));
        LeftButton(true);
        PointerTo(ClientToScreenPoint(tool, POINT{from.x + 6, from.y}));
        for (int step = 1; step <= 6; ++step) {
            const POINT at{from.x + (to.x - from.x) * step / 6, from.y + (to.y - from.y) * step / 6};
            PointerTo(ClientToScreenPoint(tool, at));
        }
        LeftButton(false);
        Pump(300);
    }
    // Waits for the program's notice with this caption and closes it with Enter, as
    // a person would; returns false when no such notice came.
    bool CloseNotice(const wchar_t* caption) {
        HWND box = nullptr;
        if (!PumpUntil([&] { return (box = ::FindWindowW(nullptr, caption)) && ::IsWindowVisible(box); }, 10000))
            return false;
        Pump(300);
        ::SetForegroundWindow(box);
        Pump(100);
        ::keybd_event(VK_RETURN, 0, 0, 0);
        ::keybd_event(VK_RETURN, 0, KEYEVENTF_KEYUP, 0);
        return PumpUntil([&] { return !::IsWindow(box) || !::IsWindowVisible(box); }, 10000);
    }

    test_support::TempDir root;
};

TEST_F(PlanRoadTest, OwnPlanIsSavedAndAppliedExactlyAsShown) {
    // Ahri has no plan yet: the first item makes plan 1.
    ASSERT_TRUE(Launch(L"Ahri"));
    ASSERT_TRUE(WaitForToolWindow());
    ASSERT_TRUE(PumpUntil(
        [&] {
            return Distance(ScreenPixel(ClientToScreenPoint(tool, kPortraitLabelCentre)),
                            ChampionByKey(L"Ahri").portrait) < 24;
        },
        60000))
        << "Ahri's plan page";

    Click(kMyPlansSourceTab);
    Click(GridAddButton(0));  // 1001 into the first slot
    Click(GridAddButton(6));  // 2003 next to it
    Click(GridAddButton(0));
    // 3153 (cell 11) dragged from the grid into the second slot of the defensive block.
    Drag(POINT{11 + 168 + 40, 114 + 5 * 47 + 21}, POINT{470 + 52 + 23, 213 + 3 * 60 + 22});
    Click(kSavePoint);
    EXPECT_TRUE(CloseNotice(L"保存方案"));

    catalogue::ItemLines shown{};
    shown[0] = {1001, 2003, 1001, 0, 0, 0};
    shown[3] = {0, 3153, 0, 0, 0, 0};
    catalogue::ChampionInfo stored;
    stored.Key = L"Ahri";
    plans::PlanStore(HostFolder(root.path())).LoadPlans(&stored);
    ASSERT_EQ(stored.userPlans.size(), 1u);
    EXPECT_EQ(stored.userPlans[0].name, L"方案 1");
    EXPECT_EQ(stored.userPlans[0].savedLines, shown);

    Click(kApplyPoint);
    EXPECT_TRUE(CloseNotice(L"装备推荐"));
    const std::wstring folder = GameFolder(root.path()) + L"Game\\DATA\\Characters\\Ahri\\Recommended\\";
    EXPECT_EQ(test_support::ReadFileBytes(folder + L"Ahri.json"), gamefiles::BuildItemSetText(shown, "Ahri"));
}

}  // namespace
