// Turns the item data set into item records. Bytes in, records out.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/item_table.h"

namespace catalogue {

using ItemList = std::vector<std::unique_ptr<ItemInfo>>;

// Rewrites a description's formatting tags into plain text: "<br>" becomes a line
// feed, the known style tags and the two known font colours are removed, anything
// else stays as written.
std::wstring ConvertItemDescription(std::wstring text);

// The `RECORD` children of the root in document order. Empty when the text does
// not parse or has no root element.
ItemList ParseItemDocument(std::string_view xml);

// Adds the records in order; the first record with an id stays.
void AddItems(ItemTable& table, ItemList items);

}  // namespace catalogue
