/*
 * Turns the item lines of a build into one JSON document, giving a line its block even when it
 * holds no items, so that block n always stands for line n.
 */
#include "gamefiles/item_set_json.h"

#include <json/json.h>

#include "gamefiles/item_entries.h"

namespace gamefiles {
namespace {

Json::Value BuildBlock(const plans::ItemLine& line, const char* type) {
    Json::Value block(Json::objectValue);
    // A line without items has no "items" member at all in this format.
    Json::Value items = ItemEntries(line);
    if (!items.empty()) block["items"] = std::move(items);
    block["type"] = type;
    return block;
}

}  // namespace

std::string BuildItemSetText(const plans::ItemLines& lines, std::string_view championKey) {
    Json::Value document(Json::objectValue);
    // A reference into the document, so the appends below land in it directly.
    Json::Value& blocks = document["blocks"] = Json::Value(Json::arrayValue);
    // Line and title share the index: lines[0] becomes "starting" and lines[4] "Consumables".
    for (size_t n = 0; n < lines.size(); ++n) blocks.append(BuildBlock(lines[n], kBlockTypes[n]));
    document["champion"] = std::string(championKey);
    document["map"] = "1";
    document["mode"] = "CLASSIC";
    document["priority"] = false;
    document["title"] = "ombrix";
    document["type"] = "ombrix";
    return Json::FastWriter().write(document);
}

}  // namespace gamefiles
