// The pointer over the plan page: remove buttons and the tooltip while it moves
// over slots and item pictures, the press that may start a drag, and the
// double-click that renames a plan or adds the detail item.
#include <cstdlib>

#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/plan_slot_rules.h"

namespace mainwindow {
namespace {

// A press turns into a drag once the pointer has left this many pixels behind.
constexpr int kDragThreshold = 4;

bool HoldsItem(const CUIControl* slot) {
    const UINT_PTR id = slot->GetUserData();
    return id != static_cast<UINT_PTR>(EMPTY_SLOT) && id != 0;
}

bool IsItemPicture(int id) {
    return IsSlotLabel(id) || IsItemDetailLabel(id);
}

}  // namespace

void CDlgRedefineItem::PointerOverPlanPage(WPARAM keys, POINT client) {
    if (client.x == lastPointer_.x && client.y == lastPointer_.y) return;
    lastPointer_ = client;

    for (int row = 0; row < kBlockRows; ++row) {
        for (int position = 0; position < kSlotsPerRow; ++position) {
            CUIControl* slot = ControlById(SlotLabelId(row, position));
            CUIControl* remove = ControlById(SlotRemoveButtonId(row, position));
            if (!slot || !remove) continue;
            const RECT at = slot->GetPos();
            remove->SetVisible(::PtInRect(&at, client) && HoldsItem(slot) && planSource_ == kMyPlansSource);
        }
    }

    CUIControl* control = ControlAt(client);
    if (control && control->IsVisible() && IsItemPicture(control->GetID()) &&
        FindItem(static_cast<int32_t>(control->GetUserData()))) {
        const RECT at = control->GetPos();
        POINT corner{at.left, at.bottom};
        ::ClientToScreen(Handle(), &corner);
        ::SendMessageW(Handle(), WM_THUMB_HOVER, control->GetUserData(),
                       MAKELPARAM(static_cast<WORD>(corner.x), static_cast<WORD>(corner.y)));
        if (keys == MK_LBUTTON && planSource_ == kMyPlansSource &&
            (std::abs(client.x - pressPoint_.x) > kDragThreshold ||
             std::abs(client.y - pressPoint_.y) > kDragThreshold)) {
            CUIControl* pressed = ControlAt(pressPoint_);
            if (pressed) {
                ::SendMessageW(Handle(), WM_THUMB_DRAG, pressed->GetUserData(),
                               MAKELPARAM(static_cast<WORD>(pressPoint_.x), static_cast<WORD>(pressPoint_.y)));
                // The item leaves its slot as soon as it is lifted; the detail
                // pictures only lend theirs.
                if (IsSlotLabel(control->GetID()) && IsSlotLabel(pressed->GetID())) SetSlotItem(pressed, EMPTY_SLOT);
            }
        }
        return;
    }
    HideItemTip();
}

void CDlgRedefineItem::PressOnPlanPage(POINT client) {
    CUIControl* control = ControlAt(client);
    if (control && control->IsVisible() && IsItemPicture(control->GetID())) pressPoint_ = client;
}

void CDlgRedefineItem::DoubleClickOnPlanPage(POINT client) {
    CUIControl* control = ControlAt(client);
    if (!control || !control->IsVisible()) return;
    const int id = control->GetID();
    if (id >= kFirstPlanTab && id <= kLastPlanTab && IsChecked(kMyPlansSource)) {
        RenamePlan(id);
    } else if (id == kSelectedItemPicture) {
        ::PostMessageW(Handle(), WM_THUMB_ACTION, control->GetUserData(), 0);
    }
}

}  // namespace mainwindow
