// The picture workers against a small fixture module, a temporary program folder
// (the cache) and a temporary game folder, reporting to a hidden window.
#include <gtest/gtest.h>

#include <algorithm>

#include "gamefiles/file_tree.h"
#include "mainwindow/picture_workers/ready_messages.h"
#include "picture_fixture.h"
#include "test_support/temp_dir.h"
#include "worker_test_support.h"

namespace {

using mainwindow::PictureWorkerCounts;
using mainwindow::PictureWorkers;
using mainwindow::PictureWorkerSettings;
using worker_test::Rgb;

// The background colour of a strip. The frame tests expect exactly this colour wherever no base
// mark, picture or text belongs, and pass it to MostDistinctPixel as the colour to stand out from.
constexpr Rgb kFill = {19, 24, 37};
constexpr Rgb kAhriPortrait = {220, 60, 120};
constexpr Rgb kAnniePortrait = {90, 200, 200};

Rgb ToRgb(picture_fixture::Rgb c) {
    return {c.r, c.g, c.b};
}

// 0.3 R + 0.59 G + 0.11 B on every channel.
Rgb Grey(Rgb c) {
    // The cast truncates, so the added 0.5 rounds to the nearest whole value. kAhriPortrait {220,
    // 60, 120} gives 66 + 35.4 + 13.2 = 114.6, with 0.5 it is 115.1, so the grey is {115, 115,
    // 115}.
    const int y = static_cast<int>(0.3 * c.r + 0.59 * c.g + 0.11 * c.b + 0.5);
    return {y, y, y};
}

::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance) {
    // The limit is inclusive, so a tolerance of 0 passes only when the distance is 0. Returning an
    // AssertionResult lets EXPECT_TRUE print both colours when a pixel is off.
    const int distance = worker_test::Distance(actual, expected);
    if (distance <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << actual.r << ", " << actual.g << ", " << actual.b << ") is "
                                         << distance << " from (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ")";
}

// gtest builds a new fixture object for each test, so every test begins with an empty cache
// folder. Within one test the folders stay, which is how a second StartAndFinish meets the files
// that the first one left.
class PictureWorkersTest : public ::testing::Test {
protected:
    void SetUp() override {
        module_ = ::LoadLibraryW(picture_fixture::kModule);
        ASSERT_NE(module_, nullptr);
        // The folder paths end in a backslash because the helpers below append file and folder
        // names to them directly.
        cache_ = root_.path() + L"program\\";
        game_ = root_.path() + L"game\\";
        ASSERT_TRUE(::CreateDirectoryW(cache_.c_str(), nullptr));
        // CreateDirectoryW makes a single level, so each parent must come before its child in this
        // list. The empty first part makes the game folder itself.
        for (const wchar_t* part :
             {L"", L"Air\\", L"Air\\assets\\", L"Air\\assets\\images\\", L"Air\\assets\\images\\champions\\"})
            ::CreateDirectoryW((game_ + part).c_str(), nullptr);
        // Solid colours let the tests compare single pixels however the picture is scaled. Ahri
        // and Annie get a portrait and Zed does not, and the champion counts in the tests below
        // rest on that.
        ASSERT_TRUE(worker_test::WriteSolidPng(PortraitFile(picture_fixture::kAhri), 120, kAhriPortrait));
        ASSERT_TRUE(worker_test::WriteSolidPng(PortraitFile(picture_fixture::kAnnie), 120, kAnniePortrait));
    }
    void TearDown() override {
        // gtest calls TearDown even after a failed assertion in SetUp, so the handle may still be
        // null here.
        if (module_) ::FreeLibrary(module_);
    }

    std::wstring PortraitFile(const std::wstring& key) const {
        return game_ + L"Air\\assets\\images\\champions\\" + key + L"_Square_0.png";
    }
    std::wstring ItemFile(int id) const { return cache_ + L"ItemBlue\\" + std::to_wstring(id) + L".png"; }
    std::wstring ChampionFile(const std::wstring& key) const { return cache_ + L"HeroBlue\\" + key + L".png"; }

    // The members are read at the time of the call, so a test that wants host files must set
    // hostDirectory_ before it starts the workers. The cache and game folders are the same for
    // every run in a test.
    PictureWorkerSettings Settings() const {
        PictureWorkerSettings settings;
        settings.pictureModule = module_;
        settings.catalogueModule = picture_fixture::kModule;
        settings.cacheDirectory = cache_;
        settings.gamePath = game_;
        settings.hostDirectory = hostDirectory_;
        return settings;
    }

    // Starts both workers the way the window does (items first) and dispatches
    // messages until both have reported.
    std::unique_ptr<worker_test::WorkerRun> StartAndFinish() {
        // The receiver and the lambda below hold on to addresses inside this object. Keeping it on
        // the heap means that returning it moves only the pointer and the run itself stays where
        // it is.
        auto start = std::make_unique<worker_test::WorkerRun>();
        start->receiver.Watch(&start->workers);
        const PictureWorkerSettings settings = Settings();
        start->itemStarted = start->workers.StartItemWorker(start->receiver.Window(), settings);
        start->championStarted = start->workers.StartChampionWorker(start->receiver.Window(), settings, false);
        EXPECT_TRUE(start->itemStarted);
        EXPECT_TRUE(start->championStarted);
        // The item report is posted, so it arrives only if this thread dispatches messages. The
        // check is an EXPECT because an ASSERT contains a plain return, which does not compile in
        // a function that returns a value.
        EXPECT_TRUE(worker_test::PumpUntil([&] { return start->BothReported(); })) << "the workers never reported";
        // A report does not mean that its thread has ended: the champion worker is still inside
        // SendMessage when its report is handled. Waiting here lets the tests read counters,
        // strips and files that no longer change.
        start->workers.WaitUntilEnded();
        return start;
    }

    // Declared first, so it is destroyed last of the members. GDI+ must outlive the bitmaps, and
    // the runs that hold them are locals of the test bodies, which are gone before the fixture is.
    worker_test::GdiplusSession gdiplus_;
    test_support::TempDir root_;
    HMODULE module_ = nullptr;
    std::wstring cache_;
    std::wstring game_;
    std::wstring hostDirectory_;  // empty: no host files
};

// A strip can be composed without being saved, so the last two numbers may differ: (0, 3, 2) means
// an empty cache, three strips made and one of them not kept. The text in what tells the runs of
// one test apart.
void ExpectCounts(const PictureWorkerCounts& actual, int fromCache, int composed, int saved, const char* what) {
    EXPECT_EQ(actual.fromCache, fromCache) << what << ": strips read from the cache";
    EXPECT_EQ(actual.composed, composed) << what << ": strips composed";
    EXPECT_EQ(actual.saved, saved) << what << ": strips saved";
}

TEST_F(PictureWorkersTest, FirstStartComposesAndSavesAndTheNextStartOnlyReadsTheCache) {
    {
        // The inner scope destroys the first run, its workers and its bitmaps before the second
        // start, so the second one has only the files to draw on.
        std::unique_ptr<worker_test::WorkerRun> first = StartAndFinish();
        ExpectCounts(first->workers.ItemCounts(), 0, 3, 3, "first start, items");
        // Zed has no game picture: composed, not saved.
        ExpectCounts(first->workers.ChampionCounts(), 0, 3, 2, "first start, champions");
        for (int id : picture_fixture::kItemIds) {
            Gdiplus::Bitmap* strip = first->ItemStrip(id);
            ASSERT_NE(strip, nullptr) << id;
            // Four frames of 162 pixels lie side by side: 4 * 162 = 648. The frame test below
            // steps through the strip by the same 162.
            EXPECT_EQ(strip->GetWidth(), 648u);
            EXPECT_EQ(strip->GetHeight(), 42u);
            EXPECT_TRUE(test_support::FileExists(ItemFile(id))) << id;
        }
        for (const wchar_t* key : {picture_fixture::kAhri, picture_fixture::kAnnie, picture_fixture::kZed}) {
            Gdiplus::Bitmap* strip = first->ChampionStrip(key);
            ASSERT_NE(strip, nullptr);
            // Again four frames, here 72 pixels wide: 4 * 72 = 288.
            EXPECT_EQ(strip->GetWidth(), 288u);
            EXPECT_EQ(strip->GetHeight(), 91u);
        }
    }
    // The list holds paths, so comparing it again after the second start shows that no file was
    // added or removed. Zed's strip must be absent from it although the strip was composed.
    const std::vector<std::wstring> cachedAfterFirst = gamefiles_test::ListTree(cache_);
    EXPECT_EQ(cachedAfterFirst,
              (std::vector<std::wstring>{L"HeroBlue", L"HeroBlue\\Ahri.png", L"HeroBlue\\Annie.png", L"ItemBlue",
                                         L"ItemBlue\\1001.png", L"ItemBlue\\1004.png", L"ItemBlue\\3089.png"}));

    std::unique_ptr<worker_test::WorkerRun> second = StartAndFinish();
    ExpectCounts(second->workers.ItemCounts(), 3, 0, 0, "second start, items");
    // Ahri and Annie come from the cache. Zed has no file there, so it is composed again and again
    // not saved: 2, 1, 0.
    ExpectCounts(second->workers.ChampionCounts(), 2, 1, 0, "second start, champions");
    EXPECT_EQ(gamefiles_test::ListTree(cache_), cachedAfterFirst);
    // What comes back from the cache is the strip that was composed.
    Gdiplus::Bitmap* boots = second->ItemStrip(1001);
    ASSERT_NE(boots, nullptr);
    EXPECT_TRUE(Near(worker_test::PixelAt(*boots, 20, 20), ToRgb(picture_fixture::kBootsIcon), 8));
    Gdiplus::Bitmap* ahri = second->ChampionStrip(L"Ahri");
    ASSERT_NE(ahri, nullptr);
    EXPECT_TRUE(Near(worker_test::PixelAt(*ahri, 36, 36), kAhriPortrait, 2));
}

TEST_F(PictureWorkersTest, DeletingOneCachedItemStripRebuildsExactlyThatOne) {
    // The returned run is dropped at the end of this statement, so only its files in the cache
    // remain for the rest of the test.
    StartAndFinish();
    FILETIME before[3];
    for (int i = 0; i < 3; ++i) before[i] = worker_test::LastWriteTime(ItemFile(picture_fixture::kItemIds[i]));
    ASSERT_TRUE(::DeleteFileW(ItemFile(1004).c_str()));
    ::Sleep(20);  // so that a rewritten file would get a different time

    std::unique_ptr<worker_test::WorkerRun> again = StartAndFinish();
    ExpectCounts(again->workers.ItemCounts(), 2, 1, 1, "after deleting 1004");
    EXPECT_TRUE(test_support::FileExists(ItemFile(1004)));
    // Index 1 is left out because its file was deleted and must be new. The test therefore relies
    // on 1004 being the second entry of kItemIds.
    for (int i : {0, 2}) {
        const FILETIME after = worker_test::LastWriteTime(ItemFile(picture_fixture::kItemIds[i]));
        EXPECT_EQ(::CompareFileTime(&before[i], &after), 0) << picture_fixture::kItemIds[i] << " was rewritten";
    }
}

TEST_F(PictureWorkersTest, MissingGamePictureShowsTheStandInOnEveryStartAndIsNeverCached) {
    for (int startNumber = 1; startNumber <= 2; ++startNumber) {
        std::unique_ptr<worker_test::WorkerRun> start = StartAndFinish();
        Gdiplus::Bitmap* zed = start->ChampionStrip(L"Zed");
        ASSERT_NE(zed, nullptr);
        EXPECT_TRUE(Near(worker_test::PixelAt(*zed, 36, 36), ToRgb(picture_fixture::kStandIn), 2)) << startNumber;
        EXPECT_FALSE(test_support::FileExists(ChampionFile(L"Zed"))) << startNumber;
    }
    // Once the game has the picture, the next start uses and keeps it.
    ASSERT_TRUE(worker_test::WriteSolidPng(PortraitFile(L"Zed"), 120, {10, 200, 40}));
    std::unique_ptr<worker_test::WorkerRun> start = StartAndFinish();
    // Ahri and Annie are read from the cache, and only Zed is composed, this time from a real
    // picture, so it is saved as well: 2, 1, 1.
    ExpectCounts(start->workers.ChampionCounts(), 2, 1, 1, "after the game gained Zed's picture");
    EXPECT_TRUE(Near(worker_test::PixelAt(*start->ChampionStrip(L"Zed"), 36, 36), {10, 200, 40}, 2));
    EXPECT_TRUE(test_support::FileExists(ChampionFile(L"Zed")));
}

TEST_F(PictureWorkersTest, ItemStripFramesHoldFillBaseIconsGreyIconAndTexts) {
    std::unique_ptr<worker_test::WorkerRun> start = StartAndFinish();
    Gdiplus::Bitmap* boots = start->ItemStrip(1001);
    Gdiplus::Bitmap* charm = start->ItemStrip(1004);  // no icon
    ASSERT_NE(boots, nullptr);
    ASSERT_NE(charm, nullptr);
    const Rgb icon = ToRgb(picture_fixture::kBootsIcon);
    // Indexed by frame. Only the third frame draws the name in near white, so a swapped frame
    // order would fail here as well as at the frame marks.
    const Rgb nameColours[4] = {{153, 185, 204}, {153, 185, 204}, {254, 254, 254}, {153, 185, 204}};
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(::testing::Message() << "frame " << frame);
        const int left = 162 * frame;
        // Each frame of the base picture has its own mark in the top row. The tolerance of 0 shows
        // that the base was copied unscaled and that its frames are in the right order.
        EXPECT_TRUE(Near(worker_test::PixelAt(*boots, left + 80, 0), ToRgb(picture_fixture::kFrameMarks[frame]), 0));
        EXPECT_TRUE(Near(worker_test::PixelAt(*boots, left + 150, 38), kFill, 0));
        // The icon fills (7, 7, 27, 27) of each frame; the last one in grey.
        const Rgb expectedIcon = frame < 3 ? icon : Grey(icon);
        // The icon covers pixels 7 to 33 in both directions (7 + 27 = 34 is the first one
        // outside). The samples at 8 and 32 lie one pixel inside the border, where scaling has the
        // least chance to blend in the background.
        for (const POINT p : {POINT{8, 8}, POINT{20, 20}, POINT{32, 32}})
            EXPECT_TRUE(Near(worker_test::PixelAt(*boots, left + p.x, p.y), expectedIcon, 8));
        EXPECT_TRUE(Near(worker_test::PixelAt(*boots, left + 5, 20), kFill, 0)) << "icon left of its place";
        EXPECT_TRUE(Near(worker_test::PixelAt(*boots, left + 35, 20), kFill, 0)) << "icon right of its place";
        EXPECT_TRUE(Near(worker_test::PixelAt(*charm, left + 20, 20), kFill, 0)) << "an item without icon";
        // Name in (36, 3, 120, 21), price in (36, 25, 120, ...), left-aligned.
        EXPECT_TRUE(Near(worker_test::MostDistinctPixel(*boots, left + 36, 3, 120, 21, kFill), nameColours[frame], 40));
        EXPECT_TRUE(Near(worker_test::MostDistinctPixel(*boots, left + 36, 25, 120, 16, kFill), {218, 165, 87}, 40));
        // This rectangle covers the right part of both text lines. Even the pixel that stands out
        // most has to be the fill colour, so centred or right-aligned text would fail.
        EXPECT_TRUE(Near(worker_test::MostDistinctPixel(*boots, left + 100, 3, 56, 38, kFill), kFill, 0))
            << "texts start at the left of their rectangles";
    }
}

TEST_F(PictureWorkersTest, ChampionStripFramesHoldPortraitGreyPortraitAndCaption) {
    std::unique_ptr<worker_test::WorkerRun> start = StartAndFinish();
    Gdiplus::Bitmap* ahri = start->ChampionStrip(L"Ahri");
    Gdiplus::Bitmap* annie = start->ChampionStrip(L"Annie");  // name without "("
    ASSERT_NE(ahri, nullptr);
    ASSERT_NE(annie, nullptr);
    const Rgb nameColours[4] = {{153, 185, 204}, {153, 185, 204}, {254, 254, 254}, {153, 185, 204}};
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(::testing::Message() << "frame " << frame);
        const int left = 72 * frame;
        EXPECT_TRUE(Near(worker_test::PixelAt(*ahri, left + 36, 0), ToRgb(picture_fixture::kFrameMarks[frame]), 0));
        // The portrait is a solid colour, so the last frame must show its one grey value, 115 on
        // every channel.
        const Rgb expected = frame < 3 ? kAhriPortrait : Grey(kAhriPortrait);
        for (const POINT p : {POINT{4, 4}, POINT{36, 36}, POINT{68, 68}})
            EXPECT_TRUE(Near(worker_test::PixelAt(*ahri, left + p.x, p.y), expected, 2));
        EXPECT_TRUE(Near(worker_test::PixelAt(*ahri, left + 36, 70), kFill, 0)) << "portrait below its place";
        // "九尾妖狐" centred in (-3, 71, 79, 16) of the frame, clipped to the strip;
        // Annie's strip has no text at all.
        const int captionLeft = std::max(0, left - 3);
        const int captionRight = std::min(288, left + 76);
        EXPECT_TRUE(Near(worker_test::MostDistinctPixel(*ahri, captionLeft, 71, captionRight - captionLeft, 16, kFill),
                         nameColours[frame], 40));
        EXPECT_TRUE(Near(worker_test::MostDistinctPixel(*ahri, left, 71, 10, 16, kFill), kFill, 0))
            << "the caption is centred, not left-aligned";
        // The area runs from row 71 down to the last row, 71 + 20 = 91, over the full width of the
        // frame, so a caption anywhere below the portrait would be found.
        EXPECT_TRUE(Near(worker_test::MostDistinctPixel(*annie, left, 71, 72, 20, kFill), kFill, 0));
    }
}

TEST_F(PictureWorkersTest, ItemsReadyIsPostedAndHeroesReadyIsSentWhileTheWorkerWaits) {
    std::unique_ptr<worker_test::WorkerRun> start = StartAndFinish();
    const std::vector<worker_test::Report>& reports = start->receiver.Reports();
    ASSERT_EQ(reports.size(), 2u);
    for (const worker_test::Report& report : reports) {
        SCOPED_TRACE(report.message);
        EXPECT_EQ(report.wParam, 0u);
        EXPECT_EQ(report.lParam, 0);
        // The receiver noted the state of the event when the message arrived. Whoever handles a
        // report may thus take the table as finished, as long as the settings ask for no early
        // report.
        EXPECT_TRUE(report.doneSignalled) << "the done event comes before the report";
        if (report.message == mainwindow::WM_ITEMS_READY) {
            EXPECT_FALSE(report.sent);
        } else {
            EXPECT_EQ(report.message, mainwindow::WM_HEROES_READY);
            EXPECT_TRUE(report.sent);
            // Asked only of the champion worker. The item worker posts its report and goes on, so
            // its thread may or may not have ended by the time the message is read.
            EXPECT_TRUE(report.threadRunning) << "the champion worker waits for the answer";
        }
    }
    EXPECT_EQ(start->receiver.CountOf(mainwindow::WM_ITEMS_READY), 1);
    EXPECT_EQ(start->receiver.CountOf(mainwindow::WM_HEROES_READY), 1);
}

TEST_F(PictureWorkersTest, EarlyReadyReportsComeFirstAndTheRestOfTheStripsFollowThem) {
    // The main window's way: items ready at once, champions once the first screen
    // has its strips; item strips only after the champions' report.
    worker_test::WorkerRun start;
    start.receiver.Watch(&start.workers);
    // Makes each report record how many strips existed when it arrived. Looking after the run
    // would be too late, since by then both tables are full.
    start.receiver.CountStrips(&start);
    PictureWorkerSettings settings = Settings();
    settings.championsBeforeReady = 1;
    settings.itemsBeforeReady = 0;
    settings.itemsAfterChampionsReady = true;
    ASSERT_TRUE(start.workers.StartItemWorker(start.receiver.Window(), settings));
    ASSERT_TRUE(start.workers.StartChampionWorker(start.receiver.Window(), settings, false));
    // With early reports, both messages can be in long before the work is done, so the done events
    // are polled too. The zero timeout keeps the poll from blocking, and messages go on being
    // dispatched in between.
    ASSERT_TRUE(worker_test::PumpUntil([&] {
        return start.BothReported() && ::WaitForSingleObject(start.workers.ItemDoneEvent(), 0) == WAIT_OBJECT_0 &&
               ::WaitForSingleObject(start.workers.ChampionDoneEvent(), 0) == WAIT_OBJECT_0;
    }));
    start.workers.WaitUntilEnded();
    // Notices that were posted just before the threads ended may still be in the queue. They are
    // dispatched here so that the count below includes them.
    worker_test::PumpPending();

    ASSERT_EQ(start.receiver.Reports().size(), 2u);
    for (const worker_test::Report& report : start.receiver.Reports()) {
        SCOPED_TRACE(report.message);
        if (report.message == mainwindow::WM_ITEMS_READY) {
            EXPECT_FALSE(report.sent);
            // Nothing more is asked of the item report: it is posted, so how far its worker has
            // come when it is read is a matter of timing.
            continue;
        }
        // While the champion worker waits for the answer, one champion has its strip
        // and the item worker is still waiting for this report.
        EXPECT_TRUE(report.sent);
        EXPECT_FALSE(report.doneSignalled) << "the worker goes on after its report";
        // The count can be exact because the worker sends its report after the first strip and is
        // blocked until the receiver returns.
        EXPECT_EQ(report.championStrips, 1);
        EXPECT_EQ(report.itemStrips, 0) << "no item strip before the champions' first screen";
    }
    EXPECT_GE(start.receiver.ArrivalNotices(), 1);
    EXPECT_EQ(start.ItemsWithStrip(), 3);
    EXPECT_EQ(start.ChampionsWithStrip(), 3);
}

TEST_F(PictureWorkersTest, StoppingWhileTheChampionWorkerWaitsForItsAnswerDoesNotDeadlock) {
    worker_test::WorkerRun start;
    start.receiver.Watch(&start.workers);
    ASSERT_TRUE(start.workers.StartChampionWorker(start.receiver.Window(), Settings(), false));
    // No pumping: the worker finishes its table, signals and blocks in SendMessage,
    // which shows here as a sent message waiting in this thread's queue.
    ASSERT_EQ(::WaitForSingleObject(start.workers.ChampionDoneEvent(), 120000), WAIT_OBJECT_0);
    const ULONGLONG since = ::GetTickCount64();
    // The done event is signalled before the report, so it does not yet prove that the worker is
    // in SendMessage. The high word of GetQueueStatus tells what is in the queue now, and asking
    // does not dispatch the message.
    while (!(HIWORD(::GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE)) {
        ASSERT_LT(::GetTickCount64() - since, 120000u) << "the worker never sent its report";
        ::Sleep(5);
    }
    start.workers.Stop();
    // The thread can end only after its message is answered, and this thread is the one that must
    // answer it. A plain wait on the thread handle would leave each of them waiting for the other.
    start.workers.WaitUntilEnded();
    EXPECT_EQ(::WaitForSingleObject(start.workers.ChampionWorkerThread(), 0), WAIT_OBJECT_0);
    // The wait answered the message the worker was sending.
    ASSERT_EQ(start.receiver.CountOf(mainwindow::WM_HEROES_READY), 1);
    EXPECT_TRUE(start.receiver.Reports()[0].sent);
}

TEST_F(PictureWorkersTest, AWindowThatIsGoneGetsNoReportButTheDoneEventsAreSignalled) {
    worker_test::WorkerRun start;
    start.receiver.Watch(&start.workers);
    // The handle is taken before the window is destroyed, so the workers get one that was valid
    // and no longer names a window.
    HWND window = start.receiver.Window();
    start.receiver.Destroy();
    ASSERT_TRUE(start.workers.StartItemWorker(window, Settings()));
    ASSERT_TRUE(start.workers.StartChampionWorker(window, Settings(), false));
    start.workers.WaitUntilEnded();
    EXPECT_EQ(::WaitForSingleObject(start.workers.ItemDoneEvent(), 0), WAIT_OBJECT_0);
    EXPECT_EQ(::WaitForSingleObject(start.workers.ChampionDoneEvent(), 0), WAIT_OBJECT_0);
    // Dispatches anything that might still have been posted to this thread, so that the empty
    // report list below means that nothing was sent.
    worker_test::PumpPending();
    EXPECT_TRUE(start.receiver.Reports().empty());
    // They still went through their tables.
    EXPECT_EQ(start.workers.ItemCounts().composed, 3);
    EXPECT_EQ(start.workers.ChampionCounts().composed, 3);
}

TEST_F(PictureWorkersTest, WithoutTheCatalogueModuleNoWorkerStartsAndClosingDoesNotWait) {
    worker_test::WorkerRun start;
    PictureWorkerSettings settings = Settings();
    settings.catalogueModule = L"NoSuchCatalogue.dll";
    EXPECT_FALSE(start.workers.StartItemWorker(start.receiver.Window(), settings));
    EXPECT_FALSE(start.workers.StartChampionWorker(start.receiver.Window(), settings, false));
    EXPECT_FALSE(start.workers.ItemWorkerStarted());
    EXPECT_FALSE(start.workers.ChampionWorkerStarted());
    EXPECT_TRUE(start.items.empty());
    EXPECT_TRUE(start.champions.empty());
    start.workers.Stop();
    // No item worker was started, so there is no done event to wait for. The call has to come back
    // with false, otherwise closing the window would hang.
    EXPECT_FALSE(start.workers.WaitForItemWorkerDone());
    start.workers.WaitUntilEnded();
}

TEST_F(PictureWorkersTest, LoadOnlyFillsTheChampionTableAndStartsNothing) {
    worker_test::WorkerRun start;
    // The last argument asks for the table alone. The call still returns true, and the champions
    // are listed without a strip because no thread runs to make any.
    EXPECT_TRUE(start.workers.StartChampionWorker(start.receiver.Window(), Settings(), true));
    EXPECT_EQ(start.champions.size(), 3u);
    EXPECT_FALSE(start.workers.ChampionWorkerStarted());
    EXPECT_EQ(start.ChampionStrip(L"Ahri"), nullptr);
}

TEST_F(PictureWorkersTest, HostileKeysNeitherReadNorWriteOutsideTheirFolders) {
    struct HostileKey {
        const wchar_t* key;
        const char* keyInXml;
        const char* why;
    };
    // A key becomes part of two paths. From Air\assets\images\champions the first key climbs four
    // levels and would name Secret_Square_0.png in the game folder; from HeroBlue the third climbs
    // one and would name Decoy.png. Both files are created below, so following such a key would
    // find a picture.
    const HostileKey cases[] = {
        {L"..\\..\\..\\..\\Secret", "..\\..\\..\\..\\Secret",
         "climbs from the portraits to a decoy in the game folder"},
        {L"..\\champions\\Ahri", "..\\champions\\Ahri", "reaches another champion's picture"},
        {L"..\\Decoy", "..\\Decoy", "reaches a decoy strip beside the cache folder"},
        {L"a/b", "a/b", "forward slash"},
        {L"CON", "CON", "device name"},
    };
    hostDirectory_ = root_.path() + L"host\\";
    ASSERT_TRUE(::CreateDirectoryW(hostDirectory_.c_str(), nullptr));
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<heroes>\n";
    // An ordinary champion among the others: its portrait must still be used and its strip saved,
    // which shows that the keys are told apart one by one.
    xml += "  <champion Key=\"Ahri\" Type=\"0\" Name=\"Ahri(a)\"/>\n";
    for (const HostileKey& c : cases)
        xml += std::string("  <champion Key=\"") + c.keyInXml + "\" Type=\"0\" Name=\"Evil(e)\"/>\n";
    xml += "</heroes>\n";
    test_support::WriteFileBytes(hostDirectory_ + L"hero.xml", xml);
    ASSERT_TRUE(worker_test::WriteSolidPng(game_ + L"Secret_Square_0.png", 120, {250, 250, 0}));
    ASSERT_TRUE(worker_test::WriteSolidPng(cache_ + L"Decoy.png", 288, {250, 0, 250}));
    const std::vector<std::wstring> before = gamefiles_test::ListTree(root_.path());

    std::unique_ptr<worker_test::WorkerRun> start = StartAndFinish();
    ASSERT_EQ(start->champions.size(), 1u + std::size(cases));
    for (const HostileKey& c : cases) {
        SCOPED_TRACE(c.why);
        Gdiplus::Bitmap* strip = start->ChampionStrip(c.key);
        ASSERT_NE(strip, nullptr);
        EXPECT_TRUE(Near(worker_test::PixelAt(*strip, 36, 36), ToRgb(picture_fixture::kStandIn), 2));
    }
    // None read from the cache although Decoy.png lies within reach of one key, six composed, and
    // only Ahri's saved.
    ExpectCounts(start->workers.ChampionCounts(), 0, 1 + static_cast<int>(std::size(cases)), 1, "champions");
    std::vector<std::wstring> expected = before;
    for (const wchar_t* added :
         {L"program\\HeroBlue", L"program\\ItemBlue", L"program\\HeroBlue\\Ahri.png", L"program\\ItemBlue\\1001.png",
          L"program\\ItemBlue\\1004.png", L"program\\ItemBlue\\3089.png"})
        expected.push_back(added);
    // The added paths were put at the end, and the comparison below is by position, so the list
    // has to be brought back into order. It covers the whole temporary root, so a file written
    // beside the two folders would show up too.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(gamefiles_test::ListTree(root_.path()), expected);
}

}  // namespace
