// Where the workers keep their strips and find the game's champion pictures. Keys
// come from data files anyone can edit, so every path built from a key goes through
// the champion-key check; a refused key builds no path at all.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace mainwindow {

inline constexpr wchar_t kItemCacheFolder[] = L"ItemBlue";
inline constexpr wchar_t kChampionCacheFolder[] = L"HeroBlue";

// "<dir>ItemBlue" and "<dir>HeroBlue"; `cacheDirectory` ends with a backslash.
std::wstring ItemCacheFolderPath(const std::wstring& cacheDirectory);
std::wstring ChampionCacheFolderPath(const std::wstring& cacheDirectory);

// "<dir>ItemBlue\<id>.png".
std::wstring ItemCachePath(const std::wstring& cacheDirectory, int32_t itemId);
// "<dir>HeroBlue\<Key>.png"; nothing for a refused key.
std::optional<std::wstring> ChampionCachePath(const std::wstring& cacheDirectory, const std::wstring& key);
// "<game>Air\assets\images\champions\<Key>_Square_0.png"; nothing for a refused key
// or an unknown (empty) game path, which would otherwise make the path relative.
std::optional<std::wstring> PortraitPath(const std::wstring& gamePath, const std::wstring& key);

// Creates the folder (one level) unless it exists; true when it exists afterwards.
bool EnsureFolder(const std::wstring& folder);

// The text under a champion's picture: the part of its name before the first "(",
// and nothing when the name has no "(".
std::wstring ChampionCaption(const std::wstring& name);

}  // namespace mainwindow
