// The two picture workers of the main window. Each runs on its own thread, walks
// its table once and gives every record its four-frame picture strip: read back
// from the cache folder beside the program, or composed from the resource module's
// pictures (and the game's champion pictures) and saved there as PNG. The item
// worker then posts WM_ITEMS_READY to the window, the champion worker sends
// WM_HEROES_READY (ready_messages.h).
//
// The window owns one PictureWorkers next to its two tables, declared after them so
// that it is destroyed first: its destructor stops both workers and waits until
// their threads have ended, so no worker touches a table that is being freed.
#pragma once
#include <windows.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "catalogue/champion_table.h"
#include "catalogue/item_table.h"
#include "mainwindow/picture_workers/strip_requests.h"
#include "platform/scoped_win.h"

namespace mainwindow {

struct PictureWorkerSettings {
    // Resources.dll: the base pictures, the missing-portrait picture and the item
    // icons (JPG by item id); null: the framework's resource module. Must stay
    // loaded while the workers run.
    HMODULE pictureModule = nullptr;
    // The framework's text font (font 1); null: the workers make an equal one.
    HFONT textFont = nullptr;
    // The catalogue module, loaded through the normal search path and kept loaded
    // for the life of the process.
    std::wstring catalogueModule = L"CommRes.dll";
    // Folder of "ItemBlue" and "HeroBlue", ending with a backslash; empty: the
    // program's own directory.
    std::wstring cacheDirectory;
    // Game installation, ending with a backslash; unset or empty: unknown (the main
    // window fills in the one LocalInfo.ini names).
    std::optional<std::wstring> gamePath;
    // Host directory whose "hero.xml" and build fixes the champion table takes;
    // unset or empty: none (the main window fills in the host client's).
    std::optional<std::wstring> hostDirectory;
    // How many champions (in the champion grid's order) get their strips before
    // WM_HEROES_READY, and how many items before WM_ITEMS_READY; negative: all of
    // them. The rest follow the ready message, cells the window asks for first
    // (AskForChampion, AskForItem), each batch announced with WM_STRIPS_ARRIVED.
    int championsBeforeReady = -1;
    int itemsBeforeReady = -1;
    // The item worker makes no strip before the champion worker has reported ready
    // (or ended): the champion grid's first screen is what the player waits for.
    bool itemsAfterChampionsReady = false;
};

// What one worker has done so far.
struct PictureWorkerCounts {
    int fromCache = 0;  // strips read back from the cache folder
    int composed = 0;   // strips composed
    int saved = 0;      // composed strips written to the cache folder
};

// Shared by a worker thread and the UI thread; the thread only reads it after
// start, apart from its counters.
struct PictureWorkerJob;

class PictureWorkers {
public:
    PictureWorkers(catalogue::ItemTable& items, catalogue::ChampionTable& champions);
    // Stops both workers and waits until their threads have ended.
    ~PictureWorkers();
    PictureWorkers(const PictureWorkers&) = delete;
    PictureWorkers& operator=(const PictureWorkers&) = delete;

    // Loads the item table from the catalogue module (item data set 102) and starts
    // the item worker for `window`. False, with no worker, when the module cannot be
    // loaded, the done event or the thread cannot be made, or the previous item
    // worker is still running.
    bool StartItemWorker(HWND window, const PictureWorkerSettings& settings);
    // The same for the champion table (champion data set 101); with `loadOnly` it
    // only loads the table and starts nothing (and returns whether it loaded).
    bool StartChampionWorker(HWND window, const PictureWorkerSettings& settings, bool loadOnly);

    // Asks both workers to stop before their next record. They then signal their
    // done events, end, and report nothing.
    void Stop();

    // A grid cell on the screen whose strip has not arrived: its worker makes it
    // next. Any thread; a record of another table is ignored.
    void AskForChampion(const catalogue::ChampionInfo* champion) { championRequests_.Ask(champion); }
    void AskForItem(const catalogue::ItemInfo* item) { itemRequests_.Ask(item); }
    // Called by the window on WM_STRIPS_ARRIVED before it looks at the records: a
    // strip published after this brings a new message.
    void TakeArrivalNotice() { arrivalPending_.store(false); }
    // Close sequence: waits without a time limit for the item worker's done event,
    // answering messages sent to this thread meanwhile, then closes the event.
    // False when no item worker was started (nothing to wait for).
    bool WaitForItemWorkerDone();
    // Waits until both worker threads have ended, answering messages sent to this
    // thread meanwhile (a champion worker may be sending its ready message). Does
    // not stop them: call Stop first unless they should finish their tables.
    void WaitUntilEnded();

    bool ItemWorkerStarted() const;
    bool ChampionWorkerStarted() const;
    // The worker's thread; null when it was never started. For waits and tests.
    HANDLE ItemWorkerThread() const;
    HANDLE ChampionWorkerThread() const;
    // The manual-reset done events; null before a start (and the item worker's
    // after WaitForItemWorkerDone closed it).
    HANDLE ItemDoneEvent() const;
    HANDLE ChampionDoneEvent() const;
    PictureWorkerCounts ItemCounts() const;
    PictureWorkerCounts ChampionCounts() const;

private:
    struct Slot {
        platform::ScopedHandle thread;
        unsigned threadId = 0;
        platform::ScopedHandle doneEvent;
        std::unique_ptr<PictureWorkerJob> job;
    };
    bool Launch(Slot& slot, std::unique_ptr<PictureWorkerJob> job, unsigned(__stdcall* entry)(void*));
    bool LaunchChampionWorker(HWND window, const PictureWorkerSettings& settings, bool loadOnly);
    void OpenItemGate();
    static PictureWorkerCounts CountsOf(const Slot& slot);

    catalogue::ItemTable& items_;
    catalogue::ChampionTable& champions_;
    // Written by the UI thread, read by both workers once per record.
    std::atomic<int> stop_{0};
    StripRequests itemRequests_;
    StripRequests championRequests_;
    std::atomic<bool> arrivalPending_{false};
    // Opened by the champion worker's report (or end, or Stop) when the item worker
    // waits for it; null otherwise.
    platform::ScopedHandle championsReported_;
    Slot itemWorker_;
    Slot championWorker_;
};

}  // namespace mainwindow
