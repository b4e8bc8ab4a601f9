// Where the game is found, over fixture trees.
#include "launcher/game_locator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using launcher::GameSearchEnvironment;

// A machine made of a few files, running programs and drives.
class FixtureTree : public GameSearchEnvironment {
public:
    // Registers the one file that makes a folder count as the game's: D:\LoL gives
    // D:\LoL\Game\League of Legends.exe. The appended part has no leading backslash, so AsFolder
    // has to supply the one in between.
    FixtureTree& Game(const std::wstring& folder) {
        files_[launcher::AsFolder(folder) + L"Game\\League of Legends.exe"] = "";
        return *this;
    }
    // Paths are plain map keys, compared character by character. Unlike on a real disk, other
    // letter case or forward slashes make a different file, so a locator that does not normalise
    // its paths finds nothing here.
    FixtureTree& File(const std::wstring& path, const std::string& bytes) {
        files_[path] = bytes;
        return *this;
    }
    FixtureTree& Running(const std::wstring& program) {
        running_.push_back(program);
        return *this;
    }
    FixtureTree& ProgramData(const std::wstring& folder) {
        programData_ = folder;
        return *this;
    }
    FixtureTree& Drive(const std::wstring& root) {
        drives_.push_back(root);
        return *this;
    }
    // The path is built from the program data folder as it is at this moment. A test that wants
    // another folder must call ProgramData before Settings, or the file stays under the old one.
    FixtureTree& Settings(const std::string& yaml) { return File(programData_ + launcher::kProductSettingsPath, yaml); }

    bool FileExists(const std::wstring& path) const override { return files_.count(path) != 0; }
    // The limit is inclusive: a file of exactly limit bytes is returned, while one byte more gives
    // nullopt, the same answer as for a file that does not exist.
    std::optional<std::string> ReadSmallFile(const std::wstring& path, size_t limit) const override {
        const auto found = files_.find(path);
        if (found == files_.end() || found->second.size() > limit) return std::nullopt;
        return found->second;
    }
    std::vector<std::wstring> RunningClientPrograms() const override { return running_; }
    std::wstring ProgramDataFolder() const override { return programData_; }
    // Roots come back in the order they were added, which the "first drive wins" case relies on.
    std::vector<std::wstring> FixedDriveRoots() const override { return drives_; }

private:
    std::map<std::wstring, std::string> files_;
    std::vector<std::wstring> running_;
    std::wstring programData_ = L"C:\\ProgramData";
    std::vector<std::wstring> drives_;
};

// Holds both the full path and the root above it, so a reader that takes the wrong key ends at
// E:/Games, where no case puts a game. The nested, indented entries must be skipped on the way.
constexpr char kSettings[] =
    "auto_patching_enabled_by_player: false\n"
    "dependencies:\n"
    "    Direct X 9:\n"
    "        hash: \"\"\n"
    "product_install_full_path: \"E:/Games/LoL\"\n"
    "product_install_root: \"E:/Games\"\n";

// The cases fix the order of the sources: saved path, running client, settings file, then the
// drives. A source whose folder lacks the game gives way to the next: D:\Old is not in its tree,
// so the running client's F:\Riot\LoL is taken, although the settings name E:\Games\LoL, which
// holds a game too. Results use backslashes with exactly one at the end, however the saved path
// was written.
TEST(GameLocator, TakesTheFirstPlaceThatHoldsTheGameInOrder) {
    struct Case {
        const char* name;
        std::wstring saved;
        FixtureTree tree;
        std::optional<std::wstring> expected;
    } cases[] = {
        {"saved path still holds the game", L"D:\\LoL",
         FixtureTree().Game(L"D:\\LoL").Game(L"E:\\Games\\LoL").Settings(kSettings), L"D:\\LoL\\"},
        {"saved path with slashes and a trailing backslash", L"D:/LoL\\\\", FixtureTree().Game(L"D:\\LoL"),
         L"D:\\LoL\\"},
        {"saved path gone: the running client's folder", L"D:\\Old",
         FixtureTree()
             .Game(L"F:\\Riot\\LoL")
             .Running(L"F:\\Riot\\LoL\\LeagueClientUx.exe")
             .Settings(kSettings)
             .Game(L"E:\\Games\\LoL"),
         L"F:\\Riot\\LoL\\"},
        {"client in its own folder: the one above it", L"",
         FixtureTree().Game(L"F:\\LoL").Running(L"F:\\LoL\\LeagueClient\\LeagueClient.exe"), L"F:\\LoL\\"},
        {"a running program of another install that has no game is passed over", L"",
         FixtureTree().Running(L"G:\\Broken\\LeagueClient.exe").Game(L"E:\\Games\\LoL").Settings(kSettings),
         L"E:\\Games\\LoL\\"},
        {"the settings file's install path", L"", FixtureTree().Game(L"E:\\Games\\LoL").Settings(kSettings),
         L"E:\\Games\\LoL\\"},
        {"settings naming a folder without the game: the drives", L"",
         FixtureTree().Settings(kSettings).Drive(L"C:\\").Drive(L"D:\\").Game(L"D:\\Riot Games\\League of Legends"),
         L"D:\\Riot Games\\League of Legends\\"},
        {"first drive wins", L"",
         FixtureTree()
             .Drive(L"C:\\")
             .Drive(L"D:\\")
             .Game(L"D:\\Riot Games\\League of Legends")
             .Game(L"C:\\Riot Games\\League of Legends"),
         L"C:\\Riot Games\\League of Legends\\"},
        {"a folder without Game\\League of Legends.exe is no game", L"D:\\LoL",
         FixtureTree().File(L"D:\\LoL\\League of Legends.exe", "").File(L"D:\\LoL\\Game\\other.exe", ""), std::nullopt},
        {"nothing anywhere", L"", FixtureTree().Drive(L"C:\\"), std::nullopt},
        {"no program data folder", L"", FixtureTree().ProgramData(L"").Game(L"E:\\Games\\LoL"), std::nullopt},
        {"an oversized settings file is not read", L"",
         FixtureTree()
             .Game(L"E:\\Games\\LoL")
             .Settings(std::string(kSettings) + std::string(launcher::kMaxProductSettingsBytes, '#')),
         std::nullopt},
    };
    // The oversized case adds kMaxProductSettingsBytes characters to kSettings, so it exceeds the
    // limit by the length of kSettings. The game it names is in the tree, yet nothing is found,
    // which shows that the text is dropped whole rather than cut at the limit.
    for (const Case& c : cases) EXPECT_EQ(launcher::FindGameFolder(c.saved, c.tree), c.expected) << c.name;
}

// The value comes back as written, with its forward slashes, whether it stands in double quotes,
// single quotes or none. A carriage return at the line's end is not part of it, and UTF-8 is
// converted: the six bytes E6 B8 B8 E6 88 8F become the two characters U+6E38 and U+620F. An empty
// value counts as no path, and the root key is no substitute.
TEST(GameLocator, ReadsTheInstallPathFromTheSettingsText) {
    struct Case {
        std::string yaml;
        std::optional<std::wstring> expected;
    } cases[] = {
        {kSettings, L"E:/Games/LoL"},
        {"product_install_full_path: C:/Riot Games/League of Legends\r\n", L"C:/Riot Games/League of Legends"},
        {"  product_install_full_path: 'D:/x'", L"D:/x"},
        {"product_install_full_path: \"D:/\xE6\xB8\xB8\xE6\x88\x8F\"\n", L"D:/\u6e38\u620f"},
        {"product_install_full_path: \"\"\n", std::nullopt},
        {"product_install_root: \"E:/Games\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(launcher::ProductInstallPath(c.yaml), c.expected) << c.yaml;
}

TEST(GameLocator, APlayersChoiceMayBeOneLevelOffTheInstallFolder) {
    FixtureTree tree;
    tree.Game(L"C:\\Riot Games\\League of Legends");
    struct Case {
        const wchar_t* chosen;
        std::optional<std::wstring> expected;
    } cases[] = {
        {L"C:\\Riot Games\\League of Legends", L"C:\\Riot Games\\League of Legends\\"},
        {L"C:\\Riot Games\\League of Legends\\Game", L"C:\\Riot Games\\League of Legends\\"},
        {L"C:\\Riot Games", L"C:\\Riot Games\\League of Legends\\"},
        {L"C:\\", std::nullopt},
        {L"C:\\Riot Games\\League of Legends\\Game\\DATA", std::nullopt},
        {L"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(launcher::GameFolderFromChoice(c.chosen, tree), c.expected) << c.chosen;
}

}  // namespace
