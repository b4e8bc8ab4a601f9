// What a worker thread is given: where to read and write, whom to report to, the
// shared stop flag, its done event and its counters. Made by PictureWorkers on the
// UI thread before the thread starts; it outlives the thread.
#pragma once
#include <windows.h>

#include <atomic>
#include <string>

#include "catalogue/champion_table.h"
#include "catalogue/item_table.h"
#include "mainwindow/picture_workers/picture_workers.h"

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

    std::atomic<int> fromCache{0};
    std::atomic<int> composed{0};
    std::atomic<int> saved{0};
};

unsigned __stdcall RunItemWorker(void* job);
unsigned __stdcall RunChampionWorker(void* job);

// Visits the table's records in order and asks the stop flag before each one.
// False when the flag stopped the walk.
template <typename Table, typename Visit>
bool VisitUntilStopped(Table& table, const std::atomic<int>& stop, Visit visit) {
    for (auto& entry : table) {
        if (stop.load()) return false;
        visit(*entry.second);
    }
    return true;
}

// The worker's last steps: signal the done event, then, when it went through its
// whole table, was not told to stop and the window still exists, report with the
// ready message: posted, or sent (waiting until the window has handled it).
enum class ReportBy { Post, Send };
void FinishWorker(const PictureWorkerJob& job, bool wentThrough, UINT readyMessage, ReportBy how);

}  // namespace mainwindow
