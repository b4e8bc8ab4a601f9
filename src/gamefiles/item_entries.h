// The items of one plan line as both item-set formats list them. Internal to the
// item-set writers (it needs jsoncpp, which stays private to gamefiles).
#pragma once
#include <json/json.h>

#include <string>

#include "plans/item_lines.h"

namespace gamefiles {

// One {"count": 1, "id": "<id>"} per filled slot, in slot order; an item in two slots
// gives two entries. Ids as text: today's client drops items whose id comes as a number.
inline Json::Value ItemEntries(const plans::ItemLine& line) {
    Json::Value items(Json::arrayValue);
    for (int32_t id : line) {
        if (id == 0) continue;
        Json::Value item(Json::objectValue);
        item["count"] = 1;
        item["id"] = std::to_string(id);
        items.append(item);
    }
    return items;
}

}  // namespace gamefiles
