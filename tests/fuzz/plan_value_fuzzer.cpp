// The plan value text form, both ways.
//
// Reading: any value in the plan file decodes without fault, and what the plan store
// makes of it (the decoded lines and the storable part of the name) can always be
// written back and reads back the same. Its lines, written as a game item-set file,
// read back through jsoncpp as the same five blocks.
//
// Writing: for a plan built from the input, the encoder either refuses it for a
// reason that holds, or writes a value of at most 255 characters from which
// decode(encode(plan)) == plan. A plan within the documented bounds is never refused.
#include <fuzzer/FuzzedDataProvider.h>
#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "catalogue/text_conversion.h"
#include "fuzz_checks.h"
#include "gamefiles/item_set_json.h"
#include "plans/plan_codec.h"

namespace {

using plans::ItemLines;

bool IdsStorable(const ItemLines& lines) {
    for (const auto& line : lines)
        for (int32_t id : line)
            if (id < 0 || id > plans::kLargestStorableItemId) return false;
    return true;
}

size_t EncodedLength(std::wstring_view name, const ItemLines& lines) {
    size_t length = name.size() + 2;
    for (const auto& line : lines) {
        bool wide = false;
        for (int32_t id : line) wide = wide || id > plans::kLargestShortItemId;
        length += 8 + (wide ? 1 + 6 * 4 : 6 * 2);
    }
    return length;
}

void CheckItemSetText(const ItemLines& lines) {
    const std::string text = gamefiles::BuildItemSetText(lines, "Annie");
    FUZZ_CHECK(!text.empty() && text.find('\n') == text.size() - 1);
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value document;
    std::string errors;
    FUZZ_CHECK(reader->parse(text.data(), text.data() + text.size(), &document, &errors));
    FUZZ_CHECK(document["champion"].asString() == "Annie");
    const Json::Value& blocks = document["blocks"];
    FUZZ_CHECK(blocks.isArray() && blocks.size() == plans::kLineCount);
    for (Json::ArrayIndex n = 0; n < blocks.size(); ++n) {
        const Json::Value& block = blocks[n];
        FUZZ_CHECK(block["type"].asString() == gamefiles::kBlockTypes[n]);
        Json::ArrayIndex k = 0;
        for (int32_t id : lines[n]) {
            if (id == 0) continue;
            FUZZ_CHECK(k < block["items"].size());
            FUZZ_CHECK(block["items"][k]["id"].asString() == std::to_string(id));
            FUZZ_CHECK(block["items"][k]["count"].asUInt() == 1);
            ++k;
        }
        // A line without items has a block with only its type.
        FUZZ_CHECK(k == 0 ? !block.isMember("items") : block["items"].size() == k);
    }
}

void CheckReadValue(std::string_view bytes) {
    const std::wstring value = catalogue::Utf8ToWide(bytes);
    const plans::DecodedPlan decoded = plans::DecodePlanValue(value);
    FUZZ_CHECK(IdsStorable(decoded.lines));

    const std::wstring name = plans::MakeStorableName(decoded.name, decoded.lines);
    FUZZ_CHECK(plans::CheckPlanName(name) == plans::PlanNameProblem::None);
    const plans::EncodedPlan encoded = plans::EncodePlanValue(name, decoded.lines);
    FUZZ_CHECK(encoded.status == plans::PlanEncodeStatus::Ok);
    const plans::DecodedPlan again = plans::DecodePlanValue(encoded.value);
    FUZZ_CHECK(again.name == name);
    FUZZ_CHECK(again.lines == decoded.lines);
    CheckItemSetText(decoded.lines);
}

// Characters that matter to the value's shape, so the fuzzer meets them often.
wchar_t NameUnit(FuzzedDataProvider& input) {
    static constexpr wchar_t kInteresting[] = {L'(', L')', L'[',  L']',  L'k',  L'i', L'n',   L'd',   L'_',   L'1',
                                               L'5', L'6', L'\r', L'\n', L'\0', L' ', 0x65B9, 0xD83D, 0xDE00, 0xFFFF};
    if (input.ConsumeBool()) return input.PickValueInArray(kInteresting);
    return static_cast<wchar_t>(input.ConsumeIntegral<uint16_t>());
}

int32_t ItemId(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0:
            return 0;
        case 1:
            return input.ConsumeIntegralInRange<int32_t>(1, plans::kLargestShortItemId);
        case 2:
            return input.ConsumeIntegralInRange<int32_t>(plans::kLargestShortItemId + 1, plans::kLargestStorableItemId);
        case 3:
            return input.PickValueInArray({-1, plans::kLargestStorableItemId + 1, INT32_MIN, INT32_MAX});
        default:
            return input.ConsumeIntegral<int32_t>();
    }
}

void CheckWrittenPlan(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    ItemLines lines{};
    for (auto& line : lines)
        for (int32_t& id : line) id = ItemId(input);
    std::wstring name;
    const size_t length = input.ConsumeIntegralInRange<size_t>(0, 260);
    while (name.size() < length && input.remaining_bytes() > 0) name.push_back(NameUnit(input));

    const bool nameStorable = plans::CheckPlanName(name) == plans::PlanNameProblem::None;
    const plans::EncodedPlan encoded = plans::EncodePlanValue(name, lines);
    switch (encoded.status) {
        case plans::PlanEncodeStatus::Ok: {
            FUZZ_CHECK(encoded.value.size() <= plans::kMaxPlanValueLength);
            const plans::DecodedPlan decoded = plans::DecodePlanValue(encoded.value);
            FUZZ_CHECK(decoded.name == name);
            FUZZ_CHECK(decoded.lines == lines);
            FUZZ_CHECK(plans::MakeStorableName(decoded.name, decoded.lines) == name);
            break;
        }
        case plans::PlanEncodeStatus::NameNotStorable:
            FUZZ_CHECK(!nameStorable);
            break;
        case plans::PlanEncodeStatus::ItemIdNotStorable:
            FUZZ_CHECK(nameStorable && !IdsStorable(lines));
            break;
        case plans::PlanEncodeStatus::TooLong:
            FUZZ_CHECK(nameStorable && IdsStorable(lines));
            FUZZ_CHECK(EncodedLength(name, lines) > plans::kMaxPlanValueLength);
            break;
    }
    if (nameStorable && IdsStorable(lines) && name.size() <= plans::kMaxAlwaysStorableNameLength)
        FUZZ_CHECK(encoded.status == plans::PlanEncodeStatus::Ok);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckReadValue(std::string_view(reinterpret_cast<const char*>(data), size));
    CheckWrittenPlan(data, size);
    return 0;
}
