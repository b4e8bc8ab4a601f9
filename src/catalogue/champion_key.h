// Champion keys as the table stores them, and lookups by key.
#pragma once
#include <string>

#include "catalogue/champion_table.h"

namespace catalogue {

// The table's key for a champion key: lower case by the user's locale.
std::wstring LowerCaseKey(const std::wstring& key);

// The champion stored under the lower-cased key, or null.
ChampionInfo* FindChampion(const ChampionTable& table, const std::wstring& key);

}  // namespace catalogue
