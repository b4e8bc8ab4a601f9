// What a worker thread is given: where to read and write, whom to report to, the
// shared stop flag, its done event and its counters. Made by PictureWorkers on the
// UI thread before the thread starts; it outlives the thread.
#pragma once
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/champion_table.h"
#include "catalogue/item_table.h"
#include "mainwindow/picture_workers/picture_workers.h"
#include "mainwindow/picture_workers/strip_requests.h"

namespace mainwindow {

struct PictureWorkerJob {
    HWND window = nullptr;
    const std::atomic<int>* stop = nullptr;
    HANDLE doneEvent = nullptr;
    HMODULE pictureModule = nullptr;
    HFONT textFont = nullptr;
    std::wstring cacheDirectory;
    std::wstring gamePath;
    // Exactly one of the two tables, by the worker's kind.
    catalogue::ItemTable* items = nullptr;
    catalogue::ChampionTable* champions = nullptr;

    // How many records get their strip before the ready report; negative: all of
    // them. The others follow it, each announced with WM_STRIPS_ARRIVED.
    int readyAfter = -1;
    // Waited for before the first strip (null: no wait), and signalled once this
    // worker has reported or ended (null: nobody waits).
    HANDLE waitBeforeStrips = nullptr;
    HANDLE signalWhenReported = nullptr;
    // Records the window wants first, and the flag that keeps one arrival notice
    // in the window's queue at a time. Both belong to PictureWorkers.
    StripRequests* requests = nullptr;
    std::atomic<bool>* arrivalPending = nullptr;

    std::atomic<int> fromCache{0};
    std::atomic<int> composed{0};
    std::atomic<int> saved{0};

    // The worker thread's own: whether the ready report has gone.
    bool reported = false;
};

unsigned __stdcall RunItemWorker(void* job);
unsigned __stdcall RunChampionWorker(void* job);

enum class ReportBy { Post, Send };

// Gives the records in `order` their strips with `visit`: first any the window has
// asked for, then the others in order; asks the stop flag before each one. Reports
// ready (`readyMessage`, posted or sent) after the job's readyAfter records, and
// announces each later strip. False when the stop flag ended the walk.
bool WalkRecords(PictureWorkerJob& job, const std::vector<const void*>& order, const std::function<void(size_t)>& visit,
                 UINT readyMessage, ReportBy how);

// The worker's last steps: signal the done event; then, when it went through its
// whole table, was not told to stop and the window still exists, report with the
// ready message (unless the walk has already reported, which then gets a last
// arrival notice instead).
void FinishWorker(PictureWorkerJob& job, bool wentThrough, UINT readyMessage, ReportBy how);

}  // namespace mainwindow
