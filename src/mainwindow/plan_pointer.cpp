// The pointer over the plan page: remove buttons and the tooltip while it moves
// over slots and item pictures, the press that may become a drag, the drag ghost
// that carries an item, the drop, and the double-click that renames a plan or adds
// the detail item.
#include <windowsx.h>

#include <cstdlib>

#include "dialogs/dlg_item_drag.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"

namespace mainwindow {
namespace {

// A press turns into a drag once the pointer has left this many pixels behind.
constexpr int kDragThreshold = 4;
// The ghost is centred on the cursor.
constexpr int kGhostHalf = CDlgItemDrag::kSize / 2;
// Where the press lands on the ghost so that its picture takes the capture.
constexpr POINT kGhostPress{30, 30};
constexpr LPARAM kFromItemGrid = -1;

}  // namespace

SlotRef SlotOf(int labelId) {
    return SlotRef{(labelId - kFirstSlotLabel) / kSlotRowStride, (labelId - kFirstSlotLabel) % kSlotRowStride};
}

CUIControl* CDlgRedefineItem::VisibleControlAt(POINT client) {
    CUIControl* control = ControlAt(client);
    return control && control->IsVisible() ? control : nullptr;
}

int32_t CDlgRedefineItem::ItemPictureAt(POINT client) {
    CUIControl* control = VisibleControlAt(client);
    if (!control) return 0;
    const int id = control->GetID();
    // The slots show the model's items; the detail pictures show the chosen item's family.
    const int32_t item = IsSlotLabel(id)         ? planEditor_.SlotItem(SlotOf(id))
                         : IsItemDetailLabel(id) ? static_cast<int32_t>(control->GetUserData())
                                                 : 0;
    return FindItem(item) ? item : 0;
}

void CDlgRedefineItem::PointerOverPlanPage(WPARAM keys, POINT client) {
    if (client.x == lastPointer_.x && client.y == lastPointer_.y) return;
    lastPointer_ = client;
    // A move without the button held ends any press (its release may have gone elsewhere).
    if (!(keys & MK_LBUTTON)) planEditor_.Release();

    const bool mine = planEditor_.SlotsEditable();
    const catalogue::ItemLines slots = planEditor_.Slots();
    for (int row = 0; row < kBlockRows; ++row) {
        for (int position = 0; position < kSlotsPerRow; ++position) {
            CUIControl* slot = ControlById(SlotLabelId(row, position));
            CUIControl* remove = ControlById(SlotRemoveButtonId(row, position));
            if (!slot || !remove) continue;
            const RECT at = slot->GetPos();
            remove->SetVisible(::PtInRect(&at, client) && mine &&
                               slots[static_cast<size_t>(row)][static_cast<size_t>(position)] != 0);
        }
    }

    if (keys == MK_LBUTTON && planEditor_.PressedItem() != 0 &&
        (std::abs(client.x - pressPoint_.x) > kDragThreshold || std::abs(client.y - pressPoint_.y) > kDragThreshold)) {
        ::SendMessageW(Handle(), WM_THUMB_DRAG, static_cast<WPARAM>(planEditor_.PressedItem()),
                       MAKELPARAM(static_cast<WORD>(pressPoint_.x), static_cast<WORD>(pressPoint_.y)));
        return;
    }

    const int32_t item = ItemPictureAt(client);
    if (!item) {
        HideItemTip();
        return;
    }
    const RECT at = VisibleControlAt(client)->GetPos();
    POINT corner{at.left, at.bottom};
    ::ClientToScreen(Handle(), &corner);
    ::SendMessageW(Handle(), WM_THUMB_HOVER, static_cast<WPARAM>(item),
                   MAKELPARAM(static_cast<WORD>(corner.x), static_cast<WORD>(corner.y)));
}

void CDlgRedefineItem::PressOnPlanPage(POINT client) {
    pressPoint_ = client;
    CUIControl* control = VisibleControlAt(client);
    const int id = control ? control->GetID() : 0;
    // A press on the page takes the keyboard from a search field, as a click beside
    // a text field does anywhere: Ctrl+C, Ctrl+V and Ctrl+Z then mean the plan again.
    // The field's own frame and clear mark are part of the field and leave it the
    // keyboard. A keyboard that went nowhere (its window was hidden) comes back here.
    const HWND focus = ::GetFocus();
    if (!focus || (IsSearchField(focus) && !IsSearchFieldPart(id))) ::SetFocus(Handle());
    // Every press replaces the last one, so a drag always carries what was pressed.
    if (IsSlotLabel(id))
        planEditor_.PressSlot(SlotOf(id));
    else if (IsItemDetailLabel(id))
        planEditor_.PressPicture(static_cast<int32_t>(control->GetUserData()));
    else
        planEditor_.PressElsewhere();
}

void CDlgRedefineItem::DoubleClickOnPlanPage(POINT client) {
    CUIControl* control = VisibleControlAt(client);
    if (!control) return;
    const int id = control->GetID();
    if (id >= kFirstPlanTab && id <= kLastPlanTab && planEditor_.TabsEditable()) {
        RenamePlan(id);
    } else if (id == kSelectedItemPicture) {
        ::PostMessageW(Handle(), WM_THUMB_ACTION, control->GetUserData(), 0);
    }
}

void CDlgRedefineItem::StartItemDrag(WPARAM itemId, LPARAM pressPoint) {
    CDlgItemDrag* ghost = DragGhost();
    if (!ghost || !ghost->Handle()) return;
    const bool started = pressPoint == kFromItemGrid ? planEditor_.BeginItemDrag(static_cast<int32_t>(itemId))
                                                     : planEditor_.BeginPressDrag();
    if (!started) {
        ReportRefusedWrite();
        return;
    }
    ShowPlanEditor();
    ghost->SetDragItem(static_cast<int>(planEditor_.DraggedItem()));
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ::SetWindowPos(ghost->Handle(), nullptr, cursor.x - kGhostHalf, cursor.y - kGhostHalf, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::ShowWindow(ghost->Handle(), SW_SHOWNOACTIVATE);
    // The button as of the move being handled, not as of now: when the program runs
    // behind the pointer the release is still queued, and it must reach the ghost.
    if (::GetKeyState(VK_LBUTTON) & 0x8000) {
        ::SendMessageW(ghost->Handle(), WM_LBUTTONDOWN, 0, MAKELPARAM(kGhostPress.x, kGhostPress.y));
    } else {
        // Released already: the item goes where the pointer is now, the ghost's centre.
        ::SendMessageW(ghost->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(kGhostHalf, kGhostHalf));
    }
}

void CDlgRedefineItem::CancelItemDrag() {
    if (CDlgItemDrag* ghost = DragGhost()) ghost->Cancel();
    if (planEditor_.CancelDrag()) ShowPlanEditor();
}

void CDlgRedefineItem::DropItem(WPARAM, LPARAM screenPoint) {
    POINT at{GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)};
    ::ScreenToClient(Handle(), &at);
    CUIControl* target = VisibleControlAt(at);
    std::optional<SlotRef> slot;
    if (target && IsSlotLabel(target->GetID())) slot = SlotOf(target->GetID());
    planEditor_.Drop(slot);
    ShowPlanEditor();
    ReportRefusedWrite();
}

}  // namespace mainwindow
