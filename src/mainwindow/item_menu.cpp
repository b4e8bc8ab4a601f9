// The item context menu (add the item in order or into one block of the shown
// plan) and the item tooltip, for the item grid and the detail labels.
#include <windowsx.h>

#include "catalogue/item_picture_number.h"
#include "dialogs/dlg_item_tip.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "uiframework/framework_resources.h"

namespace mainwindow {
namespace {
constexpr UINT kItemMenu = 252;
constexpr int kTipWidth = 110;
constexpr int kTipHeight = 50;
}  // namespace

void CDlgRedefineItem::RightButtonOnPlanPage(POINT client) {
    if (CurrentPage() == Page::Plans && PlanMenuAt(client)) return;
    CUIControl* control = ControlAt(client);
    if (!control || !control->IsVisible() || !IsItemDetailLabel(control->GetID())) return;
    OpenItemMenu(static_cast<int>(control->GetUserData()));
}

void CDlgRedefineItem::OpenItemMenu(int itemId) {
    menuItemId_ = itemId;
    HMENU menu = ::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kItemMenu));
    if (!menu) return;
    if (HMENU popup = ::GetSubMenu(menu, 0)) {
        POINT cursor{};
        ::GetCursorPos(&cursor);
        ::TrackPopupMenu(popup, TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, Handle(), nullptr);
    }
    ::DestroyMenu(menu);
}

void CDlgRedefineItem::ShowItemTip(WPARAM itemId, LPARAM screenPoint) {
    const catalogue::ItemInfo* item = FindItem(static_cast<int32_t>(itemId));
    CDlgItemTip* tip = item ? ItemTip() : nullptr;
    if (!tip || !tip->Handle()) {
        HideItemTip();
        return;
    }
    // The sender gives the item's left and bottom edges: the tooltip hangs below it.
    const int x = GET_X_LPARAM(screenPoint);
    const int y = GET_Y_LPARAM(screenPoint);
    std::unique_ptr<Gdiplus::Bitmap> picture;
    LoadJpgPicture(picture, catalogue::ItemPictureNumber(item->id), resourceModule_);
    tip->ShowTip(picture.get(), item->name, item->description, PriceLine(*item),
                 RECT{x, y, x + kTipWidth, y + kTipHeight});
}

void CDlgRedefineItem::HideItemTip() {
    if (itemTip_ && itemTip_->Handle()) ::ShowWindow(itemTip_->Handle(), SW_HIDE);
}

}  // namespace mainwindow
