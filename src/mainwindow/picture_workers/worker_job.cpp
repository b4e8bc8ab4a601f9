#include "mainwindow/picture_workers/worker_job.h"

namespace mainwindow {

void FinishWorker(const PictureWorkerJob& job, bool wentThrough, UINT readyMessage, ReportBy how) {
    ::SetEvent(job.doneEvent);
    if (!wentThrough || job.stop->load() || !::IsWindow(job.window)) return;
    if (how == ReportBy::Post)
        ::PostMessageW(job.window, readyMessage, 0, 0);
    else
        ::SendMessageW(job.window, readyMessage, 0, 0);
}

}  // namespace mainwindow
