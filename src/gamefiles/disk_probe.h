// The config-folder rule asked of the real disk.
#pragma once
#include <optional>
#include <string>

#include "gamefiles/config_folder.h"
#include "gamefiles/recommended_paths.h"

namespace gamefiles {

class DiskFolderProbe : public IGameFolderProbe {
public:
    bool IsFolder(const std::wstring& path) const override;
    bool IsFile(const std::wstring& path) const override;
};

// Where this program's current-format file for the champion goes in the game at
// gamePath; nullopt when the game has no config folder or the key is refused.
std::optional<CurrentItemSetPaths> FindCurrentItemSetPaths(const std::wstring& gamePath, const std::wstring& key);

}  // namespace gamefiles
