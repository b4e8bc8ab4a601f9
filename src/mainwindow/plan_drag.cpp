// Dragging items into and between the plan slots with the drag ghost, and
// renaming a plan with the rename dialog.
#include <windowsx.h>

#include "dialogs/dlg_item_drag.h"
#include "dialogs/dlg_rename.h"
#include "dialogs/plan_name_refusal.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/plan_slot_rules.h"
#include "mainwindow/plan_write_notices.h"
#include "plans/plan_store.h"

namespace mainwindow {
namespace {

// The ghost is centred on the cursor.
constexpr int kGhostHalf = CDlgItemDrag::kSize / 2;
// Where the press lands on the ghost so that its picture takes the capture.
constexpr POINT kGhostPress{30, 30};
constexpr LPARAM kFromItemGrid = -1;

}  // namespace

void CDlgRedefineItem::StartItemDrag(WPARAM itemId, LPARAM pressPoint) {
    if (itemId == 0 || itemId == static_cast<WPARAM>(EMPTY_SLOT)) return;
    if (!EnsureMyPlans()) return;
    CDlgItemDrag* ghost = dragGhost_.get();
    if (!ghost || !ghost->Handle()) return;
    ghost->SetDragItem(static_cast<int>(itemId));
    if (pressPoint != kFromItemGrid) {
        CUIControl* pressed = ControlAt(POINT{GET_X_LPARAM(pressPoint), GET_Y_LPARAM(pressPoint)});
        const bool fromSlot = pressed && pressed->IsVisible() && IsSlotLabel(pressed->GetID());
        ghost->fromSlot = fromSlot ? 1 : 0;
        if (fromSlot) ghost->sourceSlot = pressed->GetID();
    }
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ::SetWindowPos(ghost->Handle(), nullptr, cursor.x - kGhostHalf, cursor.y - kGhostHalf, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::ShowWindow(ghost->Handle(), SW_SHOWNOACTIVATE);
    // The button as of the move being handled, not as of now: when the program runs
    // behind the pointer the release is still queued, and it must reach the ghost.
    if (::GetKeyState(VK_LBUTTON) & 0x8000)
        ::SendMessageW(ghost->Handle(), WM_LBUTTONDOWN, 0, MAKELPARAM(kGhostPress.x, kGhostPress.y));
}

void CDlgRedefineItem::DropItem(WPARAM itemId, LPARAM screenPoint) {
    POINT at{GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)};
    ::ScreenToClient(Handle(), &at);
    CUIControl* target = ControlAt(at);
    // Anywhere but a slot: the item is not placed (one lifted from a slot stays out).
    if (!target || !target->IsVisible() || !IsSlotLabel(target->GetID())) return;
    if (!EnsureMyPlans()) return;
    CDlgItemDrag* ghost = dragGhost_.get();
    if (ghost && ghost->fromSlot) {
        // The slot it came from takes what the target held: a swap, or a move onto an empty slot.
        SetSlotItem(ControlById(ghost->sourceSlot), static_cast<int32_t>(target->GetUserData()));
    }
    SetSlotItem(target, static_cast<int32_t>(itemId));
    PlanEdited();
}

void CDlgRedefineItem::RenamePlan(int tabId) {
    catalogue::ChampionInfo* champion = currentChampion_;
    CUIControl* tab = ControlById(tabId);
    if (!champion || !tab) return;
    const std::wstring shown = tab->GetText().GetData();
    const RECT at = tab->GetPos();
    POINT origin{0, 0};
    ::ClientToScreen(Handle(), &origin);

    CDlgReName dialog;
    dialog.SetText(shown);
    dialog.SetPosition(POINT{at.left + origin.x, at.top + origin.y});
    // Names the plan file cannot hold exactly are refused in the dialog, with the reason.
    dialog.SetNameCheck(&PlanNameRefusal);
    if (dialog.RunModal(::GetActiveWindow()) == IDOK) {
        const std::wstring name = dialog.Text();
        const int i = myPlanTab_ - kFirstPlanTab;
        if (name != shown && !name.empty() && i >= 0 && static_cast<size_t>(i) < champion->userPlans.size()) {
            catalogue::BuildPlan& plan = champion->userPlans[static_cast<size_t>(i)];
            const std::wstring previous = plan.name;
            plan.name = name;
            const plans::PlanWriteStatus status = plans::PlanStore(HostDirectory()).SavePlan(plan, champion->Key, i);
            if (status != plans::PlanWriteStatus::Written) {
                plan.name = previous;
                Messages().Show(PlanNotRenamedText(status), kPlanNoticeCaption, kPlanNoticeStyle);
            }
        }
    }
    RefreshPlanState();
}

}  // namespace mainwindow
