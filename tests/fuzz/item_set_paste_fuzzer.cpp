// Pasted item-set text: any bytes are either refused whole or give lines that hold
// only known ids, packed from the left, one per counted slot; and what was taken
// reads back unchanged from both item-set texts this program writes for it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_checks.h"
#include "gamefiles/current_item_set_json.h"
#include "gamefiles/item_set_json.h"
#include "gamefiles/item_set_paste.h"

namespace {

// Every id below 4000 that is odd counts as known.
bool IsKnown(int32_t id) {
    return id > 0 && id < 4000 && id % 2 == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const gamefiles::PastedBuild build = gamefiles::ReadPastedItemSet(text, &IsKnown);
    if (build.refusal != gamefiles::PasteRefusal::None) {
        FUZZ_CHECK(build.lines == plans::ItemLines{});
        FUZZ_CHECK(build.taken == 0);
        return 0;
    }
    int filled = 0;
    for (const plans::ItemLine& line : build.lines) {
        bool gap = false;
        for (int32_t id : line) {
            if (id == 0) {
                gap = true;
                continue;
            }
            FUZZ_CHECK(!gap);
            FUZZ_CHECK(IsKnown(id));
            ++filled;
        }
    }
    FUZZ_CHECK(filled == build.taken);
    FUZZ_CHECK(build.unknown >= 0 && build.leftOver >= 0);

    const gamefiles::PastedBuild again =
        gamefiles::ReadPastedItemSet(gamefiles::BuildItemSetText(build.lines, "X"), &IsKnown);
    FUZZ_CHECK(again.refusal == gamefiles::PasteRefusal::None);
    FUZZ_CHECK(again.lines == build.lines);

    // Today's text leaves empty lines out; its block titles put the others back.
    const gamefiles::ItemSetNames names{L"X", {L"a", L"b", L"c", L"d", L"e"}};
    const gamefiles::PastedBuild today = gamefiles::ReadPastedItemSet(
        gamefiles::BuildCurrentItemSetText(names, build.lines, 1), &IsKnown, {"a", "b", "c", "d", "e"});
    FUZZ_CHECK(build.taken == 0 ? today.refusal == gamefiles::PasteRefusal::NotAnItemSet
                                : today.refusal == gamefiles::PasteRefusal::None && today.lines == build.lines);
    return 0;
}
