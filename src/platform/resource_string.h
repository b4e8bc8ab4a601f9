#pragma once
#include <windows.h>

#include <string>

namespace platform {
// A string resource of the given module: at most 255 characters, empty when missing.
std::wstring LoadResourceStringFrom(HMODULE module, UINT id);
}  // namespace platform
