// The plan commands: sources and tabs, new, save, revert, delete, rename, the
// item adds and removes, and apply. Each is one operation of the plan editor; the
// page is then drawn from it, and a write that did not happen is reported.
#include "dialogs/dlg_rename.h"
#include "dialogs/plan_name_refusal.h"
#include "gamefiles/apply_to_game.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/plan_write_notices.h"
#include "plans/plan_store.h"

namespace mainwindow {
namespace {

constexpr wchar_t kDeletePlanQuestion[] = L"确定删除该方案？";
constexpr UINT kDeletePlanStyle = MB_ICONASTERISK | MB_YESNO;
constexpr wchar_t kNothingToApplyText[] = L"没有可应用的方案。";
constexpr unsigned kSavedString = 347;

}  // namespace

std::wstring CDlgRedefineItem::PlanFilePath() const {
    return plans::PlanStore(HostDirectory()).FilePath();
}

void CDlgRedefineItem::PlanSourceClicked(int sourceId) {
    if (sourceId == kDefaultBuildSource) planEditor_.SelectSource(PlanSource::DefaultBuild);
    if (sourceId == kRecommendedSource) planEditor_.SelectSource(PlanSource::Recommended);
    if (sourceId == kMyPlansSource) planEditor_.SelectSource(PlanSource::MyPlans);
    ShowPlanEditor();
}

void CDlgRedefineItem::PlanTabClicked(int tabId) {
    planEditor_.SelectTab(tabId - kFirstPlanTab);
    ShowPlanEditor();
}

void CDlgRedefineItem::LinkToMyPlans() {
    planEditor_.SelectSource(PlanSource::MyPlans);
    ShowPlanEditor();
}

void CDlgRedefineItem::ReportRefusedWrite() {
    if (const std::optional<plans::PlanWriteStatus> refused = planEditor_.TakeRefusedWrite())
        Messages().Show(PlanNotSavedText(*refused, PlanFilePath()), kSavePlanCaption, kPlanNoticeStyle);
    if (planEditor_.TakeReadOnlyRefusal()) ShowReadOnlyNotice();
}

void CDlgRedefineItem::ShowReadOnlyNotice() {
    const std::optional<ReadOnlyPlans>& readOnly = planEditor_.PlansReadOnly();
    if (!readOnly) return;
    const std::wstring text = readOnly->readFailure ? PlansUnreadableText(*readOnly->readFailure, PlanFilePath())
                                                    : PlansNotRewrittenText(*readOnly->rewriteFailure, PlanFilePath());
    Messages().Show(text, kPlanNoticeCaption, kPlanNoticeStyle);
}

void CDlgRedefineItem::AddItemToPlan(int itemId, int command) {
    planEditor_.AddItem(itemId, AddBlockOfCommand(static_cast<unsigned>(command)));
    ShowPlanEditor();
    ReportRefusedWrite();
}

void CDlgRedefineItem::RemoveSlotItem(int removeButtonId) {
    int row = 0, column = 0;
    if (!InSlotGrid(removeButtonId, row, column)) return;
    planEditor_.RemoveItem(SlotRef{row, column - kSlotRemoveOffset});
    ShowPlanEditor();
    ReportRefusedWrite();
}

void CDlgRedefineItem::NewPlan() {
    const std::optional<plans::PlanWriteStatus> status = planEditor_.NewPlan();
    ShowPlanEditor();
    ReportRefusedWrite();
    if (status && *status != plans::PlanWriteStatus::Written)
        Messages().Show(PlanNotSavedText(*status, PlanFilePath()), kSavePlanCaption, kPlanNoticeStyle);
}

void CDlgRedefineItem::SaveShownPlan() {
    const std::optional<plans::PlanWriteStatus> status = planEditor_.Save();
    ShowPlanEditor();
    if (!status) return;
    // The edits of a plan that could not be written stay on screen, still unsaved.
    if (*status == plans::PlanWriteStatus::Written)
        Messages().Show(ResourceString(kSavedString), kSavePlanCaption, kPlanNoticeStyle);
    else
        Messages().Show(PlanNotSavedText(*status, PlanFilePath()), kSavePlanCaption, kPlanNoticeStyle);
}

void CDlgRedefineItem::RevertShownPlan() {
    planEditor_.Revert();
    ShowPlanEditor();
}

void CDlgRedefineItem::ConfirmDeletePlan(int buttonId) {
    if (!planEditor_.Champion()) return;
    if (planEditor_.PlansReadOnly()) {
        ShowReadOnlyNotice();
        return;
    }
    if (Messages().Show(kDeletePlanQuestion, kPlanNoticeCaption, kDeletePlanStyle) != IDYES) return;
    const DeleteOutcome outcome = planEditor_.DeletePlan(buttonId - kFirstDeletePlanButton);
    ShowPlanEditor();
    // A delete that could not be written leaves the file and the tabs as they were.
    if (outcome.status != plans::PlanWriteStatus::Written)
        Messages().Show(PlanNotDeletedText(outcome.status, PlanFilePath()), kPlanNoticeCaption, kPlanNoticeStyle);
}

void CDlgRedefineItem::RenamePlan(int tabId) {
    CUIControl* tab = ControlById(tabId);
    if (!tab || !planEditor_.SelectTab(tabId - kFirstPlanTab)) return;
    ShowPlanEditor();
    if (planEditor_.PlansReadOnly()) {
        ShowReadOnlyNotice();
        return;
    }
    if (planEditor_.ShownTab() < 0) return;
    const RECT at = tab->GetPos();
    POINT origin{0, 0};
    ::ClientToScreen(Handle(), &origin);

    CDlgReName dialog;
    // The plan's own name: the tab's unsaved mark is no part of it.
    dialog.SetText(planEditor_.ShownPlanName());
    dialog.SetPosition(POINT{at.left + origin.x, at.top + origin.y});
    // Names the plan file cannot hold exactly are refused in the dialog, with the reason.
    dialog.SetNameCheck(&PlanNameRefusal);
    if (dialog.RunModal(::GetActiveWindow()) != IDOK) return;
    const plans::PlanWriteStatus status = planEditor_.Rename(dialog.Text());
    ShowPlanEditor();
    if (status != plans::PlanWriteStatus::Written)
        Messages().Show(PlanNotRenamedText(status, PlanFilePath()), kPlanNoticeCaption, kPlanNoticeStyle);
}

void CDlgRedefineItem::ApplyShownPlan() {
    // Apply and restore tell the player themselves what happened.
    if (planEditor_.Apply() == ApplyOutcome::NothingToApply)
        Messages().Show(kNothingToApplyText, gamefiles::kGameFilesCaption, kPlanNoticeStyle);
}

}  // namespace mainwindow
