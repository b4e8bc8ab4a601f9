// The item browser on the left of the plan page: the item grid and the details
// of the selected item. The first fill of the grid and the look-ups by item id
// are here; category and tag filters, item details, recipe lines, the tooltip and
// the item menu are not built yet and leave the page as it is.
#include "catalogue/item_picture_number.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/picture_workers/picture_slot.h"
#include "thumblist/list_thum.h"
#include "uiframework/framework_resources.h"

namespace mainwindow {
namespace {
constexpr unsigned kPriceString = 342;
}  // namespace

void CDlgRedefineItem::ItemsReadyToShow() {
    if (itemGrid_) {
        const std::wstring priceCaption = ResourceString(kPriceString);
        for (const auto& entry : items_) {
            const catalogue::ItemInfo& item = *entry.second;
            std::unique_ptr<Gdiplus::Bitmap> icon;
            LoadJpgPicture(icon, catalogue::ItemPictureNumber(item.id), resourceModule_);
            const catalogue::Picture strip = ReadPicture(item.picture);
            const std::wstring priceLine = priceCaption + L": " + std::to_wstring(item.price);
            itemGrid_->AddItem(L"", static_cast<UINT_PTR>(item.id), strip.get(), icon.get(), item.name,
                               item.description, priceLine);
        }
    }
    itemsReady_ = true;
    FinishLoading();
}

void CDlgRedefineItem::ItemChosen(WPARAM itemId) {
    const auto found = items_.find(static_cast<int32_t>(itemId));
    if (found != items_.end()) selectedItem_ = found->second.get();
    if (selectedItem_) ShowItemDetails();
}

void CDlgRedefineItem::ItemLinkClicked(CUIControl* label) {
    const auto found = items_.find(static_cast<int32_t>(label->GetUserData()));
    if (found == items_.end()) return;
    selectedItem_ = found->second.get();
    ShowItemDetails();
}

void CDlgRedefineItem::SelectItemCategory(int) {}
void CDlgRedefineItem::SelectItemTagFilter(int) {}
void CDlgRedefineItem::ShowItemDetails() {}
void CDlgRedefineItem::DrawRecipeLines(HDC) {}
void CDlgRedefineItem::ShowItemTip(WPARAM, LPARAM) {}
void CDlgRedefineItem::OpenItemMenu(int) {}
void CDlgRedefineItem::RightButtonOnPlanPage(POINT) {}

}  // namespace mainwindow
