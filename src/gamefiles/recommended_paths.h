// Where a champion's item-set files live in the game installation.
// No Windows headers here.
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

}  // namespace gamefiles
