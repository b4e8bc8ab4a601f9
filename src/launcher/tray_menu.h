// The notification icon's menu: open RecItem, follow champion select (checked),
// choose the game folder, quit.
#pragma once
#include <windows.h>

namespace launcher {

enum TrayCommand : UINT {
    kCommandNone = 0,
    kCommandOpen = 40001,
    kCommandFollow = 40002,
    kCommandChooseGame = 40003,
    kCommandQuit = 40004,
};

// Shows the menu at the pointer for `owner` and returns the chosen command.
UINT ShowTrayMenu(HWND owner, HINSTANCE strings, bool following);

}  // namespace launcher
