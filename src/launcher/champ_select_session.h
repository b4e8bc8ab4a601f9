// The game client's champion-select session document: which champion the local
// player holds. Bytes in, an id out; no network here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace launcher {

// A larger answer is not read to its end and counts as no answer.
inline constexpr size_t kMaxSessionBytes = 1024 * 1024;

// The championId of the local player's cell (localPlayerCellId among myTeam's
// cellId values): 0 while the player holds none. Nothing when the text is not a
// session document: not JSON, too large, or without that cell.
std::optional<int32_t> LocalPlayerChampion(std::string_view json);

}  // namespace launcher
