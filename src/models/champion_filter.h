// Which champions the champion page lists: the twelve type check boxes (an AND of
// the checked type codes, the first box standing for "all") and the two tabs (all
// champions, or only those with plans of the user's own).
#pragma once
#include <array>
#include <map>
#include <string>

#include "catalogue/champion_table.h"

namespace models {

inline constexpr int kTypeFilterCount = 12;

// Check state of the type check boxes, index = id - first filter id.
using TypeFilterChecks = std::array<bool, kTypeFilterCount>;

// The champions that pass the filters, keyed by Key exactly as written (case and
// all, compared unit by unit): the only place champions are looked up by key.
using FilteredChampions = std::map<std::wstring, catalogue::ChampionInfo*>;

// The type code a check box stands for: "0" to "9", then "a" and "b".
wchar_t TypeCodeOfFilter(int filterIndex);

// The check boxes after a click on box filterIndex (0 is "all"), which has already
// toggled itself.
// A click on "all" leaves "all" alone checked; any other click leaves "all"
// checked exactly when no other box is.
TypeFilterChecks AfterTypeFilterClick(TypeFilterChecks checks, int filterIndex);

// The codes of the checked boxes, in box order.
std::wstring CheckedTypeCodes(const TypeFilterChecks& checks);

// Every champion of the table whose Type contains each of the codes and, unless
// everyone is true, whose has-plans flag is 1.
FilteredChampions FilterChampionTable(const catalogue::ChampionTable& table, const std::wstring& codes, bool everyone);

// The champion whose Key equals key exactly; null when none does.
catalogue::ChampionInfo* FindFilteredChampion(const FilteredChampions& champions, const std::wstring& key);

}  // namespace models
