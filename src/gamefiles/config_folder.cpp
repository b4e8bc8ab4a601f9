/*
 * Probes the two known layouts in a fixed order and returns the first config folder found.
 */
#include "gamefiles/config_folder.h"

namespace gamefiles {

std::optional<std::wstring> FindConfigFolder(const std::wstring& gamePath, const IGameFolderProbe& probe) {
    if (gamePath.empty()) return std::nullopt;
    const bool clientBesideGame = probe.IsFile(gamePath + L"LeagueClient.exe") && probe.IsFolder(gamePath + L"Game");
    if (clientBesideGame && probe.IsFolder(gamePath + L"Config")) return gamePath + L"Config\\";
    // Also tried when the client is beside the game but its own Config folder is missing.
    if (probe.IsFolder(gamePath + L"Game\\Config")) return gamePath + L"Game\\Config\\";
    return std::nullopt;
}

}  // namespace gamefiles
