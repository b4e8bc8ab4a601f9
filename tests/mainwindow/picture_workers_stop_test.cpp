// Stopping the workers in the middle of a first start, with the real resource and
// catalogue modules beside the tests and the build's stand-in game folder: big
// enough tables that both workers are still busy when they are told to stop.
#include <gtest/gtest.h>

#include "gamefiles/file_tree.h"
#include "mainwindow/picture_workers/ready_messages.h"
#include "test_support/temp_dir.h"
#include "worker_test_support.h"

namespace {

using mainwindow::PictureWorkerCounts;
using mainwindow::PictureWorkerSettings;

int Entries(const PictureWorkerCounts& counts) {
    return counts.fromCache + counts.composed;
}

class PictureWorkersStopTest : public ::testing::Test {
protected:
    void SetUp() override {
        resources_ = ::LoadLibraryW(L"Resources.dll");
        ASSERT_NE(resources_, nullptr);
    }
    void TearDown() override {
        if (resources_) ::FreeLibrary(resources_);
    }

    // Starts both workers on an empty cache and dispatches messages until each has
    // composed a few strips (and, with `early`, both have reported ready after the
    // first ten champions, as the main window asks).
    void StartAndLetThemWork(worker_test::WorkerRun& run, const std::wstring& cache, bool early = false) {
        run.receiver.Watch(&run.workers);
        PictureWorkerSettings settings;
        if (early) {
            settings.championsBeforeReady = 10;
            settings.itemsBeforeReady = 0;
            settings.itemsAfterChampionsReady = true;
        }
        settings.pictureModule = resources_;
        settings.cacheDirectory = cache;
        settings.gamePath = RECITEM_DEMO_GAME;
        settings.hostDirectory = L"";
        ASSERT_TRUE(run.workers.StartItemWorker(run.receiver.Window(), settings));
        ASSERT_TRUE(run.workers.StartChampionWorker(run.receiver.Window(), settings, false));
        ASSERT_GT(run.items.size(), 50u);
        ASSERT_GT(run.champions.size(), 50u);
        ASSERT_TRUE(worker_test::PumpUntil([&] {
            return run.workers.ItemCounts().composed >= 3 && run.workers.ChampionCounts().composed >= 3 &&
                   (!early || run.BothReported());
        }));
    }

    void StopMidStart(bool early);

    worker_test::GdiplusSession gdiplus_;
    test_support::TempDir cache_;
    HMODULE resources_ = nullptr;
};

TEST_F(PictureWorkersStopTest, StopDuringTheFirstStartEndsBothWorkersBeforeTheirNextEntry) {
    for (const bool early : {false, true}) {
        SCOPED_TRACE(early ? "after early ready reports" : "before any report");
        StopMidStart(early);
    }
}

void PictureWorkersStopTest::StopMidStart(bool early) {
    const test_support::TempDir cache;
    worker_test::WorkerRun run;
    StartAndLetThemWork(run, cache.path(), early);
    const size_t reportsAtStop = run.receiver.Reports().size();

    run.workers.Stop();
    const PictureWorkerCounts itemsAtStop = run.workers.ItemCounts();
    const PictureWorkerCounts championsAtStop = run.workers.ChampionCounts();
    EXPECT_TRUE(run.workers.WaitForItemWorkerDone());
    run.workers.WaitUntilEnded();

    // At most the record each was working on when the flag was set.
    const PictureWorkerCounts items = run.workers.ItemCounts();
    const PictureWorkerCounts champions = run.workers.ChampionCounts();
    EXPECT_LE(Entries(items) - Entries(itemsAtStop), 1);
    EXPECT_LE(Entries(champions) - Entries(championsAtStop), 1);
    EXPECT_LT(Entries(items), static_cast<int>(run.items.size()));
    EXPECT_LT(Entries(champions), static_cast<int>(run.champions.size()));
    // Every record either has its whole strip or none.
    EXPECT_EQ(run.ItemsWithStrip(), Entries(items));
    EXPECT_EQ(run.ChampionsWithStrip(), Entries(champions));

    for (HANDLE thread : {run.workers.ItemWorkerThread(), run.workers.ChampionWorkerThread()}) {
        DWORD exitCode = STILL_ACTIVE;
        ASSERT_TRUE(::GetExitCodeThread(thread, &exitCode));
        EXPECT_EQ(exitCode, 0u);
    }
    EXPECT_EQ(::WaitForSingleObject(run.workers.ChampionDoneEvent(), 0), WAIT_OBJECT_0);
    // A stopped worker reports nothing more.
    worker_test::PumpPending();
    EXPECT_EQ(run.receiver.Reports().size(), reportsAtStop);
    EXPECT_EQ(reportsAtStop, early ? 2u : 0u);
    EXPECT_EQ(static_cast<int>(gamefiles_test::ListTree(cache.path() + L"ItemBlue\\").size()), items.saved);
    EXPECT_GT(champions.saved, 0) << "no game picture was found";
}

TEST_F(PictureWorkersStopTest, DestroyingTheWorkersMidStartStopsThemAndWaitsForTheirThreads) {
    HANDLE threads[2] = {};
    {
        worker_test::WorkerRun run;
        StartAndLetThemWork(run, cache_.path());
        const HANDLE process = ::GetCurrentProcess();
        ASSERT_TRUE(
            ::DuplicateHandle(process, run.workers.ItemWorkerThread(), process, &threads[0], SYNCHRONIZE, FALSE, 0));
        ASSERT_TRUE(::DuplicateHandle(process, run.workers.ChampionWorkerThread(), process, &threads[1], SYNCHRONIZE,
                                      FALSE, 0));
    }  // the workers go first, then the window, then the tables
    for (HANDLE& thread : threads) {
        EXPECT_EQ(::WaitForSingleObject(thread, 0), WAIT_OBJECT_0) << "a worker outlived its tables";
        ::CloseHandle(thread);
    }
}

}  // namespace
