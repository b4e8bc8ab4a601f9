// Stand-ins for the platform parts of the table merge, and the checks every champion
// table must pass whatever the data said.
#pragma once
#include <string>

#include "catalogue/champion_table.h"
#include "fuzz_checks.h"

namespace fuzz {

// The program folds keys with the user's locale; ASCII folding keeps the same shape.
inline std::wstring FoldKey(const std::wstring& key) {
    std::wstring folded(key);
    for (wchar_t& c : folded)
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    return folded;
}

inline bool NoSavedPlans(const std::wstring&) {
    return false;
}

inline void CheckChampionTable(const catalogue::ChampionTable& table) {
    for (const auto& [key, champion] : table) {
        FUZZ_CHECK(champion != nullptr);
        FUZZ_CHECK(key == FoldKey(champion->Key));
        FUZZ_CHECK(IsWellFormedUtf16(champion->Key));
        FUZZ_CHECK(IsWellFormedUtf16(champion->Name));
        FUZZ_CHECK(IsWellFormedUtf16(champion->Type));
        FUZZ_CHECK(IsWellFormedUtf16(champion->searchText));
        FUZZ_CHECK(NameFindsItself(champion->Name, champion->searchText));
        FUZZ_CHECK(NameFindsItself(champion->Key, champion->searchText));
        FUZZ_CHECK(champion->userPlans.empty());
        FUZZ_CHECK(champion->hasPlans == 0);
    }
}

}  // namespace fuzz
