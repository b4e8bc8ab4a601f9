/*
 * Builds the item-set document as a JSON tree and serialises it on one line. Each line of the
 * build passes through ItemEntries and becomes a titled block, and the wide titles are converted
 * to UTF-8 on the way in.
 */
#include "gamefiles/current_item_set_json.h"

#include <json/json.h>

#include <memory>
#include <sstream>

#include "gamefiles/item_entries.h"
#include "gamefiles/utf8_text.h"

namespace gamefiles {
namespace {

std::string Compact(const Json::Value& document) {
    Json::StreamWriterBuilder builder;
    // An empty indentation makes the writer leave out line breaks and padding.
    builder["indentation"] = "";
    // Names stay readable UTF-8 instead of \u escapes.
    builder["emitUTF8"] = true;
    // newStreamWriter hands over ownership, so the unique_ptr frees the writer.
    const std::unique_ptr<Json::StreamWriter> writer(builder.newStreamWriter());
    std::ostringstream text;
    writer->write(document, &text);
    return text.str() + "\n";
}

}  // namespace

std::string BuildCurrentItemSetText(const ItemSetNames& names, const plans::ItemLines& lines, int32_t championId) {
    Json::Value document(Json::objectValue);
    document["associatedChampions"] = Json::Value(Json::arrayValue);
    // Without a usable id the array stays in the document, but empty.
    if (championId > 0) document["associatedChampions"].append(championId);
    document["associatedMaps"] = Json::Value(Json::arrayValue);
    document["associatedMaps"].append(11);  // Summoner's Rift
    // A reference into the document, so blocks appended below land in it directly.
    Json::Value& blocks = document["blocks"] = Json::Value(Json::arrayValue);
    for (size_t n = 0; n < lines.size(); ++n) {
        Json::Value items = ItemEntries(lines[n]);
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
