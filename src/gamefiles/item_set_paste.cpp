#include "gamefiles/item_set_paste.h"

#include <json/json.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gamefiles {
namespace {

// An item set is four levels deep (root, blocks, block, items, item); anything far
// deeper is not one, and the reader's recursion must stay bounded.
constexpr int kMaxDepth = 16;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::optional<Json::Value> Parse(std::string_view text) {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    // Exports repeat no keys, but a repeated one is no reason to refuse a build.
    builder.settings_["rejectDupKeys"] = false;
    builder.settings_["stackLimit"] = kMaxDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    try {
        // No error text: formatting it reads past the end of a text that ends in a
        // carriage return.
        if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return std::nullopt;
    } catch (const std::exception&) {
        // The reader reports a document past its depth limit by throwing.
        return std::nullopt;
    }
    return root;
}

// Ids come as decimal strings ("3006") or as numbers (3006); 0 for anything else.
int32_t ItemId(const Json::Value& item) {
    if (!item.isObject()) return 0;
    const Json::Value& id = item["id"];
    if (id.isString()) {
        const std::string text = id.asString();
        if (text.empty() || text.size() > 9 ||
            !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return 0;
        return static_cast<int32_t>(std::stol(text));
    }
    if (!id.isInt64()) return 0;
    const Json::Int64 value = id.asInt64();
    return value > 0 && value <= INT32_MAX ? static_cast<int32_t>(value) : 0;
}

// Copies of the item as the document gives them: at least one. Not capped at a line's
// six slots, so that the copies that found no room are counted as left out.
Json::Int64 Copies(const Json::Value& item) {
    const Json::Value& count = item["count"];
    if (count.isInt64()) return std::max<Json::Int64>(count.asInt64(), 1);
    return count.isUInt64() ? std::numeric_limits<Json::Int64>::max() : 1;
}

// total + more, held at the largest int.
int AddCapped(int total, Json::Int64 more) {
    return more >= std::numeric_limits<int>::max() - total ? std::numeric_limits<int>::max()
                                                           : total + static_cast<int>(more);
}

// The line of each block: by title when every block names a different line by its
// title, else in order (block n onto line n, none from the sixth on).
std::vector<Json::ArrayIndex> LinesOfBlocks(const Json::Value& blocks, const LineTitles& lineTitles) {
    std::vector<Json::ArrayIndex> inOrder(blocks.size());
    for (Json::ArrayIndex n = 0; n < blocks.size(); ++n) inOrder[n] = n;
    if (blocks.size() > lineTitles.size()) return inOrder;
    std::vector<Json::ArrayIndex> byTitle;
    std::array<bool, plans::kLineCount> taken{};
    for (const Json::Value& block : blocks) {
        const Json::Value& type = block.isObject() ? block["type"] : Json::Value::nullSingleton();
        if (!type.isString()) return inOrder;
        const auto title = std::find(lineTitles.begin(), lineTitles.end(), type.asString());
        if (title == lineTitles.end() || title->empty()) return inOrder;
        const size_t line = static_cast<size_t>(title - lineTitles.begin());
        if (taken[line]) return inOrder;
        taken[line] = true;
        byTitle.push_back(static_cast<Json::ArrayIndex>(line));
    }
    return byTitle;
}

}  // namespace

PastedBuild ReadPastedItemSet(std::string_view text, const std::function<bool(int32_t)>& isKnownItem,
                              const LineTitles& lineTitles) {
    PastedBuild build;
    if (text.size() > kMaxPastedItemSetBytes) {
        build.refusal = PasteRefusal::TooLarge;
        return build;
    }
    if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
    const std::optional<Json::Value> root = Parse(text);
    if (!root) {
        build.refusal = PasteRefusal::NotJson;
        return build;
    }
    const Json::Value& blocks = root->isObject() ? (*root)["blocks"] : Json::Value::nullSingleton();
    if (!blocks.isArray() || blocks.empty()) {
        build.refusal = PasteRefusal::NotAnItemSet;
        return build;
    }
    const std::vector<Json::ArrayIndex> lineOf = LinesOfBlocks(blocks, lineTitles);
    for (Json::ArrayIndex n = 0; n < blocks.size(); ++n) {
        const Json::Value& block = blocks[n];
        if (!block.isObject() || !block["items"].isArray()) continue;
        const Json::ArrayIndex line = lineOf[n];
        const bool onALine = line < static_cast<Json::ArrayIndex>(plans::kLineCount);
        int filled = 0;
        for (const Json::Value& item : block["items"]) {
            const int32_t id = ItemId(item);
            if (id == 0 || !isKnownItem(id)) {
                ++build.unknown;
                continue;
            }
            const Json::Int64 copies = Copies(item);
            const Json::Int64 placed = onALine ? std::min<Json::Int64>(copies, plans::kSlotsPerLine - filled) : 0;
            for (Json::Int64 copy = 0; copy < placed; ++copy) build.lines[line][static_cast<size_t>(filled++)] = id;
            build.taken += static_cast<int>(placed);
            build.leftOver = AddCapped(build.leftOver, copies - placed);
        }
    }
    return build;
}

}  // namespace gamefiles
