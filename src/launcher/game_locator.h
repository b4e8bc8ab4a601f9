// Where the game is installed: the rule, over a small seam on the file system and
// the environment so that it runs on fixture trees. No Windows calls here.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace launcher {

// What the rule asks of the machine.
class GameSearchEnvironment {
public:
    virtual ~GameSearchEnvironment() = default;
    // Whether a regular file exists at the path.
    virtual bool FileExists(const std::wstring& path) const = 0;
    // The file's bytes when it exists and holds at most `limit` bytes.
    virtual std::optional<std::string> ReadSmallFile(const std::wstring& path, size_t limit) const = 0;
    // Full paths of the running game client's programs (LeagueClient.exe,
    // LeagueClientUx.exe).
    virtual std::vector<std::wstring> RunningClientPrograms() const = 0;
    // The machine's common application data folder (%ProgramData%), no trailing
    // backslash; empty when unknown.
    virtual std::wstring ProgramDataFolder() const = 0;
    // Roots of the fixed drives, such as "C:\".
    virtual std::vector<std::wstring> FixedDriveRoots() const = 0;
};

// The game client's settings file under the common application data folder.
inline constexpr wchar_t kProductSettingsPath[] =
    L"\\Riot Games\\Metadata\\league_of_legends.live\\league_of_legends.live.product_settings.yaml";
inline constexpr size_t kMaxProductSettingsBytes = 64 * 1024;
// The usual install folder below a drive root.
inline constexpr wchar_t kUsualInstallFolder[] = L"Riot Games\\League of Legends\\";

// The folder with one trailing backslash (backslashes for slashes, repeated
// trailing ones folded).
std::wstring AsFolder(std::wstring path);

// Whether the folder holds the game: "Game\League of Legends.exe" inside it.
bool HoldsGame(const std::wstring& folder, const GameSearchEnvironment& environment);

// product_install_full_path from the settings file's text, quoted or not; nothing
// when absent or empty.
std::optional<std::wstring> ProductInstallPath(std::string_view yaml);

// The game folder a player's choice in the folder picker stands for: the folder
// itself when it holds the game, the one above it when the player went one level
// too deep (into "Game"), or its "League of Legends" folder when the player stopped
// one level short (at "Riot Games"). Nothing when none of them holds the game.
std::optional<std::wstring> GameFolderFromChoice(const std::wstring& chosen, const GameSearchEnvironment& environment);

// The game folder, with one trailing backslash: the saved path when it still holds
// the game; else the folder of a running client program (or the one above it, for
// the layout with the client in its own folder); else the settings file's install
// path; else the usual folder on each fixed drive. Nothing when none holds the game.
std::optional<std::wstring> FindGameFolder(const std::wstring& savedGamePath, const GameSearchEnvironment& environment);

}  // namespace launcher
