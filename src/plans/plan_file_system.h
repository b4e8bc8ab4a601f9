// The file operations a change of the plan file is made of. The program uses the
// system's; tests put faults between the plan file and the system (a write cut short,
// a replacement refused, a full volume, a file that cannot be read) to show that a
// failed change leaves the old file as it was and is reported.
#pragma once
#include <windows.h>

#include <string>
#include <string_view>

namespace plans {

class PlanFileSystem {
public:
    virtual ~PlanFileSystem() = default;

    // Each answers 0 or the system error code of the failure.

    // The whole file, read until its size is reached.
    virtual DWORD ReadWhole(const std::wstring& path, std::string& bytes) = 0;
    // Creates the file (replacing one of that name) holding exactly these bytes, on disk.
    virtual DWORD CreateWith(const std::wstring& path, std::string_view bytes) = 0;
    // One profile-string write. The profile functions may report success for a write
    // that a full volume cut short; that is answered with the disk-full error they leave.
    virtual DWORD WriteProfileValue(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                                    const std::wstring& value) = 0;
    // Writes out and forgets what the profile functions keep of the file.
    virtual DWORD FlushProfile(const std::wstring& path) = 0;
    // Puts `from` on disk and gives it the name `to`, in place of the file there. The
    // file there keeps what the player or an administrator set on it: its attributes
    // (hidden, system, archive, not indexed) and its security descriptor.
    virtual DWORD Replace(const std::wstring& from, const std::wstring& to) = 0;
    // The file a path finally names, symbolic links followed; the path itself when
    // the file does not exist (yet). Changes are made beside and onto that file, so
    // that a link stays a link to the changed file.
    virtual std::wstring FinalPath(const std::wstring& path) = 0;
    virtual void Remove(const std::wstring& path) = 0;
    // Free bytes on the volume holding the path; the largest value when unknown.
    virtual ULONGLONG FreeBytes(const std::wstring& path) = 0;
    // The system's 8-bit code page, in which the profile functions write 8-bit files.
    virtual UINT AnsiCodePage() = 0;
};

PlanFileSystem& SystemPlanFileSystem();

inline bool IsDiskFullError(DWORD error) {
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
}

}  // namespace plans
