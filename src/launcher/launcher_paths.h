// The launcher's folders: its own program folder and the host directory it keeps
// for the tool.
#pragma once
#include <string>

namespace launcher {

// "%APPDATA%\RecItem\" (created, with its "Config" folder), with one trailing
// backslash; empty when the folder cannot be made.
std::wstring PrepareHostDirectory();

}  // namespace launcher
