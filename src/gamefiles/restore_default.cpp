#include "gamefiles/restore_default.h"

#include <windows.h>

#include "gamefiles/recommended_paths.h"

namespace gamefiles {
namespace {

bool DeleteIfPresent(const std::wstring& path) {
    if (::DeleteFileW(path.c_str())) return true;
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace

RestoreResult RestoreGameDefault(const std::wstring& championKey, const std::wstring& gamePath) {
    if (gamePath.empty()) return {RestoreStatus::NoGamePath, {}};
    const auto paths = BuildRecommendedPaths(gamePath, championKey);
    if (!paths) return {RestoreStatus::KeyRefused, {}};

    RestoreResult result;
    for (const std::wstring& file : paths->restoreFiles) {
        if (!DeleteIfPresent(file) && result) result = {RestoreStatus::NotDeleted, file};
    }
    return result;
}

}  // namespace gamefiles
