#include "gamefiles/current_item_set_json.h"

#include <json/json.h>

#include <memory>
#include <sstream>

#include "gamefiles/utf8_text.h"

namespace gamefiles {
namespace {

Json::Value Items(const plans::ItemLine& line) {
    Json::Value items(Json::arrayValue);
    for (int32_t id : line) {
        if (id == 0) continue;
        Json::Value item(Json::objectValue);
        item["count"] = 1;
        // As text: the client drops items whose id comes as a number.
        item["id"] = std::to_string(id);
        items.append(item);
    }
    return items;
}

std::string Compact(const Json::Value& document) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    // Names stay readable UTF-8 instead of \u escapes.
    builder["emitUTF8"] = true;
    const std::unique_ptr<Json::StreamWriter> writer(builder.newStreamWriter());
    std::ostringstream text;
    writer->write(document, &text);
    return text.str() + "\n";
}

}  // namespace

std::string BuildCurrentItemSetText(const ItemSetNames& names, const plans::ItemLines& lines, int32_t championId) {
    Json::Value document(Json::objectValue);
    document["associatedChampions"] = Json::Value(Json::arrayValue);
    if (championId > 0) document["associatedChampions"].append(championId);
    document["associatedMaps"] = Json::Value(Json::arrayValue);
    document["associatedMaps"].append(11);  // Summoner's Rift
    Json::Value& blocks = document["blocks"] = Json::Value(Json::arrayValue);
    for (size_t n = 0; n < lines.size(); ++n) {
        Json::Value items = Items(lines[n]);
        if (items.empty()) continue;
        Json::Value block(Json::objectValue);
        block["items"] = std::move(items);
        block["type"] = WideToUtf8(names.blockTitles[n]);
        blocks.append(std::move(block));
    }
    document["map"] = "any";
    document["mode"] = "any";
    document["priority"] = false;
    document["sortrank"] = 0;
    document["title"] = WideToUtf8(names.title);
    document["type"] = "custom";
    return Compact(document);
}

}  // namespace gamefiles
