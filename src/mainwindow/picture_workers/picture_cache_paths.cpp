/*
 * Builds the paths of cached strips and game portraits by joining strings, and makes sure a folder
 * is there. The path functions never look at the disk, so a returned path says nothing about
 * whether the file exists; EnsureFolder does touch it. Callers of the two key-based functions must
 * be ready for an empty optional.
 */
#include "mainwindow/picture_workers/picture_cache_paths.h"

#include <windows.h>

#include "gamefiles/champion_key.h"

namespace mainwindow {

std::wstring ItemCacheFolderPath(const std::wstring& cacheDirectory) {
    // No separator is added here: "C:\App\" gives "C:\App\ItemBlue", but "C:\App" would give
    // "C:\AppItemBlue".
    return cacheDirectory + kItemCacheFolder;
}

std::wstring ChampionCacheFolderPath(const std::wstring& cacheDirectory) {
    return cacheDirectory + kChampionCacheFolder;
}

std::wstring ItemCachePath(const std::wstring& cacheDirectory, int32_t itemId) {
    return ItemCacheFolderPath(cacheDirectory) + L"\\" + std::to_wstring(itemId) + L".png";
}

std::optional<std::wstring> ChampionCachePath(const std::wstring& cacheDirectory, const std::wstring& key) {
    if (!gamefiles::IsSafeChampionKey(key)) return std::nullopt;
    return ChampionCacheFolderPath(cacheDirectory) + L"\\" + key + L".png";
}

std::optional<std::wstring> PortraitPath(const std::wstring& gamePath, const std::wstring& key) {
    if (gamePath.empty() || !gamefiles::IsSafeChampionKey(key)) return std::nullopt;
    return gamePath + L"Air\\assets\\images\\champions\\" + key + L"_Square_0.png";
}

bool EnsureFolder(const std::wstring& folder) {
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    // A plain file of that name makes the result false.
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // Something else may create the folder after the query above, so "already exists" counts as
    // success.
    return ::CreateDirectoryW(folder.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS;
}

std::wstring ChampionCaption(const std::wstring& name) {
    const size_t paren = name.find(L'(');
    if (paren == std::wstring::npos) return std::wstring();
    // A space before the bracket is kept: "Name (Title)" gives "Name ".
    return name.substr(0, paren);
}

}  // namespace mainwindow
