/*
 * Keeps the tag words of each category and tests items against them by substring search.
 * JudgeForCategory decides whether an item enters the list, and ShownUnderTagFilter then narrows
 * the list to one word.
 */
#include "models/item_filters.h"

#include <array>

namespace models {
namespace {

constexpr std::wstring_view kDamage = L"damage";
constexpr std::wstring_view kSpellDamage = L"spell_damage";
constexpr std::wstring_view kBoots = L"boots";
constexpr std::wstring_view kNonBootsMovement = L"nonboots_movement";

bool Contains(std::wstring_view text, std::wstring_view word) {
    return text.find(word) != std::wstring_view::npos;
}

const std::array<ItemCategory, 6>& Categories() {
    // String i of a row labels tag i, so both lists must keep the same length and order. The table
    // is built on first use and kept, which lets ItemCategoryAt return references.
    static const std::array<ItemCategory, 6> categories = {{
        {{}, {}},
        {{330, 331, 332, 333, 436}, {L"health", L"health_regen", L"armor", L"spell_block", L"tenacity"}},
        {{334, 335, 336, 337}, {L"damage", L"critical_strike", L"attack_speed", L"life_steal"}},
        {{338, 341, 339, 340, 437}, {L"mana", L"spell_damage", L"mana_regen", L"cooldown_reduction", L"spell_vamp"}},
        {{441, 442}, {L"boots", L"nonboots_movement"}},
        {{438, 439, 440}, {L"consumable", L"gold_per", L"vision"}},
    }};
    return categories;
}

}  // namespace

const ItemCategory& ItemCategoryAt(int index) {
    if (index < 0 || static_cast<size_t>(index) >= Categories().size()) return Categories()[0];
    return Categories()[static_cast<size_t>(index)];
}

CategoryVerdict JudgeForCategory(std::wstring_view itemTags, const std::vector<std::wstring>& activeTags) {
    if (activeTags.empty()) return CategoryVerdict::Take;
    for (const std::wstring& tag : activeTags) {
        if (!Contains(itemTags, tag)) continue;
        // With "damage" first among the active tags, an item tagged "attack_speed,spell_damage"
        // gives Hide: the match inside "spell_damage" ends the loop before "attack_speed" is
        // tried.
        if (tag == kDamage && Contains(itemTags, kSpellDamage)) return CategoryVerdict::Hide;
        return CategoryVerdict::Take;
    }
    return CategoryVerdict::Skip;
}

bool ShownUnderTagFilter(std::wstring_view itemTags, std::wstring_view tag) {
    if (!Contains(itemTags, tag)) return false;
    if (tag == kBoots) return !Contains(itemTags, kNonBootsMovement);
    if (tag == kDamage) return !Contains(itemTags, kSpellDamage);
    return true;
}

}  // namespace models
