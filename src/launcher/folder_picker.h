// Asking the player for the game folder with the system's folder picker.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

#include "launcher/game_locator.h"

namespace launcher {

// The system's folder picker; nothing when the player cancels.
std::optional<std::wstring> PickFolder(HWND owner, const std::wstring& title);

// The picker until the player chooses a folder that holds the game (see
// GameFolderFromChoice) or cancels; a wrong folder is explained before asking again.
std::optional<std::wstring> ChooseGameFolder(HWND owner, HINSTANCE strings, const GameSearchEnvironment& environment);

}  // namespace launcher
