/*
 * Replaces files by way of a temporary one: it is made in the target's folder, filled, then
 * renamed over the target, so a failure before the rename leaves the target untouched. New content
 * and copies differ only in how the temporary file is filled. Small helpers create a folder and
 * delete a file.
 */
#include "gamefiles/replace_file.h"

#include <windows.h>

#include <algorithm>

#include "platform/scoped_win.h"

namespace gamefiles {
namespace {

// Drops the last separator: C:\a\b.json gives C:\a, and a bare file name gives the current folder.
std::wstring FolderOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

// A new, empty, uniquely named file beside the target; empty when none could be made.
std::wstring MakeTemporaryBeside(const std::wstring& path) {
    wchar_t name[MAX_PATH] = {};
    // The 0 makes Windows pick the name and create the file, which reserves it. The call fails
    // when the folder path is too long for MAX_PATH.
    if (::GetTempFileNameW(FolderOf(path).c_str(), L"rec", 0, name) == 0) return {};
    return name;
}

bool WriteAll(const std::wstring& path, std::string_view bytes) {
    HANDLE raw = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (raw == INVALID_HANDLE_VALUE) return false;
    platform::ScopedHandle file(raw);
    while (!bytes.empty()) {
        DWORD written = 0;
        // At most 1 MiB a call, so the size fits a DWORD: 2.5 MiB takes writes of 1, 1 and 0.5 MiB
        // when each is complete.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 20));
        // A success that wrote nothing counts as failure, or the loop would never end.
        if (!::WriteFile(file.Get(), bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    // The content must reach the disk before the rename, or a power loss could leave the target's
    // name on incomplete data.
    return ::FlushFileBuffers(file.Get()) != FALSE;
}

bool MoveInto(const std::wstring& temporary, const std::wstring& path) {
    // Both names are in one folder, so this is a rename within a volume and needs no permission to
    // copy.
    if (::MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    ::DeleteFileW(temporary.c_str());
    return false;
}

}  // namespace

bool ReplaceFileContent(const std::wstring& path, std::string_view bytes) {
    const std::wstring temporary = MakeTemporaryBeside(path);
    if (temporary.empty()) return false;
    if (!WriteAll(temporary, bytes)) {
        ::DeleteFileW(temporary.c_str());
        return false;
    }
    return MoveInto(temporary, path);
}

bool ReplaceWithCopyOf(const std::wstring& source, const std::wstring& path) {
    const std::wstring temporary = MakeTemporaryBeside(path);
    if (temporary.empty()) return false;
    // FALSE allows overwriting, which is needed because the temporary file already exists.
    if (!::CopyFileW(source.c_str(), temporary.c_str(), FALSE)) {
        ::DeleteFileW(temporary.c_str());
        return false;
    }
    return MoveInto(temporary, path);
}

void CreateFolderIfMissing(const std::wstring& folder) {
    // A failed creation is not reported here; it shows when a file is then written into the
    // folder.
    if (::GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES) ::CreateDirectoryW(folder.c_str(), nullptr);
}

bool DeleteIfPresent(const std::wstring& path) {
    if (::DeleteFileW(path.c_str())) return true;
    const DWORD error = ::GetLastError();
    // The second code covers a missing folder on the way to the file.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace gamefiles
