// The host client's directory and the values it keeps for us in LocalInfo.ini.
#pragma once
#include <string>

namespace app {

class HostLink;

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

}  // namespace app
