#include "mainwindow/plan_editor_links.h"

#include "gamefiles/apply_to_game.h"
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

void NoticeGameFiles::Apply(const catalogue::ChampionInfo& champion, const catalogue::ItemLines& lines) {
    gamefiles::ApplyToGame(&champion, gamefiles::kViewUserPlans, lines, gamePath_(), messages_());
}

void NoticeGameFiles::Restore(const catalogue::ChampionInfo& champion) {
    gamefiles::ApplyToGame(&champion, gamefiles::kViewDefaultBuild, catalogue::ItemLines{}, gamePath_(), messages_());
}

}  // namespace mainwindow
