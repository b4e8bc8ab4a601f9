// Which items the item browser lists. Items carry their tag words as one
// comma-separated string and the filters match tag words as substrings, so two
// words need care: "damage" occurs inside "spell_damage" and "boots" inside
// "nonboots_movement".
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace models {

// One category tab: the resource strings that label its sub-filter tabs and
// the tag word each of them stands for, in tab order.
struct ItemCategory {
    std::vector<unsigned> subFilterStrings;
    std::vector<std::wstring> tags;
};

// The category of tab 0 to 5 (all, defence, attack, magic, movement, tools); "all"
// (and any other index) has no tags.
const ItemCategory& ItemCategoryAt(int index);

enum class CategoryVerdict {
    Take,  // listed, shown
    Hide,  // not listed, and its shown flag is cleared
    Skip,  // not listed, shown flag left as it was
};

// Decides by the first active tag that occurs in the item's tags; no active
// tags takes every item.
CategoryVerdict JudgeForCategory(std::wstring_view itemTags, const std::vector<std::wstring>& activeTags);

// Whether a listed item stays shown under the sub-filter for one tag word.
bool ShownUnderTagFilter(std::wstring_view itemTags, std::wstring_view tag);

}  // namespace models
