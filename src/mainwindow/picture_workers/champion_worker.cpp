// The champion worker: one 288 × 91 strip per champion, in the champion grid's
// order (cells the window asks for first), from the game's own champion picture.
#include <map>
#include <vector>

#include "catalogue/data_sources.h"
#include "mainwindow/picture_workers/picture_cache_paths.h"
#include "mainwindow/picture_workers/picture_decoding.h"
#include "mainwindow/picture_workers/picture_slot.h"
#include "mainwindow/picture_workers/png_encoder.h"
#include "mainwindow/picture_workers/ready_messages.h"
#include "mainwindow/picture_workers/strip_painter.h"
#include "mainwindow/picture_workers/worker_job.h"
#include "uiframework/framework_resources.h"

namespace mainwindow {
namespace {

// The game's picture of the champion; null when the game folder has none (or one
// that does not decode), or the key is refused.
std::unique_ptr<Gdiplus::Bitmap> LoadPortrait(const std::wstring& gamePath, const std::wstring& key) {
    const std::optional<std::wstring> path = PortraitPath(gamePath, key);
    if (!path || !catalogue::RegularFileExists(*path)) return nullptr;
    return LoadPictureFile(*path);
}

// The champions in the champion grid's order (by Key exactly as written), so that
// the first strips made are the grid's first screen.
std::vector<catalogue::ChampionInfo*> GridOrder(const catalogue::ChampionTable& table) {
    std::map<std::wstring, catalogue::ChampionInfo*> byKey;
    for (const auto& entry : table) byKey.emplace(entry.second->Key, entry.second.get());
    std::vector<catalogue::ChampionInfo*> order;
    order.reserve(table.size());
    for (const auto& entry : byKey) order.push_back(entry.second);
    // Keys that differ only by case meet in one place above; none is left out.
    if (order.size() != table.size()) {
        order.clear();
        for (const auto& entry : table) order.push_back(entry.second.get());
    }
    return order;
}

}  // namespace

unsigned __stdcall RunChampionWorker(void* argument) {
    PictureWorkerJob& job = *static_cast<PictureWorkerJob*>(argument);
    bool wentThrough = false;
    {
        platform::ScopedGetDc dc(job.window);
        const StripPainter painter(kChampionStrip, dc.Get(), job.textFont, job.pictureModule);
        std::unique_ptr<Gdiplus::Bitmap> missingPortrait;
        LoadPngPicture(missingPortrait, kMissingPortraitPicture, job.pictureModule);
        const std::wstring folder = ChampionCacheFolderPath(job.cacheDirectory);
        const std::vector<catalogue::ChampionInfo*> records = GridOrder(*job.champions);
        wentThrough = WalkRecords(
            job, std::vector<const void*>(records.begin(), records.end()),
            [&](size_t index) {
                catalogue::ChampionInfo& champion = *records[index];
                const std::optional<std::wstring> path = ChampionCachePath(job.cacheDirectory, champion.Key);
                if (path && catalogue::RegularFileExists(*path)) {
                    PublishPicture(champion.picture, LoadStripFile(*path));
                    ++job.fromCache;
                    return;
                }
                const std::unique_ptr<Gdiplus::Bitmap> portrait = LoadPortrait(job.gamePath, champion.Key);
                Gdiplus::Bitmap* icon = portrait ? portrait.get() : missingPortrait.get();
                std::unique_ptr<Gdiplus::Bitmap> strip = painter.ComposeChampion(icon, ChampionCaption(champion.Name));
                ++job.composed;
                // A strip with the stand-in picture is not kept, so a picture the game
                // gains later shows on the next start.
                if (portrait && path && strip && EnsureFolder(folder) && SaveAsPng(*strip, *path)) ++job.saved;
                PublishPicture(champion.picture, GridStrip(std::move(strip)));
                ::Sleep(1);
            },
            WM_HEROES_READY, ReportBy::Send);
    }
    FinishWorker(job, wentThrough, WM_HEROES_READY, ReportBy::Send);
    return 0;
}

}  // namespace mainwindow
