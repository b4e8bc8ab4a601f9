/*
 * Walks a worker thread through its records, letting the window's requests jump ahead, and tells
 * the window when strips are ready. WalkRecords may report partway; FinishWorker must follow it in
 * every case, since it sets the done event and releases a waiting thread. job.reported carries
 * over from one to the other, so the ready message goes out at most once.
 */
#include "mainwindow/picture_workers/worker_job.h"

#include <deque>
#include <unordered_map>

#include "mainwindow/picture_workers/ready_messages.h"

namespace mainwindow {
namespace {

void Report(PictureWorkerJob& job, UINT readyMessage, ReportBy how) {
    if (job.stop->load() || !::IsWindow(job.window)) return;
    job.reported = true;
    if (how == ReportBy::Post)
        ::PostMessageW(job.window, readyMessage, 0, 0);
    else
        ::SendMessageW(job.window, readyMessage, 0, 0);
}

// One notice in the queue at a time: the window clears the flag before it looks at
// the records, so a strip published after that look brings a new notice.
void AnnounceArrival(PictureWorkerJob& job) {
    if (job.arrivalPending && !job.arrivalPending->exchange(true)) ::PostMessageW(job.window, WM_STRIPS_ARRIVED, 0, 0);
}

}  // namespace

bool WalkRecords(PictureWorkerJob& job, const std::vector<const void*>& order, const std::function<void(size_t)>& visit,
                 UINT readyMessage, ReportBy how) {
    const size_t count = order.size();
    // A readyAfter that reaches the record count is no early report: with 20 records, 20 leaves
    // the report to FinishWorker, while 5 sends it after the fifth strip.
    const bool early = job.readyAfter >= 0 && static_cast<size_t>(job.readyAfter) < count;
    const size_t readyAt = early ? static_cast<size_t>(job.readyAfter) : count;
    auto reportEarly = [&] {
        Report(job, readyMessage, how);
        if (job.signalWhenReported) ::SetEvent(job.signalWhenReported);
    };
    // With readyAfter 0 the report has to go here, before the wait: in the loop finished is
    // already 1 at the first check.
    if (early && readyAt == 0) reportEarly();
    if (job.waitBeforeStrips) ::WaitForSingleObject(job.waitBeforeStrips, INFINITE);

    std::unordered_map<const void*, size_t> indexOf;
    if (job.requests) {
        indexOf.reserve(count);
        for (size_t i = 0; i < count; ++i) indexOf.emplace(order[i], i);
    }
    std::vector<bool> done(count, false);
    std::deque<size_t> asked;
    size_t cursor = 0, finished = 0;
    while (finished < count) {
        if (job.stop->load()) return false;
        if (job.requests) {
            for (const void* record : job.requests->Take()) {
                const auto found = indexOf.find(record);
                if (found != indexOf.end() && !done[found->second]) asked.push_back(found->second);
            }
        }
        size_t next = count;
        while (!asked.empty() && next == count) {
            // An index can be queued twice, by requests taken on different rounds, so done is
            // checked again.
            if (!done[asked.front()]) next = asked.front();
            asked.pop_front();
        }
        // finished < count means some record is not done yet, so the cursor stops inside the
        // vector.
        if (next == count) {
            while (done[cursor]) ++cursor;
            next = cursor;
        }
        visit(next);
        done[next] = true;
        ++finished;
        if (!early) continue;
        if (finished == readyAt)
            reportEarly();
        else if (finished > readyAt && job.reported)
            AnnounceArrival(job);
    }
    return true;
}

void FinishWorker(PictureWorkerJob& job, bool wentThrough, UINT readyMessage, ReportBy how) {
    ::SetEvent(job.doneEvent);
    // Set after a stop too, because a thread waiting for it in WalkRecords has no timeout.
    if (job.signalWhenReported) ::SetEvent(job.signalWhenReported);
    if (!wentThrough) return;
    if (job.reported) {
        if (!job.stop->load() && ::IsWindow(job.window)) AnnounceArrival(job);
        return;
    }
    Report(job, readyMessage, how);
}

}  // namespace mainwindow
