// The item context menu (add the item in order or into one block of the shown
// plan) and the item tooltip, for the item grid and the detail labels.
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"

namespace mainwindow {
namespace {
constexpr UINT kItemMenu = 252;
}  // namespace

void CDlgRedefineItem::RightButtonOnPlanPage(POINT client) {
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

// The item tooltip window is not there yet: nothing to show or hide.
void CDlgRedefineItem::ShowItemTip(WPARAM, LPARAM) {}
void CDlgRedefineItem::HideItemTip() {}

}  // namespace mainwindow
