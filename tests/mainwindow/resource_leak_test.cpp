// Long sessions must not grow the process's GDI objects or windows: the main
// window is repainted a thousand times, half on each page, and switches champions a
// hundred times, and the counts before and after are compared.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "host/host_link.h"
#include "main_window_fixture.h"
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/page_visibility.h"
#include "program_environment.h"
#include "test_support/recording_message_box.h"
#include "test_support/temp_dir.h"
#include "thumblist/list_thum.h"
#include "uiframework/object_counts.h"
#include "window_settings.h"

using namespace mainwindow;
using namespace mainwindow_test;
using test_support::ExpectFlatAcross;

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

void Settle() {
    Pump(20);
}

class ResourceLeakTest : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetQuit();
        ASSERT_TRUE(WriteChampionFixture(root.path()));
        ::CreateDirectoryW((root.path() + L"cache").c_str(), nullptr);
        MainWindowSettings settings = FixtureSettings(root.path(), L"PictureWorkerFixture.dll", &messages);
        window = std::make_unique<CDlgRedefineItem>(L"", ownLink, settings);
        ASSERT_TRUE(window->CreateFrame(nullptr, WS_POPUP | WS_VISIBLE));
        ::ShowWindow(window->GetHWND(), SW_SHOWNORMAL);
        ASSERT_TRUE(PumpUntil([&] { return window->ItemsReady() && window->ChampionsReady(); }));
        // Strips are DIB sections, and most are made after ready: the counts are
        // only comparable once both workers have made all of theirs.
        ASSERT_TRUE(PumpUntil([&] { return BothWorkersEnded(); }));
        Pump(50);
    }
    void TearDown() override {
        window.reset();
        ForgetQuit();
    }
    bool BothWorkersEnded() const {
        const PictureWorkers* workers = window->Workers();
        if (!workers) return false;
        for (HANDLE thread : {workers->ItemWorkerThread(), workers->ChampionWorkerThread()})
            if (!thread || ::WaitForSingleObject(thread, 0) != WAIT_OBJECT_0) return false;
        return true;
    }
    void Repaint() {
        ::RedrawWindow(window->GetHWND(), nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    test_support::TempDir root;
    host::HostLink ownLink;
    test_support::RecordingMessageBox messages{IDCANCEL};
    std::unique_ptr<CDlgRedefineItem> window;
};

TEST_F(ResourceLeakTest, AThousandRepaintsOverBothPagesKeepTheCounts) {
    ASSERT_EQ(window->CurrentPage(), Page::Champions);
    ExpectFlatAcross(
        1000, [&] { Repaint(); }, Settle, "champion grid page");

    const UINT_PTR firstChampion = window->ChampionGrid()->GetItem(0)->tag;
    ::SendMessageW(window->GetHWND(), WM_THUMB_CLICK, firstChampion, 0);
    Pump(50);
    ASSERT_EQ(window->CurrentPage(), Page::Plans);
    ExpectFlatAcross(
        1000, [&] { Repaint(); }, Settle, "plan page");
}

TEST_F(ResourceLeakTest, SwitchingPagesAndChampionsKeepsTheCounts) {
    CListThum* grid = window->ChampionGrid();
    ASSERT_GE(grid->GetItemCount(), 2);
    int next = 0;
    // Opening a champion loads its portrait and caption; going back shows the grid.
    ExpectFlatAcross(
        100,
        [&] {
            const UINT_PTR tag = grid->GetItem(next++ % 2)->tag;
            ::SendMessageW(window->GetHWND(), WM_THUMB_CLICK, tag, 0);
            Repaint();
            window->ShowPage(Page::Champions);
            Repaint();
        },
        Settle, "open a champion and go back");
}

}  // namespace
