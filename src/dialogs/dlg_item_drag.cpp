#include "dialogs/dlg_item_drag.h"

#include <windowsx.h>

#include <memory>

#include "catalogue/item_picture_number.h"
#include "dialogs/layered_style.h"
#include "uiframework/framework_resources.h"

namespace {

constexpr BYTE kGhostAlpha = 200;
constexpr int kGhostCorner = 2;
constexpr COLORREF kOuterFrame = RGB(41, 50, 76);
constexpr COLORREF kInnerFrame = RGB(160, 160, 160);

POINT ScreenPoint(HWND wnd, LPARAM lParam) {
    POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ::ClientToScreen(wnd, &pt);
    return pt;
}

}  // namespace

CDlgItemDrag::CDlgItemDrag() = default;

void CDlgItemDrag::SetDragItem(int itemId) {
    itemId_ = itemId;
    auto* label = static_cast<CUILabel*>(FindControl(kPictureLabelId));
    if (!label) return;
    std::unique_ptr<Gdiplus::Bitmap> picture;
    LoadJpgPicture(picture, catalogue::ItemPictureNumber(itemId), nullptr);
    label->SetPicture(picture.get());
}

LRESULT CDlgItemDrag::OnInitDialogWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    // The base makes the program's own module current; pictures come from the
    // resource module that was current before.
    const HMODULE resources = GetResourceModule();
    CSkinDialog::OnInitDialogWindow(msg, wParam, lParam, handled);
    SetResourceModule(resources);
    // Off the left edge of the screen until the first drag.
    ::SetWindowPos(Handle(), nullptr, -kSize, 0, kSize, kSize, SWP_NOZORDER);
    BuildControls();
    SetRoundShape(kGhostCorner);
    MakeLayered(Handle(), kGhostAlpha);
    ::ShowWindow(Handle(), SW_HIDE);
    handled = TRUE;
    return TRUE;
}

void CDlgItemDrag::BuildControls() {
    CUILabel* picture = CreateLabel(kPictureLabelId, 0, 0, kSize, kSize);
    if (!picture) return;
    picture->SetOuterBorderColor(kOuterFrame);
    picture->SetInnerBorderColor(kInnerFrame);
}

void CDlgItemDrag::Notify(UINotification&) {}

LRESULT CDlgItemDrag::OnLeftButtonDown(UINT, WPARAM, LPARAM, BOOL&) {
    ::SetFocus(Handle());
    pressed_ = true;
    return 0;
}

LRESULT CDlgItemDrag::OnMouseMove(UINT, WPARAM, LPARAM lParam, BOOL&) {
    if (pressed_) {
        const POINT pt = ScreenPoint(Handle(), lParam);
        ::SetWindowPos(Handle(), nullptr, pt.x - kSize / 2, pt.y - kSize / 2, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    }
    return 0;
}

void CDlgItemDrag::Cancel() {
    if (!Handle()) return;
    pressed_ = false;
    fromSlot = 0;
    if (::GetCapture() == Handle()) ::ReleaseCapture();
    ::ShowWindow(Handle(), SW_HIDE);
}

LRESULT CDlgItemDrag::OnLeftButtonUp(UINT, WPARAM, LPARAM lParam, BOOL&) {
    // The drag is over: until the next press, moves over the ghost leave it where it is.
    pressed_ = false;
    HWND parent = ::GetParent(Handle());
    if (parent && ::IsWindow(parent)) {
        const POINT pt = ScreenPoint(Handle(), lParam);
        // Each coordinate is cut to 16 bits; the receiver reads them back as signed.
        const LPARAM point = MAKELPARAM(static_cast<WORD>(pt.x & 0xFFFF), static_cast<WORD>(pt.y & 0xFFFF));
        ::SendMessageW(parent, WM_ITEM_DROP, static_cast<WPARAM>(itemId_), point);
    }
    ::ShowWindow(Handle(), SW_HIDE);
    fromSlot = 0;
    return 0;
}
