// The item-set document today's game client reads from a champion's folder under
// Config\Champions, imports from the clipboard, and web editors exchange: a titled
// custom set for every map and mode, naming its champion by numeric id, one block
// per filled line. Serialised compactly (keys in byte order, no spaces) as UTF-8
// without a byte-order mark, with one line feed at the end. No Windows headers here.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "plans/item_lines.h"

namespace gamefiles {

// What the player sees of a build: its title and the title of each line's block.
struct ItemSetNames {
    std::wstring title;
    std::array<std::wstring, plans::kLineCount> blockTitles;
};

// lines: 0 marks an empty slot; a line without items gives no block, and an item
// in two slots gives two entries with count 1, in slot order. championId: the
// champion's numeric id, 0 when the data set gives none (then no champion is named).
std::string BuildCurrentItemSetText(const ItemSetNames& names, const plans::ItemLines& lines, int32_t championId);

}  // namespace gamefiles
