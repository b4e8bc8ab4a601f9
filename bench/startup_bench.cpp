// The real RecItem.exe measured from outside, the way the host client sees it,
// each figure against a floor measured in the same run:
//   warm start: process start until ready, with filled picture caches, against
//     decoding the same cached PNG strips with GDI+ in one loop, and against a
//     trivial window program's start until its one window shows;
//   cold start: the same with empty caches, against composing and PNG-encoding the
//     same strips in one loop;
//   peak working set of the program once it is ready;
//   one scroll step of the champion grid (scroll request until the grid has
//     repainted), against drawing one row of the same cached strips with GDI+;
//   one category switch in the item browser (click on a category tab until the
//     item grid has repainted), and one keystroke in the item search field (a
//     typed letter or a Backspace until the item grid has repainted), which should
//     cost no more than the switch.
// "Ready" is what a player sees: the main window is visible and its loading overlay
// has left the screen (the window hides and then destroys it once the type filters
// are enabled). Under Wine with no window manager, hiding a window the manager
// would own waits two seconds for an answer that never comes, so the overlay is
// destroyed that much later; that moment is reported on its own line. The program
// is watched through window enumeration only; it writes no log.
// Usage: startup_bench [--rounds N] [--steps N] [--game <game folder with a trailing \>]
// Run from the build's bin folder under Wine: tools/bench.sh does.
// clang-format off
#include <windows.h>
#include <psapi.h>
// clang-format on

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue_loader.h"
#include "host/tool_windows.h"
#include "host_record.h"
#include "mainwindow/picture_workers/picture_cache_paths.h"
#include "picture_baselines.h"
#include "platform/app_directory.h"
#include "uiframework/gdiplus_include.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::MillisecondsSince;

constexpr wchar_t kGridClass[] = L"RecItemThumbList";
constexpr UINT kFollowChampion = WM_USER + 36;
constexpr DWORD kReadyTimeoutMs = 300000;
// Champion strips are four 72 x 91 frames side by side; a grid row shows ten.
constexpr int kCellWidth = 72, kCellHeight = 91, kColumns = 10;
// Two category tabs of the item browser, in client pixels, clicked in turn.
constexpr POINT kCategoryTabs[] = {{151, 48}, {206, 48}};
// The item search field's native control id, and what is typed into it: a query
// letter by letter, then Backspaces back to empty, over and over.
constexpr int kItemSearchEdit = 1160;
constexpr wchar_t kSearchTyping[] = L"jian\b\b\b\b";

void Pump() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

bool CopyBeside(const std::wstring& from, const std::wstring& to, const wchar_t* name) {
    return ::CopyFileW((from + name).c_str(), (to + name).c_str(), FALSE) != FALSE;
}

struct Bench {
    std::wstring bin = platform::GetAppDirectory();
    std::wstring folder = bin + L"startbench\\";  // the program's copy and its caches
    std::wstring hostDir = folder + L"host";
    std::wstring gamePath = RECITEM_DEMO_GAME;
    hostsim::HostRecord record;
    HWND host = nullptr;
    HMODULE pictures = nullptr;
    catalogue::ItemTable items;
    catalogue::ChampionTable champions;
};

struct Start {
    platform::ScopedHandle process;
    HWND tool = nullptr;
    double shownMilliseconds = -1;        // until the main window is visible
    double milliseconds = -1;             // until ready
    double overlayGoneMilliseconds = -1;  // until the overlay window is destroyed
    double peakMegabytes = 0;
};

// The main window is on the screen and its loading overlay no longer is.
bool OverlayOffScreen(HWND tool) {
    if (!tool || !::IsWindowVisible(tool)) return false;
    HWND overlay = host::FindLoadingOverlay(tool);
    return !overlay || !::IsWindowVisible(overlay);
}

double PeakMegabytes(const Start& start) {
    PROCESS_MEMORY_COUNTERS counters{sizeof(counters)};
    if (!::GetProcessMemoryInfo(start.process.Get(), &counters, sizeof(counters))) return 0;
    return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

Start StartToReady(Bench& bench) {
    Start start;
    bench.record.SetOwnWindowSlot(nullptr);
    const Clock::time_point begin = Clock::now();
    start.process = hostsim::StartProcess(bench.folder + L"RecItem.exe", L"");
    if (!start.process) return start;
    while (!host::IsToolReady(bench.record.ToolWindow())) {
        HWND tool = bench.record.ToolWindow();
        if (start.shownMilliseconds < 0 && tool && ::IsWindowVisible(tool))
            start.shownMilliseconds = MillisecondsSince(begin);
        if (start.milliseconds < 0 && OverlayOffScreen(tool)) start.milliseconds = MillisecondsSince(begin);
        if (::WaitForSingleObject(start.process.Get(), 0) == WAIT_OBJECT_0) return start;
        if (MillisecondsSince(begin) > kReadyTimeoutMs) return start;
        Pump();
        // Every look costs the window server a few requests that the program's own
        // threads then wait behind; 10 ms is fine enough for starts of seconds.
        ::Sleep(10);
    }
    start.overlayGoneMilliseconds = MillisecondsSince(begin);
    if (start.milliseconds < 0) start.milliseconds = start.overlayGoneMilliseconds;
    if (start.shownMilliseconds < 0) start.shownMilliseconds = start.milliseconds;
    start.tool = bench.record.ToolWindow();
    start.peakMegabytes = PeakMegabytes(start);
    return start;
}

void CloseTool(Start& start) {
    if (!start.process) return;
    if (start.tool) ::PostMessageW(start.tool, WM_SYSCOMMAND, SC_CLOSE, 0);
    const Clock::time_point begin = Clock::now();
    while (::WaitForSingleObject(start.process.Get(), 10) == WAIT_TIMEOUT) {
        Pump();
        if (MillisecondsSince(begin) > 30000) {
            ::TerminateProcess(start.process.Get(), 9);
            break;
        }
    }
}

HWND VisibleGrid(HWND tool) {
    for (HWND child = ::FindWindowExW(tool, nullptr, kGridClass, nullptr); child;
         child = ::FindWindowExW(tool, child, kGridClass, nullptr)) {
        if (::IsWindowVisible(child)) return child;
    }
    return nullptr;
}

// Waits until `window` has painted everything it was asked to: its update region is
// empty and its thread has come back from the paint handler.
void WaitForPaint(HWND window) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    while (::GetUpdateRect(window, nullptr, FALSE)) ::Sleep(0);
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
}

std::vector<double> ScrollSteps(HWND tool, int steps) {
    std::vector<double> times;
    HWND grid = VisibleGrid(tool);
    if (!grid) return times;
    for (int i = 0; i < steps; ++i) {
        const Clock::time_point begin = Clock::now();
        ::SendMessageW(grid, WM_VSCROLL, i % 2 == 0 ? SB_LINEDOWN : SB_LINEUP, 0);
        WaitForPaint(grid);
        times.push_back(MillisecondsSince(begin));
    }
    return times;
}

// One row of cached champion strips drawn with GDI+ onto a window of the grid's size.
std::vector<double> ScrollFloor(const Bench& bench, int steps) {
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> strips;
    for (const auto& entry : bench.champions) {
        if (strips.size() == kColumns) break;
        const auto path = mainwindow::ChampionCachePath(bench.folder, entry.second->Key);
        if (!path || ::GetFileAttributesW(path->c_str()) == INVALID_FILE_ATTRIBUTES) continue;
        strips.push_back(std::make_unique<Gdiplus::Bitmap>(path->c_str()));
    }
    std::vector<double> times;
    HWND window = ::CreateWindowExW(0, L"STATIC", L"floor", WS_POPUP | WS_VISIBLE, 0, 0, 789, 500, nullptr, nullptr,
                                    ::GetModuleHandleW(nullptr), nullptr);
    if (!window) return times;
    Pump();
    for (int i = 0; i < steps; ++i) {
        const Clock::time_point begin = Clock::now();
        HDC dc = ::GetDC(window);
        {
            Gdiplus::Graphics graphics(dc);
            for (size_t k = 0; k < strips.size(); ++k) {
                graphics.DrawImage(strips[k].get(),
                                   Gdiplus::Rect(static_cast<INT>(k) * 77, 400, kCellWidth, kCellHeight), 0, 0,
                                   kCellWidth, kCellHeight, Gdiplus::UnitPixel);
            }
        }
        ::GdiFlush();
        ::ReleaseDC(window, dc);
        times.push_back(MillisecondsSince(begin));
    }
    ::DestroyWindow(window);
    return times;
}

// Opens a champion's plan page the way the host does, then clicks two category tabs
// in turn; each click is timed until the item grid has repainted.
std::vector<double> CategorySwitches(Bench& bench, HWND tool, int steps) {
    std::vector<double> times;
    const std::wstring key = bench.champions.empty() ? L"NULL" : bench.champions.begin()->second->Key;
    hostsim::WriteLocalInfo(bench.hostDir, bench.gamePath, key);
    ::SendMessageW(tool, kFollowChampion, 0, 0);
    WaitForPaint(tool);
    HWND grid = VisibleGrid(tool);
    if (!grid) return times;
    for (int i = 0; i < steps; ++i) {
        const POINT tab = kCategoryTabs[i % 2];
        const LPARAM at = MAKELPARAM(tab.x, tab.y);
        const Clock::time_point begin = Clock::now();
        ::SendMessageW(tool, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageW(tool, WM_LBUTTONUP, 0, at);
        WaitForPaint(tool);
        times.push_back(MillisecondsSince(begin));
    }
    hostsim::WriteLocalInfo(bench.hostDir, bench.gamePath, L"NULL");
    return times;
}

// On the plan page CategorySwitches left open: one character at a time into the
// item search field, each timed until the item grid has repainted.
std::vector<double> SearchKeystrokes(HWND tool, int steps) {
    std::vector<double> times;
    const HWND edit = ::GetDlgItem(tool, kItemSearchEdit);
    if (!edit || !::IsWindowVisible(edit)) return times;
    const size_t cycle = sizeof(kSearchTyping) / sizeof(kSearchTyping[0]) - 1;
    for (int i = 0; i < steps; ++i) {
        const wchar_t typed = kSearchTyping[static_cast<size_t>(i) % cycle];
        const Clock::time_point begin = Clock::now();
        ::SendMessageW(edit, WM_CHAR, typed, 1);
        WaitForPaint(tool);
        times.push_back(MillisecondsSince(begin));
    }
    ::SetWindowTextW(edit, L"");
    WaitForPaint(tool);
    return times;
}

// The floor of a window program's start: trivial_window.exe, started the same way
// and watched the same way, until its one window is on the screen.
double TrivialWindowStart(const Bench& bench) {
    const Clock::time_point begin = Clock::now();
    platform::ScopedHandle process = hostsim::StartProcess(bench.bin + L"trivial_window.exe", L"");
    if (!process) return -1;
    double shown = -1;
    while (shown < 0 && ::WaitForSingleObject(process.Get(), 0) == WAIT_TIMEOUT) {
        HWND window = ::FindWindowW(L"RecItemStartFloorWindow", nullptr);
        if (window && ::IsWindowVisible(window)) {
            shown = MillisecondsSince(begin);
            ::PostMessageW(window, WM_CLOSE, 0, 0);
            break;
        }
        Pump();
        ::Sleep(10);
    }
    if (::WaitForSingleObject(process.Get(), 30000) == WAIT_TIMEOUT) ::TerminateProcess(process.Get(), 9);
    return shown;
}

// Starting a Windows program that ends at once (this one, with --noop) and waiting
// for its end: what any program start costs here before it does anything.
double EmptyProgramStart(const Bench& bench) {
    const Clock::time_point begin = Clock::now();
    platform::ScopedHandle process = hostsim::StartProcess(bench.bin + L"startup_bench.exe", L"--noop");
    if (!process) return -1;
    ::WaitForSingleObject(process.Get(), INFINITE);
    return MillisecondsSince(begin);
}

size_t FilesIn(const std::wstring& folder) {
    size_t count = 0;
    WIN32_FIND_DATAW found{};
    HANDLE search = ::FindFirstFileW((folder + L"\\*.png").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    do {
        ++count;
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return count;
}

// The strips a finished cold start leaves: every item's, and every champion's whose
// game picture exists.
size_t ExpectedStrips(const Bench& bench) {
    size_t count = bench.items.size();
    for (const auto& entry : bench.champions) {
        const auto path = mainwindow::PortraitPath(bench.gamePath, entry.second->Key);
        if (path && ::GetFileAttributesW(path->c_str()) != INVALID_FILE_ATTRIBUTES) ++count;
    }
    return count;
}

// A cold start is ready before it has made every strip; the rest follow. The next
// start is only a warm one once they are all in the cache.
bool WaitForEveryStrip(const Bench& bench) {
    const size_t expected = ExpectedStrips(bench);
    const Clock::time_point begin = Clock::now();
    while (FilesIn(mainwindow::ItemCacheFolderPath(bench.folder)) +
               FilesIn(mainwindow::ChampionCacheFolderPath(bench.folder)) <
           expected) {
        if (MillisecondsSince(begin) > kReadyTimeoutMs) return false;
        Pump();
        ::Sleep(50);
    }
    return true;
}

void ClearCaches(const Bench& bench) {
    bench::RemoveFolder(mainwindow::ItemCacheFolderPath(bench.folder));
    bench::RemoveFolder(mainwindow::ChampionCacheFolderPath(bench.folder));
}

void Append(std::vector<double>& to, const std::vector<double>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

void PrintRatio(const wchar_t* what, const std::vector<double>& program, const wchar_t* floorName,
                const std::vector<double>& floor) {
    const double p = Median(program), f = Median(floor);
    std::wprintf(L"%-22ls program %9.2f ms | %-26ls %9.2f ms | ratio %.2f\n", what, p, floorName, f,
                 f > 0 ? p / f : 0.0);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 2 && std::wcscmp(argv[1], L"--noop") == 0) return 0;
    int rounds = 5, steps = 20;
    Bench bench;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::wcscmp(argv[i], L"--rounds") == 0) rounds = std::max(1, _wtoi(argv[i + 1]));
        if (std::wcscmp(argv[i], L"--steps") == 0) steps = std::max(2, _wtoi(argv[i + 1]));
        if (std::wcscmp(argv[i], L"--game") == 0) bench.gamePath = argv[i + 1];
    }
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return 1;
    mainwindow::EnsureFolder(bench.folder);
    mainwindow::EnsureFolder(bench.hostDir);
    for (const wchar_t* name : {L"RecItem.exe", L"Resources.dll", L"CommRes.dll"}) {
        if (!CopyBeside(bench.bin, bench.folder, name)) {
            std::fwprintf(stderr, L"%ls must be beside the program\n", name);
            return 1;
        }
    }
    bench.pictures = ::LoadLibraryW((bench.bin + L"Resources.dll").c_str());
    HMODULE catalogueModule = ::LoadLibraryW((bench.bin + L"CommRes.dll").c_str());
    if (!bench.pictures || !catalogueModule || !bench.record.IsOpen()) return 1;
    catalogue::LoadItemTable(bench.items, catalogue::kItemDataResource, catalogueModule);
    catalogue::LoadChampionTable(bench.champions, catalogue::kChampionDataResource, catalogueModule, L"");

    bench.host = hostsim::CreateHostWindow(::GetModuleHandleW(nullptr));
    bench.record.SetHostWindow(bench.host);
    bench.record.SetHostDirectory(bench.hostDir);
    hostsim::WriteLocalInfo(bench.hostDir, bench.gamePath, L"NULL");

    struct Series {
        std::vector<double> ready, shown, overlayGone;
    } cold, warm;
    std::vector<double> coldFloor, warmFloor, peak, peakLater, scroll, scrollFloor, category, keystroke, emptyStart,
        windowStart;
    size_t cachedFiles = 0;
    // Starts the program to ready and records it; false (the program closed) when it
    // never got there.
    auto startAndRecord = [&](Series& series, const wchar_t* what, int round, Start& start) {
        start = StartToReady(bench);
        if (start.overlayGoneMilliseconds < 0) {
            std::fwprintf(stderr, L"the program never became ready (%ls start, round %d)\n", what, round + 1);
            CloseTool(start);
            return false;
        }
        series.ready.push_back(start.milliseconds);
        series.shown.push_back(start.shownMilliseconds);
        series.overlayGone.push_back(start.overlayGoneMilliseconds);
        return true;
    };
    for (int round = 0; round < rounds; ++round) {
        ClearCaches(bench);
        Start first;
        if (!startAndRecord(cold, L"cold", round, first)) return 1;
        if (!WaitForEveryStrip(bench)) std::fwprintf(stderr, L"the cold start never made every strip\n");
        CloseTool(first);
        coldFloor.push_back(bench::ComposeAndEncode(bench.pictures, bench.gamePath, bench.items, bench.champions,
                                                    bench.folder + L"floor"));

        Start second;
        if (!startAndRecord(warm, L"warm", round, second)) return 1;
        peak.push_back(second.peakMegabytes);
        Append(scroll, ScrollSteps(second.tool, steps));
        Append(category, CategorySwitches(bench, second.tool, steps));
        Append(keystroke, SearchKeystrokes(second.tool, steps));
        peakLater.push_back(PeakMegabytes(second));
        CloseTool(second);
        warmFloor.push_back(bench::DecodeCachedStrips(bench.folder, &cachedFiles));
        Append(scrollFloor, ScrollFloor(bench, steps));
        emptyStart.push_back(EmptyProgramStart(bench));
        windowStart.push_back(TrivialWindowStart(bench));
    }
    ClearCaches(bench);

    std::wprintf(L"RecItem.exe with the built-in data set: %zu items, %zu champions; %zu cached strips\n",
                 bench.items.size(), bench.champions.size(), cachedFiles);
    std::wprintf(L"game pictures from %ls; median of %d rounds (%d steps each for scroll and category)\n",
                 bench.gamePath.c_str(), rounds, steps);
    PrintRatio(L"warm start to ready", warm.ready, L"decode cached strips", warmFloor);
    PrintRatio(L"warm start to ready", warm.ready, L"trivial window shown", windowStart);
    PrintRatio(L"cold start to ready", cold.ready, L"compose + encode strips", coldFloor);
    PrintRatio(L"champion grid scroll", scroll, L"draw one row of strips", scrollFloor);
    std::wprintf(L"%-22ls program %9.2f ms\n", L"item category switch", Median(category));
    PrintRatio(L"item search keystroke", keystroke, L"item category switch", category);
    std::wprintf(
        L"main window shown after %.0f ms (warm), %.0f ms (cold); an empty program starts and ends in %.0f ms\n",
        Median(warm.shown), Median(cold.shown), Median(emptyStart));
    std::wprintf(L"loading overlay destroyed after %.0f ms (warm), %.0f ms (cold)\n", Median(warm.overlayGone),
                 Median(cold.overlayGone));
    std::wprintf(L"%-22ls %9.1f MB (peak working set once ready, warm start)\n", L"peak working set", Median(peak));
    std::wprintf(L"%-22ls %9.1f MB (after the scroll steps and category switches)\n", L"peak working set",
                 Median(peakLater));

    ::DestroyWindow(bench.host);
    ::FreeLibrary(catalogueModule);
    ::FreeLibrary(bench.pictures);
    Gdiplus::GdiplusShutdown(token);
    return 0;
}
