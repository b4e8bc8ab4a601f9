/*
 * Carries out the plan editor's requests on the real plan file and game folder. Each plan
 * operation builds a PlanStore just for that call and hands back its status unchanged, so no store
 * state lasts between calls. Apply and Restore both end in ApplyToGame, which gets the game path
 * and message box asked for at that moment.
 */
#include "mainwindow/plan_editor_links.h"

#include "gamefiles/apply_to_game.h"
#include "models/plan_slot_rules.h"
#include "plans/plan_store.h"

namespace mainwindow {

plans::PlanReadStatus StorePlanStorage::LoadPlans(catalogue::ChampionInfo& champion) {
    return plans::PlanStore(hostDirectory_()).LoadPlans(&champion);
}

plans::PlanWriteStatus StorePlanStorage::SaveAllPlans(catalogue::ChampionInfo& champion) {
    return plans::PlanStore(hostDirectory_()).SaveAllPlans(champion);
}

plans::PlanWriteStatus StorePlanStorage::SavePlan(const catalogue::BuildPlan& plan, const std::wstring& championKey,
                                                  int position) {
    return plans::PlanStore(hostDirectory_()).SavePlan(plan, championKey, position);
}

plans::PlanWriteStatus StorePlanStorage::DeletePlan(catalogue::ChampionInfo& champion, int position) {
    return plans::PlanStore(hostDirectory_()).DeletePlan(champion, position);
}

// Fills one block title per plan line, so title i belongs to row i of the lines passed beside it.
gamefiles::ItemSetNames PlanItemSetNames(const std::wstring& title) {
    gamefiles::ItemSetNames names;
    names.title = title;
    for (int row = 0; row < catalogue::kPlanLines; ++row) names.blockTitles[static_cast<size_t>(row)] = BlockTitle(row);
    return names;
}

void NoticeGameFiles::Apply(const catalogue::ChampionInfo& champion, const catalogue::ItemLines& lines,
                            const std::wstring& title) {
    gamefiles::ApplyToGame(&champion, gamefiles::kViewUserPlans, lines, PlanItemSetNames(title), gamePath_(),
                           messages_());
}

void NoticeGameFiles::Restore(const catalogue::ChampionInfo& champion) {
    // The default-build view selects the restore; the lines are all zero and the names empty
    // because no plan is being written.
    gamefiles::ApplyToGame(&champion, gamefiles::kViewDefaultBuild, catalogue::ItemLines{}, {}, gamePath_(),
                           messages_());
}

}  // namespace mainwindow
