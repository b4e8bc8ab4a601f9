// The champions of the catalogue with their builds, keyed by lower-cased key.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/build_plan.h"
#include "catalogue/picture.h"

namespace catalogue {

inline constexpr size_t kMaxUserPlans = 4;

struct ChampionInfo {
    // Shown under the champion's picture.
    std::wstring Name;
    // Exactly as the data gives it: the game's folder name, the plan-file section
    // and the value the host client reports for champion select.
    std::wstring Key;
    // Category codes "0"-"9", "a", "b"; the champion is in every category listed.
    std::wstring Type;
    // Data Dragon's numeric champion id (Annie = 1): what today's game client names
    // a pick by and what an item set's associatedChampions lists. 0 when unknown.
    int32_t numericId = 0;
    // What the search field matches: Name, Key and the data set's search terms,
    // folded (see search_text.h).
    std::wstring searchText;
    // 1 when the user has at least one saved plan for this champion.
    int32_t hasPlans = 0;
    BuildPlan defaultBuild;
    std::vector<BuildPlan> recommendedBuilds;
    // At most kMaxUserPlans, filled by the plan store.
    std::vector<BuildPlan> userPlans;
    Picture picture;
};

// Ordered by the lower-cased key, compared unit by unit (ordinal).
using ChampionTable = std::map<std::wstring, std::unique_ptr<ChampionInfo>>;

}  // namespace catalogue
