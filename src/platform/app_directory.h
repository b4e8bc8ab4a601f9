#pragma once
#include <string>

namespace platform {

// The running program's folder with one trailing backslash.
std::wstring GetAppDirectory();
// The rule on its own: cut after the last backslash; a path without one is kept whole.
std::wstring DirectoryOfPath(const std::wstring& programPath);

}  // namespace platform
