/*
 * Finds the host's directory and moves single values in and out of an INI file through the Windows
 * profile functions. HostDirectoryFrom takes the directory from the shared record and falls back
 * on the last one seen, which is kept for the whole process. LocalInfoPath builds the file's path
 * on it for the Get functions, while the Read and Write functions take a path from the caller.
 * Both writers go through WriteProfile, which makes sure the file exists before it is written.
 */
#include "host/local_info.h"

#include <windows.h>

#include "host/host_link.h"

namespace host {
namespace {

std::wstring& RememberedHostDirectory() {
    static std::wstring remembered;
    return remembered;
}

std::wstring ReadProfile(const std::wstring& file, const wchar_t* section, const wchar_t* key, const wchar_t* fallback,
                         size_t bufferUnits) {
    std::wstring buffer(bufferUnits, L'\0');
    ::GetPrivateProfileStringW(section, key, fallback, buffer.data(), static_cast<DWORD>(bufferUnits), file.c_str());
    // The buffer still has its full size here, so it is cut at the first null: "ab" read into 30
    // units becomes a string of length 2.
    buffer.resize(wcsnlen(buffer.c_str(), bufferUnits));
    return buffer;
}

bool EnsureUnicodeFile(const std::wstring& file) {
    HANDLE created = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CREATE_NEW fails on an existing file and leaves its contents alone, which counts as success;
    // another failure, such as a missing folder, does not.
    if (created == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_FILE_EXISTS;
    const unsigned char byteOrderMark[] = {0xFF, 0xFE};
    DWORD written = 0;
    const bool ok = ::WriteFile(created, byteOrderMark, sizeof byteOrderMark, &written, nullptr) && written == 2;
    ::CloseHandle(created);
    return ok;
}

bool WriteProfile(const std::wstring& file, const wchar_t* section, const wchar_t* key, const std::wstring& value) {
    if (!EnsureUnicodeFile(file)) return false;
    return ::WritePrivateProfileStringW(section, key, value.c_str(), file.c_str()) != FALSE;
}

}  // namespace

std::wstring HostDirectoryFrom(const HostLink& link) {
    std::wstring text = link.RawHostDirectory();
    if (!text.empty()) {
        while (!text.empty() && text.back() == L'\\') text.pop_back();
        // "C:\Host" and "C:\Host\\" both end up as "C:\Host\", so callers can append a file name
        // directly.
        text.push_back(L'\\');
        RememberedHostDirectory() = text;
    }
    return RememberedHostDirectory();
}

std::wstring HostDirectory() {
    HostLink link;
    return HostDirectoryFrom(link);
}

std::wstring LocalInfoPath() {
    return HostDirectory() + kLocalInfoFile;
}

std::wstring ReadGamePath(const std::wstring& localInfoPath) {
    // The 260 units include the terminator, so a longer path is cut to 259 characters.
    std::wstring path = ReadProfile(localInfoPath, L"Run", L"GamePath", L"", 260);
    if (!path.empty() && path.back() != L'\\') path.push_back(L'\\');
    return path;
}

std::wstring ReadSelectedChampion(const std::wstring& localInfoPath) {
    return ReadProfile(localInfoPath, L"SELECT_STAT", L"CHAMPION", kNoChampion, 30);
}

std::wstring GetGamePath() {
    return ReadGamePath(LocalInfoPath());
}

std::wstring GetSelectedChampion() {
    return ReadSelectedChampion(LocalInfoPath());
}

bool WriteGamePath(const std::wstring& localInfoPath, const std::wstring& gamePath) {
    return WriteProfile(localInfoPath, L"Run", L"GamePath", gamePath);
}

bool WriteSelectedChampion(const std::wstring& localInfoPath, const std::wstring& championKey) {
    return WriteProfile(localInfoPath, L"SELECT_STAT", L"CHAMPION", championKey);
}

}  // namespace host
