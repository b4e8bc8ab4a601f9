// Long sessions must not grow the process's GDI objects or windows: the main
// window is repainted a thousand times on each page, and the counts before and
// after are compared. Wine reports no user-object count, so windows of the
// process stand in for user objects (a leaked tooltip or dialog is a window).
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "app/host_link.h"
#include "main_window_fixture.h"
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/page_visibility.h"
#include "program_environment.h"
#include "test_support/recording_message_box.h"
#include "test_support/temp_dir.h"
#include "thumblist/list_thum.h"
#include "uiframework/gdi_object_count.h"

using namespace mainwindow;
using namespace mainwindow_test;

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

// Windows of this process, top-level and children (Wine has no user-object count).
int CountProcessWindows() {
    struct Counter {
        DWORD process;
        int windows;
    } counter{::GetCurrentProcessId(), 0};
    static constexpr WNDENUMPROC countChild = [](HWND, LPARAM param) -> BOOL {
        ++reinterpret_cast<Counter*>(param)->windows;
        return TRUE;
    };
    auto countTop = [](HWND wnd, LPARAM param) -> BOOL {
        auto* c = reinterpret_cast<Counter*>(param);
        DWORD owner = 0;
        ::GetWindowThreadProcessId(wnd, &owner);
        if (owner != c->process) return TRUE;
        ++c->windows;
        ::EnumChildWindows(wnd, countChild, param);
        return TRUE;
    };
    ::EnumWindows(countTop, reinterpret_cast<LPARAM>(&counter));
    return counter.windows;
}

struct ObjectCounts {
    int gdi;
    int windows;
};
ObjectCounts CountObjects() {
    return {test_support::CountGdiObjects(), CountProcessWindows()};
}

// Runs action count times after a few warm-up runs (first paints create the
// fonts, pens and pictures that are then kept for the window's life) and
// checks that nothing was left behind.
template <typename Action>
void ExpectFlatAcross(int count, Action action, const char* what) {
    for (int i = 0; i < 10; ++i) action();
    Pump(20);
    const ObjectCounts before = CountObjects();
    ASSERT_GT(before.gdi, 0) << "the GDI object count is not available";
    for (int i = 0; i < count; ++i) action();
    Pump(20);
    const ObjectCounts after = CountObjects();
    EXPECT_EQ(after.gdi, before.gdi) << what << ": GDI objects";
    EXPECT_EQ(after.windows, before.windows) << what << ": windows";
}

class ResourceLeakTest : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetQuit();
        ASSERT_TRUE(WriteChampionFixture(root.path()));
        ::CreateDirectoryW((root.path() + L"cache").c_str(), nullptr);
        MainWindowSettings settings;
        settings.resourceModule = ProgramEnvironment::resources;
        settings.workers.catalogueModule = L"PictureWorkerFixture.dll";
        settings.workers.cacheDirectory = root.path() + L"cache\\";
        settings.workers.gamePath = GameFolder(root.path());
        settings.workers.hostDirectory = HostFolder(root.path());
        settings.hostDirectory = HostFolder(root.path());
        settings.gamePath = GameFolder(root.path());
        settings.messageBox = &messages;
        window = std::make_unique<CDlgRedefineItem>(L"", ownLink, settings);
        ASSERT_TRUE(window->CreateFrame(nullptr, WS_POPUP | WS_VISIBLE));
        ::ShowWindow(window->GetHWND(), SW_SHOWNORMAL);
        ASSERT_TRUE(PumpUntil([&] { return window->ItemsReady() && window->ChampionsReady(); }));
        Pump(50);
    }
    void TearDown() override {
        window.reset();
        ForgetQuit();
    }
    void Repaint() {
        ::RedrawWindow(window->GetHWND(), nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    test_support::TempDir root;
    app::HostLink ownLink;
    test_support::RecordingMessageBox messages{IDCANCEL};
    std::unique_ptr<CDlgRedefineItem> window;
};

TEST_F(ResourceLeakTest, RepaintingEitherPageAThousandTimesKeepsTheCounts) {
    ASSERT_EQ(window->CurrentPage(), Page::Champions);
    ExpectFlatAcross(
        1000, [&] { Repaint(); }, "champion grid page");

    const UINT_PTR firstChampion = window->ChampionGrid()->GetItem(0)->tag;
    ::SendMessageW(window->GetHWND(), WM_THUMB_CLICK, firstChampion, 0);
    Pump(50);
    ASSERT_EQ(window->CurrentPage(), Page::Plans);
    ExpectFlatAcross(
        1000, [&] { Repaint(); }, "plan page");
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
        "open a champion and go back");
}

}  // namespace
