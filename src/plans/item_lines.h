// The five lines of six item slots that make up one build, as plain values.
#pragma once
#include <array>
#include <cstdint>

namespace plans {

inline constexpr int kLineCount = 5;
inline constexpr int kSlotsPerLine = 6;

using ItemLine = std::array<int32_t, kSlotsPerLine>;
// Line 1 first; 0 marks an empty slot.
using ItemLines = std::array<ItemLine, kLineCount>;

}  // namespace plans
