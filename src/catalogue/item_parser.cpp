/*
 * Turns the item XML into records and files them by id. Each RECORD element becomes one ItemInfo
 * whose attributes are converted on the way: numbers leniently, lists at commas, the description
 * through a chain of tag replacements. The records are independent of the document once read, and
 * AddItems then takes them over in document order. An unparsable document yields no items.
 */
#include "catalogue/item_parser.h"

#include "catalogue/search_text.h"
#include "catalogue/text_conversion.h"
#include "catalogue/xml_reading.h"

namespace catalogue {
namespace {

struct Replacement {
    const wchar_t* from;
    const wchar_t* to;
};

// Applied one after the other; each step sees the output of the steps before it.
constexpr Replacement kDescriptionSteps[] = {
    {L"<br>", L"\n"},
    {L"<stats>", L""},
    {L"</stats>", L""},
    {L"<passive>", L""},
    {L"</passive>", L""},
    {L"<unique>", L""},
    {L"</unique>", L""},
    {L"<i>", L""},
    {L"</i>", L""},
    {L"<active>", L""},
    {L"</active>", L""},
    {L"<groupLimit>", L""},
    {L"</groupLimit>", L""},
    {L"<font color='#BBFFFF'>", L""},
    {L"<font color='#FDD017'>", L""},
    {L"</font>", L""},
    {L"<consumable>", L""},
    {L"</consumable>", L""},
    {L"<aura>", L""},
    {L"</aura>", L""},
};

// Replaces every occurrence left to right without rescanning inserted text.
std::wstring ReplaceAll(const std::wstring& text, std::wstring_view from, std::wstring_view to) {
    // The searched text must not be empty, since an empty match would never move pos forward.
    // Replacing "--" in "a--b" finds the match at 1, copies "a", adds the new text and sets pos to
    // 3; the tail "b" follows after the loop.
    std::wstring out;
    out.reserve(text.size());
    size_t pos = 0;
    for (size_t hit = text.find(from); hit != std::wstring::npos; hit = text.find(from, pos)) {
        out.append(text, pos, hit - pos);
        out.append(to);
        pos = hit + from.size();
    }
    out.append(text, pos, std::wstring::npos);
    return out;
}

std::vector<int32_t> ReadChildren(const TiXmlElement& record) {
    static constexpr const char* kChildAttributes[] = {"child1", "child2", "child3", "child4", "child5", "child6"};
    std::vector<int32_t> children;
    for (const char* name : kChildAttributes) {
        const int32_t id = ReadCInteger(RawAttribute(record, name));
        // Zeros are skipped, so the list closes up: child1 and child3 alone give two entries with
        // no gap.
        if (id != 0) children.push_back(id);
    }
    return children;
}

std::unique_ptr<ItemInfo> ReadRecord(const TiXmlElement& record) {
    auto item = std::make_unique<ItemInfo>();
    item->id = ReadCInteger(RawAttribute(record, "id"));
    item->name = WideAttribute(record, "name");
    item->price = ReadCInteger(RawAttribute(record, "price"));
    item->totalPrice = ReadCInteger(RawAttribute(record, "allprice"));
    item->description = ConvertItemDescription(WideAttribute(record, "info"));
    item->children = ReadChildren(record);
    item->parents = ReadCommaList(WideAttribute(record, "parent"));
    item->tags = WideAttribute(record, "tags");
    item->searchText = ItemSearchText(item->name, WideAttribute(record, "search"));
    return item;
}

}  // namespace

std::wstring ConvertItemDescription(std::wstring text) {
    // Matching is exact, so a tag in other letter case or with other attributes stays in the text.
    for (const Replacement& step : kDescriptionSteps) text = ReplaceAll(text, step.from, step.to);
    return text;
}

ItemList ParseItemDocument(std::string_view xml) {
    ItemList items;
    const std::unique_ptr<TiXmlDocument> document = ParseUtf8Document(xml);
    const TiXmlElement* root = document ? document->RootElement() : nullptr;
    if (!root) return items;
    for (const TiXmlElement* record = root->FirstChildElement("RECORD"); record;
         record = record->NextSiblingElement("RECORD")) {
        items.push_back(ReadRecord(*record));
    }
    return items;
}

void AddItems(ItemTable& table, ItemList items) {
    for (std::unique_ptr<ItemInfo>& item : items) {
        const int32_t id = item->id;
        // try_emplace leaves the record unmoved when the id is taken; that duplicate is then
        // destroyed with the list.
        table.try_emplace(id, std::move(item));
    }
}

}  // namespace catalogue
