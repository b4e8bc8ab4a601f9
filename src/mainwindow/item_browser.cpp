// The item browser on the left of the plan page: the item grid, its category
// and tag filters, and choosing an item.
#include <utility>
#include <vector>

#include "catalogue/search_text.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/picture_workers/picture_slot.h"
#include "models/item_filters.h"
#include "thumblist/list_thum.h"
#include "uiframework/framework_resources.h"
#include "uiframework/ui_button.h"

namespace mainwindow {
namespace {
constexpr unsigned kPriceString = 342;
constexpr wchar_t kGridPriceCaption[] = L"价格";

// A grid entry for the item: its strip as far as the worker has made it and the
// three texts. The entry carries no second picture: the grid never draws one and
// nothing reads it back, and decoding every item's own picture for it took a
// large part of the start and of each category switch.
// "<caption>: <price>", the third text of a grid entry and the tooltip's price line.
std::wstring PriceText(const std::wstring& caption, const catalogue::ItemInfo& item) {
    return caption + L": " + std::to_wstring(item.price);
}

ThumbItem ItemCell(const catalogue::ItemInfo& item, std::wstring priceText) {
    ThumbItem cell;
    cell.tag = static_cast<UINT_PTR>(item.id);
    // A worker may still be writing pictures: take what is there now. The grid
    // shares the strip: a published strip is never changed, and a clone of each
    // strip on every fill cost more than the rest of the fill.
    cell.picture = ReadPicture(item.picture);
    cell.text1 = item.name;
    cell.text2 = item.description;
    cell.text3 = std::move(priceText);
    return cell;
}
}  // namespace

std::wstring CDlgRedefineItem::PriceLine(const catalogue::ItemInfo& item) const {
    return PriceText(ResourceString(kPriceString), item);
}

void CDlgRedefineItem::ItemsReadyToShow() {
    if (itemGrid_) {
        // Every item, in one fill: each single add would update the grid's scroll bar.
        std::vector<ThumbItem> entries;
        entries.reserve(items_.size());
        const std::wstring priceCaption = ResourceString(kPriceString);
        for (const auto& entry : items_) {
            if (!catalogue::MatchesSearch(entry.second->searchText, itemQuery_)) continue;
            entries.push_back(ItemCell(*entry.second, PriceText(priceCaption, *entry.second)));
        }
        itemGrid_->SetItems(std::move(entries));
        ShowSearchResult(Page::Plans);
    }
    itemsReady_ = true;
    FinishLoading();
}

void CDlgRedefineItem::SelectItemCategory(int tabId) {
    const ItemCategory& category = ItemCategoryAt(tabId - kFirstItemCategory);
    categoryChosen_ = true;
    activeTags_ = category.tags;
    for (int k = 0; k < kLastItemTagFilter - kFirstItemTagFilter + 1; ++k) {
        CUIControl* tab = ControlById(kFirstItemTagFilter + k);
        if (!tab) continue;
        tab->SetVisible(true);
        if (static_cast<size_t>(k) < category.subFilterStrings.size()) {
            tab->SetEnabled(true);
            SetChecked(kFirstItemTagFilter + k, false);
            tab->SetText(ResourceString(category.subFilterStrings[static_cast<size_t>(k)]).c_str());
        } else {
            tab->SetText(L"");
            tab->SetEnabled(false);
        }
    }

    filteredItems_.clear();
    for (const auto& entry : items_) {
        catalogue::ItemInfo& item = *entry.second;
        switch (JudgeForCategory(item.tags, activeTags_)) {
            case CategoryVerdict::Take:
                item.shown = 1;
                filteredItems_[item.id] = &item;
                break;
            case CategoryVerdict::Hide:
                item.shown = 0;
                break;
            case CategoryVerdict::Skip:
                break;
        }
    }
    FillItemGrid();
}

void CDlgRedefineItem::SelectItemTagFilter(int tabId) {
    const size_t k = static_cast<size_t>(tabId - kFirstItemTagFilter);
    if (tabId < kFirstItemTagFilter || k >= activeTags_.size()) return;
    const std::wstring& tag = activeTags_[k];
    for (auto& entry : filteredItems_) entry.second->shown = ShownUnderTagFilter(entry.second->tags, tag) ? 1 : 0;
    FillItemGrid();
}

void CDlgRedefineItem::FillItemGrid(std::optional<UINT_PTR> selectTag) {
    if (!itemGrid_) return;
    const std::wstring priceCaption = kGridPriceCaption;
    std::vector<ThumbItem> entries;
    const auto add = [&](const catalogue::ItemInfo& item) {
        if (catalogue::MatchesSearch(item.searchText, itemQuery_))
            entries.push_back(ItemCell(item, PriceText(priceCaption, item)));
    };
    if (categoryChosen_) {
        for (const auto& entry : filteredItems_) {
            if (entry.second->shown) add(*entry.second);
        }
    } else {
        // Until the first category choice the grid lists every item (see
        // ItemsReadyToShow), so a search looks through all of them.
        for (const auto& entry : items_) add(*entry.second);
    }
    MarkSelectedEntry(entries, selectTag);
    itemGrid_->SetItems(std::move(entries));
    ShowSearchResult(Page::Plans);
}

void CDlgRedefineItem::ItemChosen(WPARAM itemId) {
    if (catalogue::ItemInfo* item = FindItem(static_cast<int32_t>(itemId))) selectedItem_ = item;
    if (selectedItem_) ShowItemDetails();
}

void CDlgRedefineItem::ItemLinkClicked(int32_t itemId) {
    catalogue::ItemInfo* item = FindItem(itemId);
    if (!item) return;
    selectedItem_ = item;
    ShowItemDetails();
}

catalogue::ItemInfo* CDlgRedefineItem::FindItem(int32_t itemId) const {
    const auto found = items_.find(itemId);
    return found == items_.end() ? nullptr : found->second.get();
}

}  // namespace mainwindow
