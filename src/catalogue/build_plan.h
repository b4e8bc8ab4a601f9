// One item build: five lines of six item ids, as stored and as being edited.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace catalogue {

inline constexpr int kPlanLines = 5;
inline constexpr int kLineSlots = 6;

// A line's six slots; 0 is an empty slot.
using ItemLine = std::array<int32_t, kLineSlots>;
// Lines 1 to 5 in order: the item-set blocks "starting", "essential", "offensive",
// "defensive" and "Consumables".
using ItemLines = std::array<ItemLine, kPlanLines>;

struct BuildPlan {
    std::wstring name;
    ItemLines savedLines{};
    ItemLines editedLines{};
    // 1 while the edited lines differ from the saved lines and are not yet saved.
    int32_t modified = 0;
    // The key ("1" to "4") of the plan file the plan is stored under; 0 for a plan
    // made since its champion's section was read, which is stored at its position.
    int32_t fileKey = 0;

    // The lines the plan is shown from: the working copy only while it is modified.
    const ItemLines& ShownLines() const { return modified ? editedLines : savedLines; }

    // Makes the working copy the stored build.
    void Commit() { savedLines = editedLines; }
};

}  // namespace catalogue
