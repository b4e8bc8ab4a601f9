// The grids before and after their strips arrive: the picture workers report ready
// once the champion grid's first screen has its strips, and make the rest
// afterwards. Until a cell's strip arrives the cell is drawn from its record and
// asks its worker to make it next; when strips arrive the cells take them.
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/picture_workers/picture_cache_paths.h"
#include "mainwindow/picture_workers/picture_slot.h"
#include "mainwindow/strip_placeholder.h"
#include "platform/scoped_win.h"
#include "thumblist/list_thum.h"

namespace mainwindow {
namespace {

catalogue::ChampionInfo* ChampionOf(const ThumbItem& entry) {
    // The champion grid's tags are the records FillChampionGrid put there.
    return reinterpret_cast<catalogue::ChampionInfo*>(entry.tag);
}

}  // namespace

void CDlgRedefineItem::PrepareGridsForLateStrips(PictureWorkerSettings& settings) {
    // The player waits for the first screen of the champion grid only: the item
    // grid is not shown before a champion is opened.
    settings.championsBeforeReady = championGrid_ ? championGrid_->CellsPerScreen() : -1;
    settings.itemsBeforeReady = 0;
    settings.itemsAfterChampionsReady = true;

    // The placeholders are made at their first use: on a warm start the first
    // screen's strips are in before the window shows, and making them (a composed
    // base picture each) would only delay it.
    if (championGrid_) {
        championGrid_->SetPlaceholderPainter(
            [this](Gdiplus::Graphics& graphics, const RECT& cell, const ThumbItem& entry) {
                const catalogue::ChampionInfo* champion = ChampionOf(entry);
                if (!champion) return;
                Placeholder(championPlaceholder_, StripPlaceholder::Kind::Champion)
                    .Draw(graphics, cell, entry.state, ChampionCaption(champion->Name), L"");
                if (workers_) workers_->AskForChampion(champion);
            });
    }
    if (itemGrid_) {
        itemGrid_->SetPlaceholderPainter([this](Gdiplus::Graphics& graphics, const RECT& cell, const ThumbItem& entry) {
            const catalogue::ItemInfo* item = FindItem(static_cast<int32_t>(entry.tag));
            if (!item) return;
            Placeholder(itemPlaceholder_, StripPlaceholder::Kind::Item)
                .Draw(graphics, cell, entry.state, item->name, std::to_wstring(item->totalPrice));
            if (workers_) workers_->AskForItem(item);
        });
    }
}

StripPlaceholder& CDlgRedefineItem::Placeholder(std::unique_ptr<StripPlaceholder>& slot, StripPlaceholder::Kind kind) {
    if (!slot) {
        const PictureWorkerSettings settings = WorkerSettings();
        platform::ScopedGetDc dc(Handle());
        slot = std::make_unique<StripPlaceholder>(kind, dc.Get(), settings.textFont, settings.pictureModule);
    }
    return *slot;
}

LRESULT CDlgRedefineItem::OnStripsArrived(UINT, WPARAM, LPARAM, BOOL&) {
    if (!workers_ || stopping_) return 0;
    // Cleared before looking, so a strip published during the look brings another
    // message rather than being missed.
    workers_->TakeArrivalNotice();
    if (championGrid_) {
        for (int i = 0; i < championGrid_->GetItemCount(); ++i) {
            const ThumbItem* entry = championGrid_->GetItem(i);
            if (!entry || entry->picture || !ChampionOf(*entry)) continue;
            if (catalogue::Picture strip = ReadPicture(ChampionOf(*entry)->picture))
                championGrid_->SetItemPicture(i, std::move(strip));
        }
    }
    if (itemGrid_) {
        for (int i = 0; i < itemGrid_->GetItemCount(); ++i) {
            const ThumbItem* entry = itemGrid_->GetItem(i);
            if (!entry || entry->picture) continue;
            const catalogue::ItemInfo* item = FindItem(static_cast<int32_t>(entry->tag));
            if (!item) continue;
            if (catalogue::Picture strip = ReadPicture(item->picture)) itemGrid_->SetItemPicture(i, std::move(strip));
        }
    }
    return 0;
}

}  // namespace mainwindow
