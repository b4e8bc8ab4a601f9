/*
 * Finds the folder that holds the game by building candidate folders and testing each for the
 * game's program file. FindGameFolder works down its sources in order and stops at the first
 * folder that passes, so a later source is asked only when the earlier ones gave nothing.
 * GameFolderFromChoice runs the same test on the folders around a player's choice. File system and
 * machine questions go through the GameSearchEnvironment passed in, and no state is kept between
 * calls.
 */
#include "launcher/game_locator.h"

#include "catalogue/text_conversion.h"

namespace launcher {
namespace {

constexpr wchar_t kGameProgram[] = L"Game\\League of Legends.exe";

// For "C:\Riot Games\League of Legends\" the search starts before the final backslash, finds the
// one after "Riot Games" and gives "C:\Riot Games\". A drive root such as "C:\" has no earlier
// backslash and gives an empty string, which FirstHoldingGame skips.
std::wstring ParentFolder(const std::wstring& folder) {
    // folder ends with a backslash; the parent is what comes before the one before it.
    if (folder.size() < 2) return {};
    const size_t slash = folder.rfind(L'\\', folder.size() - 2);
    return slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash + 1);
}

// The order of the list is the order of preference. The match is returned just as it was passed
// in, so callers put folders in AsFolder form into the list.
std::optional<std::wstring> FirstHoldingGame(const std::vector<std::wstring>& folders,
                                             const GameSearchEnvironment& environment) {
    for (const std::wstring& folder : folders) {
        if (!folder.empty() && HoldsGame(folder, environment)) return folder;
    }
    return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::wstring AsFolder(std::wstring path) {
    for (wchar_t& c : path) {
        if (c == L'/') c = L'\\';
    }
    while (!path.empty() && path.back() == L'\\') path.pop_back();
    if (!path.empty()) path.push_back(L'\\');
    return path;
}

bool HoldsGame(const std::wstring& folder, const GameSearchEnvironment& environment) {
    return !folder.empty() && environment.FileExists(AsFolder(folder) + kGameProgram);
}

// Reads line by line instead of parsing YAML. The first line with the key decides: an empty value
// there ends the search with nothing. A line such as product_install_full_path: "D:/Games/LoL"
// gives D:/Games/LoL, with the slashes left for AsFolder to turn.
std::optional<std::wstring> ProductInstallPath(std::string_view yaml) {
    static constexpr std::string_view kKey = "product_install_full_path:";
    size_t lineStart = 0;
    // A last line without a line end takes the text's size as its end, which puts lineStart one
    // past the size and ends the loop.
    while (lineStart <= yaml.size()) {
        size_t lineEnd = yaml.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = yaml.size();
        const std::string_view line = Trimmed(yaml.substr(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + 1;
        if (line.substr(0, kKey.size()) != kKey) continue;
        std::string_view value = Trimmed(line.substr(kKey.size()));
        // Two characters at least, so that a lone quote is not taken for both the opening and the
        // closing one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        if (value.empty()) return std::nullopt;
        return catalogue::Utf8ToWide(value);
    }
    return std::nullopt;
}

std::optional<std::wstring> GameFolderFromChoice(const std::wstring& chosen, const GameSearchEnvironment& environment) {
    const std::wstring folder = AsFolder(chosen);
    if (folder.empty()) return std::nullopt;
    return FirstHoldingGame({folder, ParentFolder(folder), folder + L"League of Legends\\"}, environment);
}

std::optional<std::wstring> FindGameFolder(const std::wstring& savedGamePath,
                                           const GameSearchEnvironment& environment) {
    if (HoldsGame(savedGamePath, environment)) return AsFolder(savedGamePath);

    std::vector<std::wstring> candidates;
    // Both levels are tried for each program: for "C:\LoL\Client\LeagueClient.exe" first
    // "C:\LoL\Client\", then "C:\LoL\".
    for (const std::wstring& program : environment.RunningClientPrograms()) {
        const size_t slash = program.find_last_of(L"\\/");
        if (slash == std::wstring::npos) continue;
        const std::wstring folder = AsFolder(program.substr(0, slash));
        candidates.push_back(folder);
        candidates.push_back(ParentFolder(folder));
    }
    if (auto found = FirstHoldingGame(candidates, environment)) return found;

    if (const std::wstring programData = environment.ProgramDataFolder(); !programData.empty()) {
        std::wstring settingsPath = AsFolder(programData);
        // kProductSettingsPath begins with a backslash, so the one AsFolder added comes off first.
        settingsPath.pop_back();
        settingsPath += kProductSettingsPath;
        if (const auto settings = environment.ReadSmallFile(settingsPath, kMaxProductSettingsBytes)) {
            if (auto install = ProductInstallPath(*settings); install && HoldsGame(*install, environment))
                return AsFolder(*install);
        }
    }

    candidates.clear();
    for (const std::wstring& root : environment.FixedDriveRoots())
        candidates.push_back(AsFolder(root) + kUsualInstallFolder);
    return FirstHoldingGame(candidates, environment);
}

}  // namespace launcher
