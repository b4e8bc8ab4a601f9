/*
 * Loads the item and champion tables on the calling thread, then gives each to its own worker
 * thread through a job object. Launch does the part common to both starts, and a slot owns the
 * thread handle, done event and job, while the worker borrows raw pointers into them. Both workers
 * share one stop flag. When items are to wait for champions, the item worker has to be started
 * first, because the champion job copies the gate's handle at its own start.
 */
#include "mainwindow/picture_workers/picture_workers.h"

#include <process.h>

#include "catalogue/catalogue_loader.h"
#include "mainwindow/picture_workers/worker_job.h"
#include "mainwindow/picture_workers/worker_wait.h"
#include "platform/app_directory.h"

namespace mainwindow {
namespace {

// The zero timeout only polls. A thread handle becomes signalled when its thread ends, so a
// finished worker, like a null handle, counts as not running and its slot can be used again.
bool IsRunning(HANDLE thread) {
    return thread && ::WaitForSingleObject(thread, 0) == WAIT_TIMEOUT;
}

// Loaded once per start and never freed: the catalogue module stays for the life
// of the process.
HMODULE LoadCatalogueModule(const std::wstring& name) {
    return ::LoadLibraryW(name.c_str());
}

// Everything a worker reads from the process is read here, on the UI thread.
std::unique_ptr<PictureWorkerJob> MakeJob(HWND window, const PictureWorkerSettings& settings) {
    auto job = std::make_unique<PictureWorkerJob>();
    job->window = window;
    job->pictureModule = settings.pictureModule;
    job->textFont = settings.textFont;
    job->cacheDirectory = settings.cacheDirectory.empty() ? platform::GetAppDirectory() : settings.cacheDirectory;
    job->gamePath = settings.gamePath.value_or(L"");
    return job;
}

}  // namespace

PictureWorkers::PictureWorkers(catalogue::ItemTable& items, catalogue::ChampionTable& champions)
    : items_(items), champions_(champions) {}

PictureWorkers::~PictureWorkers() {
    // Stop must come before the wait; otherwise the wait would last until both tables were
    // finished.
    Stop();
    WaitUntilEnded();
}

bool PictureWorkers::StartItemWorker(HWND window, const PictureWorkerSettings& settings) {
    // Tested before the table is loaded, because a running worker is still using items_.
    if (IsRunning(itemWorker_.thread.Get())) return false;
    HMODULE catalogue = LoadCatalogueModule(settings.catalogueModule);
    if (!catalogue) return false;
    catalogue::LoadItemTable(items_, catalogue::kItemDataResource, catalogue);
    std::unique_ptr<PictureWorkerJob> job = MakeJob(window, settings);
    job->items = &items_;
    job->readyAfter = settings.itemsBeforeReady;
    job->requests = &itemRequests_;
    if (settings.itemsAfterChampionsReady) {
        // Manual-reset and initially closed: once set it stays open, so a report that comes before
        // the item worker begins to wait is not lost. The member owns the event and the job holds
        // just the raw handle.
        championsReported_.Reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
        if (!championsReported_) return false;
        job->waitBeforeStrips = championsReported_.Get();
    }
    return Launch(itemWorker_, std::move(job), RunItemWorker);
}

bool PictureWorkers::StartChampionWorker(HWND window, const PictureWorkerSettings& settings, bool loadOnly) {
    const bool started = LaunchChampionWorker(window, settings, loadOnly);
    // An item worker waiting for the champions' report must not wait for a worker
    // that never runs.
    if (!started || loadOnly) OpenItemGate();
    return started;
}

bool PictureWorkers::LaunchChampionWorker(HWND window, const PictureWorkerSettings& settings, bool loadOnly) {
    if (IsRunning(championWorker_.thread.Get())) return false;
    HMODULE catalogue = LoadCatalogueModule(settings.catalogueModule);
    if (!catalogue) return false;
    const bool loaded = catalogue::LoadChampionTable(champions_, catalogue::kChampionDataResource, catalogue,
                                                     settings.hostDirectory.value_or(L""));
    if (loadOnly) return loaded;
    std::unique_ptr<PictureWorkerJob> job = MakeJob(window, settings);
    job->champions = &champions_;
    job->readyAfter = settings.championsBeforeReady;
    job->requests = &championRequests_;
    // Null when no item start has made a gate.
    job->signalWhenReported = championsReported_.Get();
    return Launch(championWorker_, std::move(job), RunChampionWorker);
}

// Creates the done event, completes the job with the shared flags and starts the thread. The job
// stays owned on this side throughout; the thread receives a bare pointer to it.
bool PictureWorkers::Launch(Slot& slot, std::unique_ptr<PictureWorkerJob> job, unsigned(__stdcall* entry)(void*)) {
    slot.doneEvent.Reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!slot.doneEvent) return false;
    job->doneEvent = slot.doneEvent.Get();
    job->stop = &stop_;
    job->arrivalPending = &arrivalPending_;
    unsigned threadId = 0;
    // Created suspended so that the slot holds the handle, id and job before the worker executes
    // anything. _beginthreadex leaves closing the handle to its caller, which the slot's
    // ScopedHandle takes over.
    const uintptr_t thread = ::_beginthreadex(nullptr, 0, entry, job.get(), CREATE_SUSPENDED, &threadId);
    if (!thread) return false;
    slot.thread.Reset(reinterpret_cast<HANDLE>(thread));
    slot.threadId = threadId;
    // This frees the job of an earlier run. That is allowed because both start functions refuse
    // while the slot's previous thread is running.
    slot.job = std::move(job);
    // Clears what an earlier Stop left behind. It has to happen before the thread resumes, or the
    // new worker could find the flag set and quit at once.
    stop_.store(0);
    ::ResumeThread(slot.thread.Get());
    return true;
}

void PictureWorkers::Stop() {
    // The flag is set before the gate opens, so an item worker released by the gate already finds
    // the request to stop.
    stop_.store(1);
    OpenItemGate();
}

void PictureWorkers::OpenItemGate() {
    if (championsReported_) ::SetEvent(championsReported_.Get());
}

bool PictureWorkers::WaitForItemWorkerDone() {
    if (!itemWorker_.doneEvent) return false;
    if (!WaitAnsweringSentMessages(itemWorker_.doneEvent.Get())) return false;
    // With the event closed, a second call returns false at the first test instead of waiting
    // again.
    itemWorker_.doneEvent.Reset();
    return true;
}

void PictureWorkers::WaitUntilEnded() {
    for (Slot* slot : {&itemWorker_, &championWorker_}) {
        // Waits on the thread, not on its done event, since a worker may still be using its job
        // after signalling that event.
        if (slot->thread) WaitAnsweringSentMessages(slot->thread.Get());
    }
}

// The handle is kept after the thread ends, so this means "was started", not "is running".
bool PictureWorkers::ItemWorkerStarted() const {
    return itemWorker_.thread.IsValid();
}

bool PictureWorkers::ChampionWorkerStarted() const {
    return championWorker_.thread.IsValid();
}

HANDLE PictureWorkers::ItemWorkerThread() const {
    return itemWorker_.thread.Get();
}

HANDLE PictureWorkers::ChampionWorkerThread() const {
    return championWorker_.thread.Get();
}

HANDLE PictureWorkers::ItemDoneEvent() const {
    return itemWorker_.doneEvent.Get();
}

HANDLE PictureWorkers::ChampionDoneEvent() const {
    return championWorker_.doneEvent.Get();
}

// The counters live in the job, which the slot keeps after the thread has ended, so the totals
// remain readable until the next start. Before a first start they are all zero. While a worker
// runs, the three separate loads may catch slightly different moments.
PictureWorkerCounts PictureWorkers::CountsOf(const Slot& slot) {
    PictureWorkerCounts counts;
    if (!slot.job) return counts;
    counts.fromCache = slot.job->fromCache.load();
    counts.composed = slot.job->composed.load();
    counts.saved = slot.job->saved.load();
    return counts;
}

PictureWorkerCounts PictureWorkers::ItemCounts() const {
    return CountsOf(itemWorker_);
}

PictureWorkerCounts PictureWorkers::ChampionCounts() const {
    return CountsOf(championWorker_);
}

}  // namespace mainwindow
