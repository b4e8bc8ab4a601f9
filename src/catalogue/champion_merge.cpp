/*
 * Moves parsed records into the table, folding Key for the map but passing it unfolded to the
 * saved-plan check.
 */
#include "catalogue/champion_merge.h"

namespace catalogue {

void AddChampions(ChampionTable& table, ChampionList champions, const KeyFolder& fold,
                  const SavedPlanCheck& hasSavedPlan) {
    for (std::unique_ptr<ChampionInfo>& champion : champions) {
        std::wstring key = fold(champion->Key);
        if (table.count(key)) continue;
        champion->hasPlans = hasSavedPlan(champion->Key) ? 1 : 0;
        table.emplace(std::move(key), std::move(champion));
    }
}

void ApplyFixes(ChampionTable& table, std::vector<BuildFix> fixes, const KeyFolder& fold,
                const SavedPlanCheck& hasSavedPlan) {
    for (BuildFix& fix : fixes) {
        std::wstring key = fold(fix.champion->Key);
        if (!fix.replaceIfExists && table.count(key)) continue;
        fix.champion->hasPlans = hasSavedPlan(fix.champion->Key) ? 1 : 0;
        // Assignment destroys a record already stored here together with its builds, so pointers
        // taken from FindChampion before this no longer hold.
        table[std::move(key)] = std::move(fix.champion);
    }
}

}  // namespace catalogue
