// How long the picture workers take to prepare every strip of the built-in data set,
// each against a baseline measured in the same run:
//   cold (empty caches): the workers, against composing and PNG-encoding the same
//     strips in one loop (no threads, no sleeps, no cache look-ups);
//   warm (filled caches): the workers, against decoding the same cached PNGs with
//     GDI+ in one loop.
// Usage: picture_workers_bench [--rounds N] [--game <game folder with a trailing \>]
//                              [--keep <folder with a trailing \>]
// --keep leaves the strips of the last warm run in <folder>ItemBlue and HeroBlue.
// Run beside Resources.dll and CommRes.dll (the build's bin folder), under Wine:
//   tools/wine-run.sh build/win64 build/win64/bin/picture_workers_bench.exe
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "catalogue/catalogue_loader.h"
#include "mainwindow/picture_workers/picture_cache_paths.h"
#include "mainwindow/picture_workers/picture_workers.h"
#include "mainwindow/picture_workers/ready_messages.h"
#include "picture_baselines.h"
#include "uiframework/framework_resources.h"
#include "uiframework/gdiplus_include.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::MillisecondsSince;

// A hidden window that counts the two ready messages.
struct Receiver {
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == mainwindow::WM_ITEMS_READY || message == mainwindow::WM_HEROES_READY) {
            ++*reinterpret_cast<int*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
            return 0;
        }
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    Receiver() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"PictureWorkersBenchReceiver";
        ::RegisterClassW(&windowClass);
        window = ::CreateWindowExW(0, windowClass.lpszClassName, L"", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr,
                                   nullptr, windowClass.hInstance, nullptr);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&reports));
    }
    ~Receiver() { ::DestroyWindow(window); }
    HWND window = nullptr;
    int reports = 0;
};

struct Setup {
    HMODULE pictures = nullptr;
    HMODULE catalogue = nullptr;
    std::wstring cache;    // the workers' cache folder
    std::wstring scratch;  // the baselines' output folder
    std::wstring gamePath;
};

mainwindow::PictureWorkerSettings SettingsFor(const Setup& setup) {
    mainwindow::PictureWorkerSettings settings;
    settings.pictureModule = setup.pictures;
    settings.cacheDirectory = setup.cache;
    settings.gamePath = setup.gamePath;
    settings.hostDirectory = L"";
    return settings;
}

struct WorkerRun {
    double milliseconds = 0;
    mainwindow::PictureWorkerCounts items, champions;
    size_t itemCount = 0, championCount = 0;
};

// Both workers from start to both ready messages, as the main window runs them.
WorkerRun RunWorkers(const Setup& setup) {
    catalogue::ItemTable items;
    catalogue::ChampionTable champions;
    Receiver receiver;
    WorkerRun run;
    {
        mainwindow::PictureWorkers workers(items, champions);
        const Clock::time_point start = Clock::now();
        workers.StartItemWorker(receiver.window, SettingsFor(setup));
        workers.StartChampionWorker(receiver.window, SettingsFor(setup), false);
        while (receiver.reports < 2) {
            MSG message;
            if (::GetMessageW(&message, nullptr, 0, 0) <= 0) break;
            ::DispatchMessageW(&message);
        }
        run.milliseconds = MillisecondsSince(start);
        workers.WaitUntilEnded();
        run.items = workers.ItemCounts();
        run.champions = workers.ChampionCounts();
    }
    run.itemCount = items.size();
    run.championCount = champions.size();
    return run;
}

struct Tables {
    catalogue::ItemTable items;
    catalogue::ChampionTable champions;
};

void ClearCache(const Setup& setup) {
    bench::RemoveFolder(mainwindow::ItemCacheFolderPath(setup.cache));
    bench::RemoveFolder(mainwindow::ChampionCacheFolderPath(setup.cache));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    int rounds = 3;
    Setup setup;
    std::wstring keep;
    setup.gamePath = RECITEM_DEMO_GAME;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::wcscmp(argv[i], L"--rounds") == 0) rounds = std::max(1, _wtoi(argv[i + 1]));
        if (std::wcscmp(argv[i], L"--game") == 0) setup.gamePath = argv[i + 1];
        if (std::wcscmp(argv[i], L"--keep") == 0) keep = argv[i + 1];
    }
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return 1;
    setup.pictures = ::LoadLibraryW(L"Resources.dll");
    setup.catalogue = ::LoadLibraryW(L"CommRes.dll");
    if (!setup.pictures || !setup.catalogue) {
        std::fwprintf(stderr, L"Resources.dll and CommRes.dll must be beside the program\n");
        return 1;
    }
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    setup.cache = std::wstring(temp) + L"recitem-bench-" + std::to_wstring(::GetCurrentProcessId()) + L"\\";
    setup.scratch = setup.cache + L"baseline";
    mainwindow::EnsureFolder(setup.cache);

    Tables tables;
    const Clock::time_point loadStart = Clock::now();
    catalogue::LoadItemTable(tables.items, catalogue::kItemDataResource, setup.catalogue);
    catalogue::LoadChampionTable(tables.champions, catalogue::kChampionDataResource, setup.catalogue, L"");
    const double loadMilliseconds = MillisecondsSince(loadStart);

    std::vector<double> coldWorkers, coldBaseline, warmWorkers, warmBaseline, warmTwoThreads;
    WorkerRun cold, warm;
    for (int round = 0; round < rounds; ++round) {
        ClearCache(setup);
        cold = RunWorkers(setup);
        coldWorkers.push_back(cold.milliseconds);
        coldBaseline.push_back(
            bench::ComposeAndEncode(setup.pictures, setup.gamePath, tables.items, tables.champions, setup.scratch));
        warm = RunWorkers(setup);
        warmWorkers.push_back(warm.milliseconds);
        warmBaseline.push_back(bench::DecodeCachedStrips(setup.cache));
        warmTwoThreads.push_back(bench::DecodeCachedStripsOnTwoThreads(setup.cache));
    }
    if (!keep.empty()) {
        for (const wchar_t* folder : {mainwindow::kItemCacheFolder, mainwindow::kChampionCacheFolder})
            ::MoveFileExW((setup.cache + folder).c_str(), (keep + folder).c_str(), MOVEFILE_COPY_ALLOWED);
    }
    ClearCache(setup);
    ::RemoveDirectoryW(setup.cache.c_str());

    std::wprintf(L"picture workers: %zu items, %zu champions, median of %d rounds\n", cold.itemCount,
                 cold.championCount, rounds);
    std::wprintf(L"  game pictures from %ls\n", setup.gamePath.c_str());
    std::wprintf(L"  loading both tables (inside the workers' start): %.1f ms\n", loadMilliseconds);
    std::wprintf(L"  cold: composed %d + %d strips, saved %d + %d\n", cold.items.composed, cold.champions.composed,
                 cold.items.saved, cold.champions.saved);
    std::wprintf(L"  warm: read %d + %d strips from the cache, composed %d + %d\n", warm.items.fromCache,
                 warm.champions.fromCache, warm.items.composed, warm.champions.composed);
    const double coldW = Median(coldWorkers), coldB = Median(coldBaseline);
    const double warmW = Median(warmWorkers), warmB = Median(warmBaseline);
    std::wprintf(L"cold (empty caches):  workers %8.1f ms | compose+encode only %8.1f ms | ratio %.2f\n", coldW, coldB,
                 coldW / coldB);
    std::wprintf(L"warm (filled caches): workers %8.1f ms | decode only         %8.1f ms | ratio %.2f\n", warmW, warmB,
                 warmW / warmB);
    // What two threads decoding at once gain here bounds what the two workers can.
    std::wprintf(L"decoding the cached strips on two threads: %.1f ms (%.2f of one thread)\n", Median(warmTwoThreads),
                 Median(warmTwoThreads) / warmB);

    ::FreeLibrary(setup.catalogue);
    ::FreeLibrary(setup.pictures);
    Gdiplus::GdiplusShutdown(token);
    return 0;
}
