/*
 * Answers the game search's questions with Win32 calls. File questions go to the small-file
 * helpers; the others walk a process snapshot, look up a known folder or list the drives. A failed
 * call gives an empty result instead of an error, so the search simply moves on to its next
 * source.
 */
#include "launcher/game_search_windows.h"

#include <windows.h>
// clang-format off
#include <shlobj.h>
#include <tlhelp32.h>
// clang-format on

#include "launcher/small_file.h"
#include "platform/scoped_win.h"

namespace launcher {
namespace {

bool IsClientProgramName(const wchar_t* name) {
    return ::lstrcmpiW(name, L"LeagueClient.exe") == 0 || ::lstrcmpiW(name, L"LeagueClientUx.exe") == 0;
}

// Empty when the process cannot be opened or has ended since the snapshot was taken; the caller
// then leaves it out.
std::wstring ProcessImagePath(DWORD processId) {
    platform::ScopedHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    if (!process) return {};
    wchar_t path[MAX_PATH * 2] = {};
    // Going in, the size is the buffer's capacity; coming back, it is the path's length without
    // the terminating null.
    DWORD size = static_cast<DWORD>(std::size(path));
    if (!::QueryFullProcessImageNameW(process.Get(), 0, path, &size)) return {};
    return std::wstring(path, size);
}

}  // namespace

bool WindowsGameSearch::FileExists(const std::wstring& path) const {
    return RegularFileExists(path);
}

std::optional<std::string> WindowsGameSearch::ReadSmallFile(const std::wstring& path, size_t limit) const {
    // The namespace is needed: inside the class the plain name means this member, which would call
    // itself.
    return launcher::ReadSmallFile(path, limit);
}

std::vector<std::wstring> WindowsGameSearch::RunningClientPrograms() const {
    std::vector<std::wstring> programs;
    platform::ScopedHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    // A failed snapshot is INVALID_HANDLE_VALUE, not null, so a null test would miss it.
    if (snapshot.Get() == INVALID_HANDLE_VALUE) {
        snapshot.Release();
        return programs;
    }
    // Process32FirstW fails unless the structure's size is filled in beforehand.
    PROCESSENTRY32W entry{sizeof(entry)};
    for (BOOL more = ::Process32FirstW(snapshot.Get(), &entry); more; more = ::Process32NextW(snapshot.Get(), &entry)) {
        if (!IsClientProgramName(entry.szExeFile)) continue;
        std::wstring path = ProcessImagePath(entry.th32ProcessID);
        if (!path.empty()) programs.push_back(std::move(path));
    }
    return programs;
}

std::wstring WindowsGameSearch::ProgramDataFolder() const {
    PWSTR path = nullptr;
    std::wstring folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_ProgramData, 0, nullptr, &path))) folder = path;
    ::CoTaskMemFree(path);
    return folder;
}

std::vector<std::wstring> WindowsGameSearch::FixedDriveRoots() const {
    std::vector<std::wstring> roots;
    wchar_t drives[512] = {};
    const DWORD length = ::GetLogicalDriveStringsW(static_cast<DWORD>(std::size(drives)), drives);
    // When the buffer is too small, the call returns the size it needs instead of filling it,
    // hence the upper check.
    if (length == 0 || length >= std::size(drives)) return roots;
    // The roots stand one after another, each ended by a null, with an empty string last: from
    // "C:\" the pointer moves four characters to the next root.
    for (const wchar_t* drive = drives; *drive; drive += wcslen(drive) + 1) {
        if (::GetDriveTypeW(drive) == DRIVE_FIXED) roots.emplace_back(drive);
    }
    return roots;
}

}  // namespace launcher
