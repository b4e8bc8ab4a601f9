// The champion key the tool knows for a numeric champion id, from the same data the
// tool reads: the host directory's "hero.xml" when the player put one there, else
// the built-in set in CommRes.dll beside the launcher.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace launcher {

inline constexpr wchar_t kCatalogueModuleFile[] = L"CommRes.dll";
inline constexpr int kChampionDataResource = 101;

// Read afresh on each call (a pick is rare), so that nothing is held while idle.
std::optional<std::wstring> ChampionKeyForId(int32_t championId, const std::wstring& hostDirectory,
                                             const std::wstring& programDirectory);

}  // namespace launcher
