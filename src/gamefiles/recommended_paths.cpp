/*
 * Derives the folder and file names of both item-set formats by joining strings, without touching
 * the disk. Each folder extends the one before it, so a caller can create them in member order.
 */
#include "gamefiles/recommended_paths.h"

#include "gamefiles/champion_key.h"

namespace gamefiles {

std::optional<RecommendedPaths> BuildRecommendedPaths(const std::wstring& gamePath, const std::wstring& key) {
    // The key becomes both a folder name and part of file names, so it is checked before anything
    // is joined.
    if (gamePath.empty() || !IsSafeChampionKey(key)) return std::nullopt;
    RecommendedPaths paths;
    paths.charactersFolder = gamePath + L"Game\\DATA\\Characters";
    paths.championFolder = paths.charactersFolder + L"\\" + key;
    paths.recommendedFolder = paths.championFolder + L"\\Recommended";
    const std::wstring in = paths.recommendedFolder + L"\\";
    paths.itemSetFile = in + key + L".json";
    paths.copyFile = in + L"Kelvo" + key + L".json";
    paths.restoreFiles = {paths.itemSetFile, in + key + L"SR.json", paths.copyFile, in + L"OB" + key + L".json",
                          in + L"aa.json"};
    return paths;
}

std::optional<CurrentItemSetPaths> BuildCurrentItemSetPaths(const std::wstring& configFolder, const std::wstring& key) {
    if (configFolder.empty() || !IsSafeChampionKey(key)) return std::nullopt;
    CurrentItemSetPaths paths;
    paths.championsFolder = configFolder + L"Champions";
    paths.championFolder = paths.championsFolder + L"\\" + key;
    paths.recommendedFolder = paths.championFolder + L"\\Recommended";
    paths.itemSetFile = paths.recommendedFolder + L"\\" + kCurrentItemSetPrefix + key + L".json";
    return paths;
}

}  // namespace gamefiles
