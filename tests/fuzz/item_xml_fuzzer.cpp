// The item data set: the item reader with the description conversion, and the table.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "catalogue/item_parser.h"
#include "catalogue/text_conversion.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::CheckNestingNeverUnderstated(bytes);

    catalogue::ItemList items = catalogue::ParseItemDocument(bytes);
    const size_t parsed = items.size();
    catalogue::ItemTable table;
    catalogue::AddItems(table, std::move(items));
    FUZZ_CHECK(table.size() <= parsed);
    for (const auto& [id, item] : table) {
        FUZZ_CHECK(item->id == id);
        FUZZ_CHECK(item->children.size() <= 6);
        for (int32_t child : item->children) FUZZ_CHECK(child != 0);
        FUZZ_CHECK(fuzz::IsWellFormedUtf16(item->name));
        FUZZ_CHECK(fuzz::IsWellFormedUtf16(item->description));
        FUZZ_CHECK(fuzz::IsWellFormedUtf16(item->tags));
        FUZZ_CHECK(fuzz::IsWellFormedUtf16(item->searchText));
        FUZZ_CHECK(fuzz::NameFindsItself(item->name, item->searchText));
    }

    // The description conversion only removes tags or shortens "<br>" to a line feed,
    // and leaves text without a '<' alone.
    const std::wstring text = catalogue::Utf8ToWide(bytes);
    const std::wstring converted = catalogue::ConvertItemDescription(text);
    FUZZ_CHECK(converted.size() <= text.size());
    if (text.find(L'<') == std::wstring::npos) FUZZ_CHECK(converted == text);
    return 0;
}
