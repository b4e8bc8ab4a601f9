#include "mainwindow/unsaved_plans.h"

namespace mainwindow {

bool HasModifiedPlan(const catalogue::ChampionInfo& champion) {
    for (const catalogue::BuildPlan& plan : champion.userPlans) {
        if (plan.modified) return true;
    }
    return false;
}

bool SaveModifiedPlans(catalogue::ChampionInfo& champion, const plans::PlanStore& store) {
    bool allWritten = true;
    for (size_t position = 0; position < champion.userPlans.size(); ++position) {
        catalogue::BuildPlan& plan = champion.userPlans[position];
        if (!plan.modified) continue;
        catalogue::BuildPlan committed = plan;
        committed.Commit();
        committed.modified = 0;
        if (store.SavePlan(committed, champion.Key, static_cast<int>(position)) == plans::PlanWriteStatus::Written) {
            plan = committed;
        } else {
            allWritten = false;
        }
    }
    return allWritten;
}

bool ConfirmUnsavedPlans(catalogue::ChampionInfo* champion, platform::IMessageBox& messageBox,
                         const plans::PlanStore& store) {
    if (!champion || !HasModifiedPlan(*champion)) return true;
    const int answer = messageBox.Show(kUnsavedPlansText, kUnsavedPlansCaption, kUnsavedPlansStyle);
    if (answer == IDCANCEL) return false;
    if (answer != IDYES) return true;
    if (SaveModifiedPlans(*champion, store)) return true;
    messageBox.Show(kPlansNotSavedText, kUnsavedPlansCaption, kPlansNotSavedStyle);
    return false;
}

}  // namespace mainwindow
