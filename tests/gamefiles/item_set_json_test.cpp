// The item-set text, byte for byte.
#include "gamefiles/item_set_json.h"

#include <gtest/gtest.h>

using plans::ItemLines;

namespace {

// The expected text is compared byte for byte, so member order, the missing spaces and the closing
// newline all count. Neither argument is escaped: pass blocks as finished JSON without the outer
// brackets.
std::string Wrap(const std::string& blocks, const std::string& champion = "Annie") {
    return "{\"blocks\":[" + blocks + "],\"champion\":\"" + champion +
           "\",\"map\":\"1\",\"mode\":\"CLASSIC\",\"priority\":false,\"title\":\"ombrix\",\"type\":\"ombrix\"}\n";
}

// A line without items still gives a block, holding its type and no items member. There is no
// leading comma, so a case puts one before it.
const std::string kEmptyTail = "{\"type\":\"offensive\"},{\"type\":\"defensive\"},{\"type\":\"Consumables\"}";

}  // namespace

// Spelled out in full instead of going through Wrap, so a slip in Wrap cannot hide a change in the
// real text.
TEST(ItemSetText, AnnieExampleComesOutExactly) {
    ItemLines lines{};
    lines[0] = {1001, 2003, 0, 0, 0, 0};
    lines[1] = {3006, 0, 0, 0, 0, 0};
    EXPECT_EQ(gamefiles::BuildItemSetText(lines, "Annie"),
              "{\"blocks\":[{\"items\":[{\"count\":1,\"id\":\"1001\"},{\"count\":1,\"id\":\"2003\"}],\"type\":"
              "\"starting\"},{\"items\":[{\"count\":1,\"id\":\"3006\"}],\"type\":\"essential\"},{\"type\":"
              "\"offensive\"},{\"type\":\"defensive\"},{\"type\":\"Consumables\"}],\"champion\":\"Annie\",\"map\":"
              "\"1\",\"mode\":\"CLASSIC\",\"priority\":false,\"title\":\"ombrix\",\"type\":\"ombrix\"}\n");
}

// Slots holding 0 are skipped: {3001, 0, 3002, 0, 0, 771500} gives three entries, each with count
// 1.
TEST(ItemSetText, BlocksListFilledSlotsInOrderWithoutMerging) {
    struct Case {
        ItemLines lines;
        std::string blocks;
    } cases[] = {
        {{}, "{\"type\":\"starting\"},{\"type\":\"essential\"}," + kEmptyTail},
        // Slots 1, 3 and 6 give three items, no gaps.
        {{{{}, {3001, 0, 3002, 0, 0, 771500}}},
         "{\"type\":\"starting\"},{\"items\":[{\"count\":1,\"id\":\"3001\"},{\"count\":1,\"id\":\"3002\"},"
         "{\"count\":1,\"id\":\"771500\"}],\"type\":\"essential\"}," +
             kEmptyTail},
        // The same id twice stays two items.
        {{{{2003, 2003}}},
         "{\"items\":[{\"count\":1,\"id\":\"2003\"},{\"count\":1,\"id\":\"2003\"}],\"type\":\"starting\"},"
         "{\"type\":\"essential\"}," +
             kEmptyTail},
    };
    for (const Case& c : cases) EXPECT_EQ(gamefiles::BuildItemSetText(c.lines, "Annie"), Wrap(c.blocks));
}
