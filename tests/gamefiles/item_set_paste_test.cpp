// Builds pasted as item-set JSON: the shapes real exports take, this program's own
// text read back, what does not fit, and text that is not an item set at all.
#include "gamefiles/item_set_paste.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "gamefiles/item_set_json.h"

namespace {

using gamefiles::PasteRefusal;
using gamefiles::ReadPastedItemSet;

// Ids missing here count as unknown in the cases below, such as 4645 and 9. An id added here
// changes those expected numbers.
const std::set<int32_t> kKnown = {1001, 1056, 2003, 3006, 3020, 3089, 3157};

// Passes no line titles, so blocks fill the lines in the order they stand in the text, whatever
// their type says.
gamefiles::PastedBuild Read(std::string_view text) {
    return ReadPastedItemSet(text, [](int32_t id) { return kKnown.count(id) != 0; });
}

plans::ItemLines Lines(std::initializer_list<std::initializer_list<int32_t>> rows) {
    plans::ItemLines lines{};
    size_t r = 0;
    for (const auto& row : rows) {
        size_t p = 0;
        for (int32_t id : row) lines[r][p++] = id;
        ++r;
    }
    return lines;
}

TEST(ItemSetPasteTest, RealWorldDocumentsGiveTheirBlocksInOrder) {
    struct Case {
        const char* what;
        std::string text;
        plans::ItemLines lines;
        // In these cases taken counts filled slots, unknown counts entries whose id is malformed
        // or not in kKnown, and leftOver counts copies of known items that found no slot. Two of
        // 1001 and nine of 2003 make eleven: six are taken and five left over. In a sixth block
        // the known 3157 is left over, while 9 still counts as unknown. A count of 1e30 is read as
        // one item, so 3006 gives one taken and none left over.
        int taken, unknown, leftOver;
    } cases[] = {
        {"game client export, pretty, CR LF, extra members, counts",
         "{\r\n  \"title\": \"Annie mid\",\r\n  \"associatedMaps\": [11, 12],\r\n  \"associatedChampions\": [1],\r\n"
         "  \"blocks\": [\r\n    {\"hideIfSummonerSpell\": \"\", \"items\": [{\"count\": 1, \"id\": \"1056\"},"
         " {\"count\": 2, \"id\": \"2003\"}], \"maxSummonerLevel\": -1, \"minSummonerLevel\": -1,"
         " \"showIfSummonerSpell\": \"\", \"type\": \"Starter\", \"recMath\": false},\r\n"
         "    {\"items\": [{\"count\": 1, \"id\": \"3020\"}, {\"count\": 1, \"id\": \"4645\"}], \"type\": \"Core\"}\r\n"
         "  ],\r\n  \"map\": \"SR\", \"mode\": \"any\", \"preferredItemSlots\": [], \"sortrank\": null,\r\n"
         "  \"startedFrom\": \"blank\", \"type\": \"custom\", \"uid\": \"8f0e\"\r\n}\r\n",
         Lines({{1056, 2003, 2003}, {3020}}), 4, 1, 0},
        {"web editor download: byte-order mark, numeric ids",
         "\xEF\xBB\xBF{\"blocks\":[{\"type\":\"a\",\"items\":[{\"id\":3006,\"count\":1}]},{\"type\":\"b\"},"
         "{\"type\":\"c\",\"items\":[{\"id\":3089}]}],\"title\":\"x\"}",
         Lines({{3006}, {}, {3089}}), 2, 0, 0},
        {"minimal", R"({"blocks":[{"items":[{"id":"1001"}]}]})", Lines({{1001}}), 1, 0, 0},
        {"seven items in a line, a count past the end",
         R"({"blocks":[{"items":[{"id":"1001","count":4},{"id":"2003"},{"id":"3006","count":2}]}]})",
         Lines({{1001, 1001, 1001, 1001, 2003, 3006}}), 6, 0, 1},
        {"nine of one item where four fit",
         R"({"blocks":[{"items":[{"id":"1001","count":2},{"id":"2003","count":9}]}]})",
         Lines({{1001, 1001, 2003, 2003, 2003, 2003}}), 6, 0, 5},
        {"counts too large to count stay at the largest number",
         R"({"blocks":[{"items":[{"id":"3006","count":9223372036854775807},{"id":"3089","count":18446744073709551615}]}]})",
         Lines({{3006, 3006, 3006, 3006, 3006, 3006}}), 6, 0, INT_MAX},
        {"a sixth block has no line",
         R"({"blocks":[{},{},{},{},{"items":[{"id":"3157"}]},{"items":[{"id":"3157"},{"id":"9"}]}]})",
         Lines({{}, {}, {}, {}, {3157}}), 1, 1, 1},
        {"ids that are no ids",
         R"({"blocks":[{"items":[{"id":"-1"},{"id":"3006.5"},{"id":3006.5},)"
         R"({"id":"99999999999"},{"id":1e30},{"id":true},{},7,{"id":"3006","count":1e30}]}]})",
         Lines({{3006}}), 1, 8, 0},
    };
    // The document text is long and partly unprintable, so a failure is labelled with the case's
    // description instead.
    for (const Case& c : cases) {
        const gamefiles::PastedBuild build = Read(c.text);
        EXPECT_EQ(build.refusal, PasteRefusal::None) << c.what;
        EXPECT_EQ(build.lines, c.lines) << c.what;
        EXPECT_EQ(build.taken, c.taken) << c.what;
        EXPECT_EQ(build.unknown, c.unknown) << c.what;
        EXPECT_EQ(build.leftOver, c.leftOver) << c.what;
    }
}

TEST(ItemSetPasteTest, ThisProgramsOwnItemSetReadsBackAsTheSameLines) {
    const plans::ItemLines lines = Lines({{1001, 0, 2003}, {}, {3006, 3006}, {}, {3157, 3157, 3157, 3157, 3157, 3157}});
    const gamefiles::PastedBuild build = Read(gamefiles::BuildItemSetText(lines, "Annie"));
    EXPECT_EQ(build.refusal, PasteRefusal::None);
    // The gap closes up, because the written text lists filled slots without their positions. The
    // empty lines keep their places, because each is written as a block without items and still
    // uses up a line when read in order.
    EXPECT_EQ(build.lines, Lines({{1001, 2003}, {}, {3006, 3006}, {}, {3157, 3157, 3157, 3157, 3157, 3157}}));
    EXPECT_EQ(build.taken, 10);
}

// Today's copy leaves empty lines out and titles each block as its line.
TEST(ItemSetPasteTest, BlocksTitledAsThisProgramsLinesGoBackOntoThem) {
    const gamefiles::LineTitles titles = {"Start", "Core", "Attack", "Defence", "Potions"};
    // Differs from Read in handing over the titles. It returns the lines alone, so a case here
    // does not check the refusal or the counts.
    const auto read = [&](const std::string& blocks) {
        return ReadPastedItemSet(
                   "{\"blocks\":[" + blocks + "]}", [](int32_t id) { return kKnown.count(id) != 0; }, titles)
            .lines;
    };
    const std::string potions = R"({"type":"Potions","items":[{"id":"2003"}]})";
    const std::string attack = R"({"type":"Attack","items":[{"id":"3089"}]})";
    // Starter is close to the title Start but not equal to it, so this block must not count as
    // titled.
    const std::string starter = R"({"type":"Starter","items":[{"id":"1001"}]})";
    struct Case {
        const char* what;
        std::string blocks;
        plans::ItemLines lines;
    } cases[] = {
        {"every block titled as a line", potions + "," + attack, Lines({{}, {}, {3089}, {}, {2003}})},
        {"one block titled otherwise: all in order", attack + "," + starter, Lines({{3089}, {1001}})},
        {"a line title twice: all in order", attack + "," + attack, Lines({{3089}, {3089}})},
        {"a block without a title: all in order", attack + R"(,{"items":[{"id":"1001"}]})", Lines({{3089}, {1001}})},
    };
    for (const Case& c : cases) EXPECT_EQ(read(c.blocks), c.lines) << c.what;
    // Without titles of its own the reader takes every set in order.
    EXPECT_EQ(Read("{\"blocks\":[" + potions + "]}").lines, Lines({{2003}}));
}

TEST(ItemSetPasteTest, TextThatIsNoItemSetIsRefusedWhole) {
    // Valid JSON with a block that could be taken, so its size is the one reason to refuse it. The
    // padding alone is as long as the limit, which puts the whole text above it.
    std::string large = R"({"blocks":[{"items":[{"id":"1001"}]}],"pad":")";
    large += std::string(gamefiles::kMaxPastedItemSetBytes, 'x') + "\"}";
    struct Case {
        const char* what;
        std::string text;
        PasteRefusal refusal;
    } cases[] = {
        {"plain text", "Annie: boots, then Rabadon", PasteRefusal::NotJson},
        {"empty", "", PasteRefusal::NotJson},
        {"trailing text", R"({"blocks":[{"items":[{"id":"1001"}]}]} and more)", PasteRefusal::NotJson},
        {"too deep", std::string(100000, '[') + std::string(100000, ']'), PasteRefusal::NotJson},
        {"too large", large, PasteRefusal::TooLarge},
        {"array root", R"([{"items":[{"id":"1001"}]}])", PasteRefusal::NotAnItemSet},
        {"no blocks", R"({"title":"x","items":[{"id":"1001"}]})", PasteRefusal::NotAnItemSet},
        {"empty blocks", R"({"blocks":[]})", PasteRefusal::NotAnItemSet},
        {"blocks not a list", R"({"blocks":{"items":[{"id":"1001"}]}})", PasteRefusal::NotAnItemSet},
    };
    for (const Case& c : cases) {
        // Some refused texts hold a readable item, such as the set followed by more words. The
        // empty lines and the zero taken show that no part of it comes through beside the refusal.
        const gamefiles::PastedBuild build = Read(c.text);
        EXPECT_EQ(build.refusal, c.refusal) << c.what;
        EXPECT_EQ(build.lines, plans::ItemLines{}) << c.what;
        EXPECT_EQ(build.taken, 0) << c.what;
    }
}

}  // namespace
