// The text of a game item-set file for one build: five blocks, one per line, with
// one item object per filled slot, serialised compactly with keys in byte order and
// one line feed at the end. No Windows headers here.
#pragma once
#include <string>
#include <string_view>

#include "plans/item_lines.h"

namespace gamefiles {

// The block type of each line, line 1 first.
inline constexpr const char* kBlockTypes[plans::kLineCount] = {"starting", "essential", "offensive", "defensive",
                                                               "Consumables"};

// championKey is ASCII (IsAsciiChampionKey): the writer takes strings for UTF-8.
std::string BuildItemSetText(const plans::ItemLines& lines, std::string_view championKey);

}  // namespace gamefiles
