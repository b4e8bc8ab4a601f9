// The real RecItem.exe, started the way the host client starts it, driven by
// window messages and real pointer input, and checked by what it shows on the
// screen and leaves on disk. Every champion has a portrait of its own colour, so
// a grid cell tells which champion it shows.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "host/tool_windows.h"
#include "host_record.h"
#include "hosted_program.h"
#include "main_window_fixture.h"
#include "platform/app_directory.h"
#include "test_support/temp_dir.h"

using namespace mainwindow_test;

namespace {

const std::wstring kBin = platform::GetAppDirectory();

bool Copy(const wchar_t* from, const std::wstring& to) {
    return ::CopyFileW((kBin + from).c_str(), to.c_str(), FALSE) != FALSE;
}

FILETIME WriteTime(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

bool SameTime(FILETIME a, FILETIME b) {
    return ::CompareFileTime(&a, &b) == 0;
}

int CountFiles(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW((folder + L"\\*.png").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    int count = 0;
    do ++count;
    while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return count;
}

// The strips after ready are written while the program runs on: waits (with a
// guard against a hang) until the folder holds `count` of them.
bool WaitForStrips(const std::wstring& folder, int count) {
    const ULONGLONG start = ::GetTickCount64();
    while (CountFiles(folder) < count) {
        if (::GetTickCount64() - start > 120000) return false;
        Pump(50);
    }
    return true;
}

class ProgramTest : public ::testing::Test, protected HostedProgram {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteChampionFixture(root.path()));
        // The small catalogue: three items; the host folder's hero.xml gives the champions.
        ASSERT_TRUE(LayOutProgramAndHost(root.path(), L"PictureWorkerFixture.dll"));
        resources = ::LoadLibraryW((kBin + L"Resources.dll").c_str());
    }
    void TearDown() override {
        CloseProgramAndHost();
        if (resources) ::FreeLibrary(resources);
    }

    // Starts the program and waits until its window shows the whole grid.
    void Start(const std::wstring& argument = L"") {
        ASSERT_TRUE(Launch(argument));
        ASSERT_TRUE(WaitForToolWindow());
    }
    void StartAndLoad(const std::wstring& argument = L"") {
        Start(argument);
        ASSERT_TRUE(PumpUntil([&] { return ShowsChampions(KeysWithCodes(L"")); }, 60000))
            << "the grid never showed every champion";
        // The grid shows through the overlay before the overlay is gone: Wine without
        // a window manager keeps a hidden window on the screen up to two seconds, and
        // a press there lands on the overlay, not on the window under it.
        ASSERT_TRUE(PumpUntil([&] { return host::IsToolReady(tool); }, 30000)) << "the loading overlay never went";
    }

    POINT Screen(POINT client) { return ClientToScreenPoint(tool, client); }
    // True once the program's window thread runs the system's move loop.
    bool WaitForMoveLoop(DWORD timeoutMs) {
        const DWORD thread = ::GetWindowThreadProcessId(tool, nullptr);
        const DWORD start = ::GetTickCount();
        do {
            GUITHREADINFO info{};
            info.cbSize = sizeof(info);
            if (::GetGUIThreadInfo(thread, &info) && (info.flags & GUI_INMOVESIZE)) return true;
            ::Sleep(10);
        } while (::GetTickCount() - start < timeoutMs);
        return false;
    }
    Rgb ColourOf(const std::wstring& key) {
        const TestChampion& champion = ChampionByKey(key);
        return champion.hasPortrait ? champion.portrait : PictureCentre(resources, 427);
    }
    bool Shows(POINT client, Rgb colour) { return Distance(ScreenPixel(Screen(client)), colour) < 24; }
    // The grid lists exactly these champions, in this order.
    bool ShowsChampions(const std::vector<std::wstring>& keys) {
        for (size_t i = 0; i < keys.size(); ++i) {
            if (!Shows(PortraitCentre(static_cast<int>(i)), ColourOf(keys[i]))) return false;
        }
        return Shows(PortraitCentre(static_cast<int>(keys.size())), kGridBackground);
    }
    void Click(POINT client) {
        ClickAt(Screen(client));
        Pump(150);
    }
    void ExpectGrid(const std::vector<std::wstring>& keys, const char* step) {
        EXPECT_TRUE(PumpUntil([&] { return ShowsChampions(keys); }, 5000)) << step;
    }
    int ExitCode(DWORD timeoutMs = 30000) {
        if (!PumpUntil([&] { return ::WaitForSingleObject(process.Get(), 0) == WAIT_OBJECT_0; }, timeoutMs)) return -1;
        DWORD code = 99;
        ::GetExitCodeProcess(process.Get(), &code);
        return static_cast<int>(code);
    }
    std::wstring ItemCache() const { return program + L"ItemBlue"; }
    std::wstring ChampionCache() const { return program + L"HeroBlue"; }

    test_support::TempDir root;
    HMODULE resources = nullptr;
};

TEST_F(ProgramTest, TypeFiltersAndTabsListExactlyTheMatchingChampions) {
    StartAndLoad();
    struct Step {
        const char* what;
        POINT click;
        std::vector<std::wstring> expected;
    } steps[] = {
        {"code 3", TypeFilterPoint(3), KeysWithCodes(L"3")},
        {"codes 3 and 4", TypeFilterPoint(4), KeysWithCodes(L"34")},
        {"3 unchecked: code 4", TypeFilterPoint(3), KeysWithCodes(L"4")},
        {"last unchecked: all again", TypeFilterPoint(4), KeysWithCodes(L"0")},
        {"code 7", TypeFilterPoint(7), KeysWithCodes(L"7")},
        {"with-plans tab resets the filters", kWithPlansTabPoint, KeysWithCodes(L"0", true)},
        {"code 7 among those with plans", TypeFilterPoint(7), KeysWithCodes(L"7", true)},
        {"all-champions tab", kAllChampionsTabPoint, KeysWithCodes(L"0")},
        {"code 1", TypeFilterPoint(1), KeysWithCodes(L"1")},
        {"all clicked", TypeFilterPoint(0), KeysWithCodes(L"0")},
    };
    for (const Step& step : steps) {
        Click(step.click);
        ExpectGrid(step.expected, step.what);
    }
}

TEST_F(ProgramTest, ClickingAChampionOpensItsPlanPage) {
    StartAndLoad();
    const std::vector<std::wstring> keys = KeysWithCodes(L"");
    const int zed = static_cast<int>(keys.size()) - 1;
    Click(PortraitCentre(zed));
    EXPECT_TRUE(PumpUntil([&] { return Shows(kPortraitLabelCentre, ColourOf(L"Zed")); }, 5000)) << "portrait";
    EXPECT_FALSE(Shows(PortraitCentre(0), ColourOf(keys[0]))) << "the champion grid is hidden";

    // Caption and type line are drawn in the header blue.
    const Rgb blue{0, 104, 183};
    auto hasTextIn = [&](RECT area) {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (Distance(ScreenPixel(Screen(POINT{x, y})), blue) < 60) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(hasTextIn(RECT{480, 53, 600, 76})) << "caption";
    EXPECT_TRUE(hasTextIn(RECT{480, 96, 600, 116})) << "type line";

    Click(POINT{425, 570});  // back
    ExpectGrid(keys, "back on the champion page");
}

TEST_F(ProgramTest, ChampionSelectOpensThePickedChampionByItsExactKey) {
    StartAndLoad();
    const std::vector<std::wstring> keys = KeysWithCodes(L"");
    auto follow = [&](const wchar_t* key) {
        hostsim::WriteLocalInfo(HostFolder(root.path()), GameFolder(root.path()), key);
        DWORD_PTR result = 0;
        ::SendMessageTimeoutW(tool, hostsim::kFollowChampionMessage, 0, 0, SMTO_NORMAL, 10000, &result);
        Pump(150);
    };
    follow(L"annie");
    ExpectGrid(keys, "a key differing in case opens nothing");
    follow(L"Annie");
    EXPECT_TRUE(PumpUntil([&] { return Shows(kPortraitLabelCentre, ColourOf(L"Annie")); }, 5000));
    EXPECT_EQ(::GetForegroundWindow(), tool);
    follow(L"MonkeyKing");
    EXPECT_TRUE(PumpUntil([&] { return Shows(kPortraitLabelCentre, ColourOf(L"MonkeyKing")); }, 5000));
}

TEST_F(ProgramTest, StartupChampionOpensOnceLoaded) {
    Start(L"Garen");
    EXPECT_TRUE(PumpUntil([&] { return Shows(kPortraitLabelCentre, ColourOf(L"Garen")); }, 60000));
}

TEST_F(ProgramTest, CloseButtonSystemCloseAndCloseRequestEndTheProgram) {
    enum class How { CloseButton, SystemClose, AltF4, CloseRequest };
    for (How how : {How::CloseButton, How::SystemClose, How::AltF4, How::CloseRequest}) {
        StartAndLoad();
        switch (how) {
            case How::CloseButton:
                Click(kCloseButtonPoint);
                break;
            case How::SystemClose:
                ::PostMessageW(tool, WM_SYSCOMMAND, SC_CLOSE, 0);
                break;
            case How::AltF4:
                ::SetForegroundWindow(tool);
                Pump(100);
                ::keybd_event(VK_MENU, 0, 0, 0);
                ::keybd_event(VK_F4, 0, 0, 0);
                ::keybd_event(VK_F4, 0, KEYEVENTF_KEYUP, 0);
                ::keybd_event(VK_MENU, 0, KEYEVENTF_KEYUP, 0);
                break;
            case How::CloseRequest:
                ::PostMessageW(tool, WM_CLOSE, 0, 0);
                break;
        }
        EXPECT_EQ(ExitCode(), 0) << static_cast<int>(how);
        EXPECT_EQ(record.ToolWindow(), nullptr) << "own-window slot cleared";
        process = platform::ScopedHandle();
    }
}

TEST_F(ProgramTest, PressingTheTopStripDragsTheWindowLeftOfTheCloseArea) {
    StartAndLoad();
    struct Case {
        POINT press;
        bool moves;
    } cases[] = {{{699, 10}, true}, {{700, 10}, false}, {{300, 30}, true}, {{300, 31}, false}};
    for (const Case& c : cases) {
        RECT before{};
        ::GetWindowRect(tool, &before);
        const POINT start = Screen(c.press);
        PointerTo(start);
        LeftButton(true);
        // Under load the program may see the press late (a hidden window can hold
        // it two seconds under Wine); moving on before it has entered the move loop
        // would let the release arrive first. A press that should not move anything
        // simply waits the short deadline out.
        WaitForMoveLoop(c.moves ? 15000 : 1500);
        PointerTo(POINT{start.x + 20, start.y + 15});
        PointerTo(POINT{start.x + 40, start.y + 30});
        LeftButton(false);
        Pump(200);
        RECT after{};
        ::GetWindowRect(tool, &after);
        const bool moved = after.left != before.left || after.top != before.top;
        EXPECT_EQ(moved, c.moves) << c.press.x << "," << c.press.y;
        if (moved) {
            EXPECT_EQ(after.left - before.left, 40);
            EXPECT_EQ(after.top - before.top, 30);
        }
    }
}

TEST_F(ProgramTest, SecondStartReadsTheCacheAndOnlyMissingStripsAreMade) {
    StartAndLoad();
    EXPECT_TRUE(Shows(PortraitCentre(3), PictureCentre(resources, 427))) << "Karthus has no game picture";
    ASSERT_TRUE(WaitForStrips(ItemCache(), 3));
    ::PostMessageW(tool, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_EQ(ExitCode(), 0);

    const std::vector<std::wstring> items = {L"1001", L"1004", L"3089"};
    std::vector<FILETIME> itemTimes, championTimes;
    for (const std::wstring& id : items) itemTimes.push_back(WriteTime(ItemCache() + L"\\" + id + L".png"));
    for (const TestChampion& champion : TestChampions()) {
        const std::wstring strip = ChampionCache() + L"\\" + champion.key + L".png";
        EXPECT_EQ(test_support::FileExists(strip), champion.hasPortrait) << "kept only with a game picture";
        championTimes.push_back(WriteTime(strip));
    }
    EXPECT_EQ(CountFiles(ItemCache()), 3);
    ASSERT_TRUE(::DeleteFileW((ItemCache() + L"\\1004.png").c_str()));
    ::Sleep(1100);  // so that a rewritten file gets another time

    StartAndLoad();
    EXPECT_TRUE(Shows(PortraitCentre(3), PictureCentre(resources, 427))) << "stand-in again";
    EXPECT_TRUE(WaitForStrips(ItemCache(), 3)) << "the deleted strip is made again";
    ::PostMessageW(tool, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_EQ(ExitCode(), 0);
    EXPECT_TRUE(test_support::FileExists(ItemCache() + L"\\1004.png")) << "the deleted strip is made again";
    EXPECT_TRUE(SameTime(WriteTime(ItemCache() + L"\\1001.png"), itemTimes[0]));
    EXPECT_TRUE(SameTime(WriteTime(ItemCache() + L"\\3089.png"), itemTimes[2]));
    for (size_t i = 0; i < TestChampions().size(); ++i) {
        const std::wstring strip = ChampionCache() + L"\\" + TestChampions()[i].key + L".png";
        EXPECT_TRUE(SameTime(WriteTime(strip), championTimes[i])) << "read back, not made again";
        EXPECT_EQ(test_support::FileExists(strip), TestChampions()[i].hasPortrait);
    }
}

TEST_F(ProgramTest, ClosingDuringTheFirstStartStopsTheWorkers) {
    // The full catalogue: a first start takes long enough to be interrupted.
    ASSERT_TRUE(Copy(L"CommRes.dll", program + L"CommRes.dll"));
    Start();
    ::PostMessageW(tool, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(ExitCode(), 0);
    EXPECT_LT(CountFiles(ItemCache()), 150) << "the item worker stopped early";
}

}  // namespace
