// The plan editor on the right of the plan page: plan sources, plan tabs, the
// thirty slots and the plan operations. Switching to the user's own plans from
// the hint line is here; the editor itself is not built yet, and until it is
// these operations leave the page as it is.
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"

namespace mainwindow {

void CDlgRedefineItem::LinkToMyPlans() {
    SelectPlanSource(kMyPlansSource);
    CUIControl* firstTab = ControlById(kFirstPlanTab);
    if (!firstTab || !firstTab->IsVisible()) return;
    SelectPlanTab(kFirstPlanTab);
    SetChecked(kFirstPlanTab, true);
}

bool CDlgRedefineItem::SelectPlanSource(int) {
    return currentChampion_ != nullptr;
}
void CDlgRedefineItem::SelectPlanTab(int) {}
void CDlgRedefineItem::RefreshPlanState() {}
void CDlgRedefineItem::ConfirmDeletePlan(int) {}
void CDlgRedefineItem::ClearSlot(int) {}
void CDlgRedefineItem::NewPlan() {}
bool CDlgRedefineItem::SaveEditedPlan() {
    return false;
}
void CDlgRedefineItem::RevertEditedPlan() {}
void CDlgRedefineItem::ApplyShownPlan() {}
void CDlgRedefineItem::StartItemDrag(WPARAM, LPARAM) {}
void CDlgRedefineItem::DropItem(WPARAM, LPARAM) {}
void CDlgRedefineItem::AddItemToPlan(int, int) {}
void CDlgRedefineItem::PointerOverPlanPage(WPARAM, POINT) {}
void CDlgRedefineItem::PressOnPlanPage(POINT) {}
void CDlgRedefineItem::DoubleClickOnPlanPage(POINT) {}

}  // namespace mainwindow
