#include "launcher/champ_select_session.h"

#include <json/json.h>

#include <exception>
#include <memory>
#include <string>

namespace launcher {
namespace {

// Deep nesting is refused before it costs stack: a session is a few levels deep.
constexpr int kMaxNesting = 64;

bool ParseJson(std::string_view text, Json::Value& root) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = kMaxNesting;
    builder["failIfExtra"] = true;
    builder["rejectDupKeys"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // The reader throws, not fails, when the nesting limit is reached. No error text
    // is asked for: formatting it reads past the end of some inputs (a lone "\r").
    try {
        return reader->parse(text.data(), text.data() + text.size(), &root, nullptr);
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<int32_t> IntMember(const Json::Value& object, const char* name) {
    const Json::Value* member = object.find(name, name + std::char_traits<char>::length(name));
    if (!member || !member->isInt()) return std::nullopt;
    return member->asInt();
}

}  // namespace

std::optional<int32_t> LocalPlayerChampion(std::string_view json) {
    if (json.size() > kMaxSessionBytes) return std::nullopt;
    Json::Value root;
    if (!ParseJson(json, root) || !root.isObject()) return std::nullopt;
    const std::optional<int32_t> localCell = IntMember(root, "localPlayerCellId");
    const Json::Value* team = root.find("myTeam", "myTeam" + 6);
    if (!localCell || !team || !team->isArray()) return std::nullopt;
    for (const Json::Value& member : *team) {
        if (!member.isObject() || IntMember(member, "cellId") != localCell) continue;
        const std::optional<int32_t> champion = IntMember(member, "championId");
        if (!champion || *champion < 0) return std::nullopt;
        return champion;
    }
    return std::nullopt;
}

}  // namespace launcher
