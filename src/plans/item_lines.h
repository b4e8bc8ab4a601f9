// The five lines of six item slots of a build, as the codec and the item-set text
// see them: the catalogue's own line types (plain values, no Windows headers).
#pragma once
#include "catalogue/build_plan.h"

namespace plans {

inline constexpr int kLineCount = catalogue::kPlanLines;
inline constexpr int kSlotsPerLine = catalogue::kLineSlots;

using ItemLine = catalogue::ItemLine;
// Line 1 first; 0 marks an empty slot.
using ItemLines = catalogue::ItemLines;

// The id the plan editor's slot labels show for an empty slot; stored plans use 0.
inline constexpr int32_t EMPTY_SLOT = 100;

}  // namespace plans
