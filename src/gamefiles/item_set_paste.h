// A build pasted as item-set JSON, as the game client, web editors and this program
// write it: blocks onto the five lines, the first six known items of each. Blocks
// fill the lines in order, except in a set whose blocks all name lines by the titles
// this program gives them (its own copy, which leaves empty lines out): there each
// block goes back onto its line.
// The text comes from the clipboard, so anything may arrive: it is size-checked
// before parsing, read with a depth limit and strict root checks, and any shape that
// is not an item set is refused whole. No Windows headers here.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "plans/item_lines.h"

namespace gamefiles {

// Larger text is refused unread.
inline constexpr size_t kMaxPastedItemSetBytes = 1024 * 1024;

enum class PasteRefusal {
    None,
    TooLarge,      // above kMaxPastedItemSetBytes
    NotJson,       // not a JSON document, or nested deeper than an item set ever is
    NotAnItemSet,  // valid JSON without a non-empty "blocks" array at its root object
};

struct PastedBuild {
    PasteRefusal refusal = PasteRefusal::None;
    plans::ItemLines lines{};
    // Slots filled (an item with a count above 1 fills one slot per copy).
    int taken = 0;
    // Item entries whose id the catalogue does not know, or that carry no id.
    int unknown = 0;
    // Copies of known items that found no free slot (a full line, a sixth block on).
    int leftOver = 0;
};

// The block title of each line as this program writes it (UTF-8); empty: none.
using LineTitles = std::array<std::string, plans::kLineCount>;

// text: UTF-8, with or without a byte-order mark, any line ends.
PastedBuild ReadPastedItemSet(std::string_view text, const std::function<bool(int32_t)>& isKnownItem,
                              const LineTitles& lineTitles = {});

}  // namespace gamefiles
