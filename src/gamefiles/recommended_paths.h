// Where a champion's item-set files live in the game installation: the files older
// game builds read under Game\DATA\Characters, and the one today's game reads from
// the config folder (config_folder.h). No Windows headers here.
#pragma once
#include <array>
#include <optional>
#include <string>

namespace gamefiles {

struct RecommendedPaths {
    std::wstring charactersFolder;   // game path + "Game\DATA\Characters"
    std::wstring championFolder;     // characters folder + "\" + key
    std::wstring recommendedFolder;  // champion folder + "\Recommended"
    std::wstring itemSetFile;        // recommended folder + "\" + key + ".json"
    std::wstring copyFile;           // recommended folder + "\Kelvo" + key + ".json"
    // What restoring the game's default deletes, in this order: key.json, keySR.json,
    // Kelvokey.json, OBkey.json, aa.json.
    std::array<std::wstring, 5> restoreFiles;
};

// gamePath ends with a backslash. Nothing is built for an empty game path (the names
// would point into the current folder) or for a key that CheckChampionKey refuses.
std::optional<RecommendedPaths> BuildRecommendedPaths(const std::wstring& gamePath, const std::wstring& key);

// This program's own file among the champion's sets: a prefix of its own, so it
// never takes a name the game rewrites (<key>SR.json and the like) or that other
// tools and the client use (RIOT_ItemSet_*), and restore removes nothing else.
inline constexpr wchar_t kCurrentItemSetPrefix[] = L"RecItem_";

struct CurrentItemSetPaths {
    std::wstring championsFolder;    // config folder + "Champions"
    std::wstring championFolder;     // champions folder + "\" + key
    std::wstring recommendedFolder;  // champion folder + "\Recommended"
    std::wstring itemSetFile;        // recommended folder + "\RecItem_" + key + ".json"
};

// configFolder ends with a backslash (FindConfigFolder). Nothing is built for an
// empty config folder or a key that CheckChampionKey refuses.
std::optional<CurrentItemSetPaths> BuildCurrentItemSetPaths(const std::wstring& configFolder, const std::wstring& key);

}  // namespace gamefiles
