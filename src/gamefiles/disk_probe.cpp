/*
 * Answers the config-folder questions from the attributes Windows reports for a path, and chains
 * the folder search to the path builder so that callers get finished paths or nullopt.
 */
#include "gamefiles/disk_probe.h"

#include <windows.h>

namespace gamefiles {

bool DiskFolderProbe::IsFolder(const std::wstring& path) const {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path would
    // count as a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool DiskFolderProbe::IsFile(const std::wstring& path) const {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::optional<CurrentItemSetPaths> FindCurrentItemSetPaths(const std::wstring& gamePath, const std::wstring& key) {
    const std::optional<std::wstring> config = FindConfigFolder(gamePath, DiskFolderProbe());
    if (!config) return std::nullopt;
    return BuildCurrentItemSetPaths(*config, key);
}

}  // namespace gamefiles
