// The game search's questions answered by this machine.
#pragma once
#include "launcher/game_locator.h"

namespace launcher {

// Holds no state: each call asks the system afresh, so an object can be made on the stack for a
// single search.
class WindowsGameSearch : public GameSearchEnvironment {
public:
    bool FileExists(const std::wstring& path) const override;
    std::optional<std::string> ReadSmallFile(const std::wstring& path, size_t limit) const override;
    std::vector<std::wstring> RunningClientPrograms() const override;
    std::wstring ProgramDataFolder() const override;
    std::vector<std::wstring> FixedDriveRoots() const override;
};

}  // namespace launcher
