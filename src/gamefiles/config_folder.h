// Where today's game keeps its settings and reads item sets from: the config
// folder. Its place depends on the install:
// - the common install, where the game client's LeagueClient.exe sits beside the
//   Game folder at the game path: <game path>Config\;
// - the game alone in <game path>Game\ with its own Config (some regional installs):
//   <game path>Game\Config\.
// Decided by what is on disk; this program creates folders inside the config folder,
// never the config folder itself, so an old game or a folder that is no game gets
// none. No Windows headers here: the disk is asked through IGameFolderProbe.
#pragma once
#include <optional>
#include <string>

namespace gamefiles {

class IGameFolderProbe {
public:
    virtual ~IGameFolderProbe() = default;
    virtual bool IsFolder(const std::wstring& path) const = 0;
    virtual bool IsFile(const std::wstring& path) const = 0;
};

// gamePath ends with a backslash. The config folder with a trailing backslash, or
// nullopt when neither layout's config folder is there.
std::optional<std::wstring> FindConfigFolder(const std::wstring& gamePath, const IGameFolderProbe& probe);

}  // namespace gamefiles
