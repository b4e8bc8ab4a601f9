// The shop items of the catalogue, keyed by item id.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/picture.h"

namespace catalogue {

struct ItemInfo {
    // Components, from child1..child6 with zeros left out.
    std::vector<int32_t> children;
    // The items this one builds into.
    std::vector<int32_t> parents;
    // Comma-separated tag words ("health,spell_block"); filters match substrings.
    std::wstring tags;
    int32_t price = 0;
    int32_t totalPrice = 0;
    std::wstring name;
    // What the search field matches: the name and the data set's search terms,
    // folded (see search_text.h).
    std::wstring searchText;
    // Plain text with line feeds.
    std::wstring description;
    int32_t id = 0;
    Picture picture;
    // Set and cleared by the item browser's filters.
    int32_t shown = 0;
};

// Ascending item id.
using ItemTable = std::map<int32_t, std::unique_ptr<ItemInfo>>;

}  // namespace catalogue
