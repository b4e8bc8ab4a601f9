// Loading the champion and item tables from CommRes.dll and the host directory.
#pragma once
#include <windows.h>

#include <string>

#include "catalogue/champion_table.h"
#include "catalogue/item_table.h"

namespace catalogue {

inline constexpr int kChampionDataResource = 101;
inline constexpr int kItemDataResource = 102;

// Adds the champions of the data set to the table (nothing is cleared): resource
// `resourceId` of type "XML" in the module, or the host directory's "hero.xml" in
// its place, then the host directory's build fixes. False when the resource is
// missing; then nothing else happens. `hostDirectory` ends with a backslash; when
// it is empty no host file is read.
bool LoadChampionTable(ChampionTable& table, int resourceId, HMODULE module, const std::wstring& hostDirectory);

// Adds or replaces champions from "RecItemFix.xml" in the host directory.
void ApplyBuildFixes(ChampionTable& table, const std::wstring& hostDirectory);

// Adds the items of resource `resourceId` of type "XML" in the module. False when
// the resource is missing; true otherwise, even when its text does not parse.
bool LoadItemTable(ItemTable& table, int resourceId, HMODULE module);

}  // namespace catalogue
