/*
 * Turns the check boxes into a string of type codes and picks the champions that carry every code,
 * keyed for later lookup.
 */
#include "models/champion_filter.h"

namespace models {

wchar_t TypeCodeOfFilter(int filterIndex) {
    // Index 9 gives '9', 10 gives 'a' and 11 gives 'b'.
    if (filterIndex < 10) return static_cast<wchar_t>(L'0' + filterIndex);
    return static_cast<wchar_t>(L'a' + (filterIndex - 10));
}

TypeFilterChecks AfterTypeFilterClick(TypeFilterChecks checks, int filterIndex) {
    if (filterIndex == 0) {
        checks.fill(false);
        checks[0] = true;
        return checks;
    }
    bool anyOther = false;
    for (int i = 1; i < kTypeFilterCount; ++i) anyOther = anyOther || checks[i];
    // Unchecking the last other box brings "all" back, so some box is always left checked.
    checks[0] = !anyOther;
    return checks;
}

std::wstring CheckedTypeCodes(const TypeFilterChecks& checks) {
    std::wstring codes;
    for (int i = 0; i < kTypeFilterCount; ++i) {
        if (checks[i]) codes += TypeCodeOfFilter(i);
    }
    return codes;
}

FilteredChampions FilterChampionTable(const catalogue::ChampionTable& table, const std::wstring& codes, bool everyone) {
    FilteredChampions filtered;
    for (const auto& entry : table) {
        catalogue::ChampionInfo* champion = entry.second.get();
        if (!champion) continue;
        bool passes = everyone || champion->hasPlans == 1;
        // An empty codes string rules nobody out.
        for (wchar_t code : codes) passes = passes && champion->Type.find(code) != std::wstring::npos;
        // The map borrows the table's pointers and must not outlive its entries. Of two champions
        // with the same Key, the first one met stays.
        if (passes) filtered.emplace(champion->Key, champion);
    }
    return filtered;
}

catalogue::ChampionInfo* FindFilteredChampion(const FilteredChampions& champions, const std::wstring& key) {
    const auto found = champions.find(key);
    return found == champions.end() ? nullptr : found->second;
}

}  // namespace models
