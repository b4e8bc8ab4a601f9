// The item worker: one 648 × 42 strip per item, in ascending id order (the item
// grid's), cells the window asks for first.
#include <vector>

#include "catalogue/data_sources.h"
#include "catalogue/item_picture_number.h"
#include "mainwindow/picture_workers/picture_cache_paths.h"
#include "mainwindow/picture_workers/picture_decoding.h"
#include "mainwindow/picture_workers/picture_slot.h"
#include "mainwindow/picture_workers/png_encoder.h"
#include "mainwindow/picture_workers/ready_messages.h"
#include "mainwindow/picture_workers/strip_painter.h"
#include "mainwindow/picture_workers/worker_job.h"
#include "uiframework/framework_resources.h"

namespace mainwindow {

// Thread entry point. The argument is a PictureWorkerJob that is used by reference to the end and
// not freed here, so its owner must keep it, and the item table it points to, alive until the
// thread is done.
unsigned __stdcall RunItemWorker(void* argument) {
    PictureWorkerJob& job = *static_cast<PictureWorkerJob*>(argument);
    bool wentThrough = false;
    {
        // The window's DC only sizes the font; released before the report.
        platform::ScopedGetDc dc(job.window);
        const StripPainter painter(kItemStrip, dc.Get(), job.textFont, job.pictureModule);
        const std::wstring folder = ItemCacheFolderPath(job.cacheDirectory);
        std::vector<catalogue::ItemInfo*> records;
        records.reserve(job.items->size());
        for (const auto& entry : *job.items) records.push_back(entry.second.get());
        // WalkRecords gets the same pointers in the same order as records, so the index it hands
        // back picks the matching item even when requested cells jump the queue.
        wentThrough = WalkRecords(
            job, std::vector<const void*>(records.begin(), records.end()),
            [&](size_t index) {
                catalogue::ItemInfo& item = *records[index];
                const std::wstring path = ItemCachePath(job.cacheDirectory, item.id);
                if (catalogue::RegularFileExists(path)) {
                    // A strip on disk is published as loaded, with no composing and no pause, so
                    // later starts go through the items quickly.
                    PublishPicture(item.picture, LoadStripFile(path));
                    ++job.fromCache;
                    return;
                }
                // Stays null if no picture loads; ComposeItem is called with that null.
                std::unique_ptr<Gdiplus::Bitmap> icon;
                LoadJpgPicture(icon, catalogue::ItemPictureNumber(item.id), job.pictureModule);
                std::unique_ptr<Gdiplus::Bitmap> strip = painter.ComposeItem(icon.get(), item.name, item.totalPrice);
                ++job.composed;
                // Saving comes before publishing because GridStrip takes ownership of the strip. A
                // failed folder or file only leaves saved uncounted; the item still gets its
                // picture.
                if (strip && EnsureFolder(folder) && SaveAsPng(*strip, path)) ++job.saved;
                PublishPicture(item.picture, GridStrip(std::move(strip)));
                // Lets the UI thread breathe during a first start.
                ::Sleep(1);
            },
            WM_ITEMS_READY, ReportBy::Post);
    }
    FinishWorker(job, wentThrough, WM_ITEMS_READY, ReportBy::Post);
    return 0;
}

}  // namespace mainwindow
