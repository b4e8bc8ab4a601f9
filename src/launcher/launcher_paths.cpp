/*
 * Makes the host directory below the user's roaming application data and returns its path, or an
 * empty string when a step fails.
 */
#include "launcher/launcher_paths.h"

#include <windows.h>
// clang-format off
#include <shlobj.h>
// clang-format on

namespace launcher {
namespace {

bool EnsureFolder(const std::wstring& folder) {
    return ::CreateDirectoryW(folder.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace

std::wstring PrepareHostDirectory() {
    PWSTR roaming = nullptr;
    std::wstring folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &roaming))) folder = roaming;
    ::CoTaskMemFree(roaming);
    if (folder.empty()) return {};
    if (folder.back() != L'\\') folder.push_back(L'\\');
    folder += L"RecItem\\";
    // CreateDirectoryW makes only the last folder of a path, so the outer one has to come first.
    if (!EnsureFolder(folder) || !EnsureFolder(folder + L"Config")) return {};
    return folder;
}

}  // namespace launcher
