#pragma once
#include <windows.h>

#include <string>

namespace app {
// Creates the main window, runs the message loop until the quit message and returns
// its value (0 when the window cannot be created). Clears the record's own-window
// slot afterwards so the host client and later copies see that no window exists.
int RunMainWindow(HINSTANCE instance, const std::wstring& commandLine);
}  // namespace app
