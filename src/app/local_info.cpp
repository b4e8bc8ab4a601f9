/*
 * Turns a host link's directory into the path of LocalInfo.ini and reads the game path and
 * champion from it. The functions without arguments open a link for the length of one call, then
 * pass the path to the Read functions. The last non-empty directory is remembered for the whole
 * process.
 */
#include "app/local_info.h"

#include <windows.h>

#include "app/host_link.h"

namespace app {
namespace {

std::wstring& RememberedHostDirectory() {
    static std::wstring remembered;
    return remembered;
}

std::wstring ReadProfile(const std::wstring& file, const wchar_t* section, const wchar_t* key, const wchar_t* fallback,
                         size_t bufferUnits) {
    std::wstring buffer(bufferUnits, L'\0');
    ::GetPrivateProfileStringW(section, key, fallback, buffer.data(), static_cast<DWORD>(bufferUnits), file.c_str());
    // Cuts at the terminator; 260 units hold at most 259 characters, and longer values are
    // truncated.
    buffer.resize(wcsnlen(buffer.c_str(), bufferUnits));
    return buffer;
}

}  // namespace

std::wstring HostDirectoryFrom(const HostLink& link) {
    std::wstring text = link.RawHostDirectory();
    // An empty answer keeps the remembered directory. Before any success that is empty too,
    // leaving a bare file name, which Windows looks for in its own directory.
    if (!text.empty()) {
        while (!text.empty() && text.back() == L'\\') text.pop_back();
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
    return HostDirectory() + L"LocalInfo.ini";
}

std::wstring ReadGamePath(const std::wstring& localInfoPath) {
    std::wstring path = ReadProfile(localInfoPath, L"Run", L"GamePath", L"", 260);
    if (!path.empty() && path.back() != L'\\') path.push_back(L'\\');
    return path;
}

std::wstring ReadSelectedChampion(const std::wstring& localInfoPath) {
    // A missing key yields the text NULL, not an empty string.
    return ReadProfile(localInfoPath, L"SELECT_STAT", L"CHAMPION", L"NULL", 30);
}

std::wstring GetGamePath() {
    return ReadGamePath(LocalInfoPath());
}

std::wstring GetSelectedChampion() {
    return ReadSelectedChampion(LocalInfoPath());
}

}  // namespace app
