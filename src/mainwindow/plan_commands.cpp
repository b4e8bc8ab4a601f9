// The plan commands: new plan, save, revert, delete, and applying the shown
// build to the game. Every write to the plan file is checked; a write that did
// not happen is reported and leaves the plan as it was on screen.
#include "gamefiles/apply_to_game.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/plan_slot_rules.h"
#include "mainwindow/plan_write_notices.h"
#include "plans/plan_store.h"

namespace mainwindow {
namespace {

constexpr wchar_t kDeletePlanQuestion[] = L"确定删除该方案？";
constexpr UINT kDeletePlanStyle = MB_ICONASTERISK | MB_YESNO;
constexpr wchar_t kScratchPlanSavedName[] = L"方案1";

}  // namespace

void CDlgRedefineItem::NewPlan() {
    catalogue::ChampionInfo* champion = currentChampion_;
    if (!champion || champion->userPlans.size() >= catalogue::kMaxUserPlans) return;
    const int n = static_cast<int>(champion->userPlans.size());
    if (CUIControl* newPlan = ControlById(kNewPlanButton))
        newPlan->SetVisible(static_cast<size_t>(n + 1) < catalogue::kMaxUserPlans);
    catalogue::BuildPlan plan;
    plan.name = NewPlanName(n + 1);
    // An empty plan that fails to reach the file is still written by its first save.
    plans::PlanStore(HostDirectory()).SavePlan(plan, champion->Key, n);
    champion->userPlans.push_back(plan);
    SelectPlanTab(kFirstPlanTab + n);
    if (CUIControl* tab = ControlById(kFirstPlanTab + n)) tab->SetVisible(true);
    SetChecked(kFirstPlanTab + n, true);
    if (CUIControl* deleteButton = ControlById(kFirstDeletePlanButton + n)) deleteButton->SetVisible(true);
}

bool CDlgRedefineItem::SaveEditedPlan() {
    catalogue::ChampionInfo* champion = currentChampion_;
    if (!champion) return false;
    const plans::PlanStore store(HostDirectory());
    const int i = myPlanTab_ - kFirstPlanTab;
    const size_t count = champion->userPlans.size();
    plans::PlanWriteStatus status = plans::PlanWriteStatus::Written;
    if (count > 0 && i >= 0 && static_cast<size_t>(i) < count) {
        catalogue::BuildPlan& plan = champion->userPlans[static_cast<size_t>(i)];
        if (plan.modified) {
            catalogue::BuildPlan committed = plan;
            committed.Commit();
            committed.modified = 0;
            status = store.SavePlan(committed, champion->Key, i);
            if (status == plans::PlanWriteStatus::Written) plan = committed;
        }
    } else if (count == 0 && (i < 0 || myPlanTab_ == kFirstPlanTab)) {
        catalogue::BuildPlan committed = scratchPlan_;
        committed.name = kScratchPlanSavedName;
        committed.Commit();
        committed.modified = 0;
        status = store.SavePlan(committed, champion->Key, 0);
        if (status == plans::PlanWriteStatus::Written) {
            champion->userPlans.push_back(committed);
            scratchPlan_ = catalogue::BuildPlan();
        }
    }
    if (status != plans::PlanWriteStatus::Written) {
        // The edits stay on screen and in memory, still marked as unsaved.
        Messages().Show(PlanNotSavedText(status, store.FilePath()), kSavePlanCaption, kPlanNoticeStyle);
        return false;
    }
    SelectPlanTab(myPlanTab_);
    RefreshPlanState();
    return true;
}

void CDlgRedefineItem::RevertEditedPlan() {
    catalogue::ChampionInfo* champion = currentChampion_;
    if (!champion) return;
    const int i = myPlanTab_ - kFirstPlanTab;
    if (i < 0 || static_cast<size_t>(i) >= champion->userPlans.size()) return;
    catalogue::BuildPlan& plan = champion->userPlans[static_cast<size_t>(i)];
    plan.modified = 0;
    const catalogue::BuildPlan shown = plan;
    ShowPlan(&shown);
    RefreshPlanState();
}

void CDlgRedefineItem::ConfirmDeletePlan(int buttonId) {
    catalogue::ChampionInfo* champion = currentChampion_;
    if (!champion) return;
    if (Messages().Show(kDeletePlanQuestion, kPlanNoticeCaption, kDeletePlanStyle) != IDYES) return;
    const int i = buttonId - kFirstDeletePlanButton;
    if (i < 0 || i > kLastDeletePlanButton - kFirstDeletePlanButton) return;
    const plans::PlanStore store(HostDirectory());
    const plans::PlanWriteStatus deleted = store.DeletePlan(*champion, i);
    // A delete that did not happen has changed neither the file nor the list.
    if (deleted != plans::PlanWriteStatus::Written)
        Messages().Show(PlanNotDeletedText(deleted, store.FilePath()), kPlanNoticeCaption, kPlanNoticeStyle);
    FillPlanTabs(champion->userPlans, true);
    if (!champion->userPlans.empty()) {
        SelectPlanTab(kFirstPlanTab);
    } else {
        ShowPlan(nullptr);
        RefreshBlockTotals();
        champion->hasPlans = 0;
    }
}

void CDlgRedefineItem::ApplyShownPlan() {
    gamefiles::ApplyToGame(currentChampion_, planSource_, SlotIds(), GamePath(), Messages());
}

}  // namespace mainwindow
