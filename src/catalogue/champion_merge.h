// Puts parsed champions and fixes into a table. The key folding and the saved-plan
// check are passed in, so that this stays free of platform calls.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "catalogue/champion_parser.h"

namespace catalogue {

// Turns a champion key into the table's key (lower case).
using KeyFolder = std::function<std::wstring(const std::wstring& key)>;
// Whether the user has a saved plan for the champion with this key.
using SavedPlanCheck = std::function<bool(const std::wstring& key)>;

// Adds the champions in order; the first record stored under a folded key stays.
void AddChampions(ChampionTable& table, ChampionList champions, const KeyFolder& fold,
                  const SavedPlanCheck& hasSavedPlan);

// Applies the fixes in order: a fix adds its champion when the folded key is new and
// replaces the stored record when it asks to, so a later replacing fix wins.
void ApplyFixes(ChampionTable& table, std::vector<BuildFix> fixes, const KeyFolder& fold,
                const SavedPlanCheck& hasSavedPlan);

}  // namespace catalogue
