// The host client's directory and the values it keeps for the tool in LocalInfo.ini:
// read by the tool, written by the launcher and the substitute host.
#pragma once
#include <string>

namespace host {

class HostLink;

inline constexpr wchar_t kLocalInfoFile[] = L"LocalInfo.ini";
// SELECT_STAT/CHAMPION when no champion is picked.
inline constexpr wchar_t kNoChampion[] = L"NULL";

// The host directory with exactly one trailing backslash, or empty when it has
// never been known. The last non-empty value seen is remembered for the process.
std::wstring HostDirectory();
// Same, reading the record through the given link (tests use their own record).
std::wstring HostDirectoryFrom(const HostLink& link);

std::wstring LocalInfoPath();
// Run/GamePath with a trailing backslash added when non-empty; empty means unknown.
std::wstring GetGamePath();
// SELECT_STAT/CHAMPION, "NULL" when missing.
std::wstring GetSelectedChampion();

// The readers on an explicit file, for callers and tests that hold the path.
std::wstring ReadGamePath(const std::wstring& localInfoPath);
std::wstring ReadSelectedChampion(const std::wstring& localInfoPath);

// The writers. A file that does not exist yet is first created holding only the
// UTF-16 byte-order mark, so that the profile functions keep text outside the
// system's 8-bit code page (a game folder with Chinese letters) intact.
// False when the value could not be written.
bool WriteGamePath(const std::wstring& localInfoPath, const std::wstring& gamePath);
bool WriteSelectedChampion(const std::wstring& localInfoPath, const std::wstring& championKey);

}  // namespace host
