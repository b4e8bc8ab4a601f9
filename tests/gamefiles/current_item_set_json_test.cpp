// Today's item-set document, byte for byte: what the game client reads from the
// champion's folder and imports from the clipboard.
#include "gamefiles/current_item_set_json.h"

#include <gtest/gtest.h>

#include <string>

#include "gamefiles/item_set_paste.h"

using plans::ItemLines;

namespace {

// Spells out the expected JSON by hand, so that a change in member order, spacing or escaping
// fails, and then sends one result through the paste reader to see that the plan comes back. Names
// supplies a title with five fixed block names, and Document wraps the champions, blocks and title
// of a case in the members that stay the same. The cases vary one part at a time: the lines, the
// names or the champion id.
gamefiles::ItemSetNames Names(std::wstring title) {
    return {std::move(title), {L"Start", L"Core", L"Attack", L"Defence", L"Potions"}};
}

// The arguments go in unchanged, so callers pass them as finished JSON: blocks already joined by
// commas, the title already escaped. An empty champions string gives an empty array. The members
// stand in alphabetical order and the closing newline is part of the text.
std::string Document(const std::string& champions, const std::string& blocks, const std::string& title) {
    return "{\"associatedChampions\":[" + champions + "],\"associatedMaps\":[11],\"blocks\":[" + blocks +
           "],\"map\":\"any\",\"mode\":\"any\",\"priority\":false,\"sortrank\":0,\"title\":\"" + title +
           "\",\"type\":\"custom\"}\n";
}

TEST(CurrentItemSetText, GivesOneBlockPerFilledLine) {
    struct Case {
        const char* what;
        ItemLines lines;
        std::string blocks;
    } cases[] = {
        {"an empty plan has no blocks", ItemLines{}, ""},
        {"gaps in a line close up, in slot order; empty lines give no block",
         ItemLines{{{0, 1001, 0, 2003, 0, 0}, {}, {0, 0, 0, 0, 0, 3089}, {}, {}}},
         "{\"items\":[{\"count\":1,\"id\":\"1001\"},{\"count\":1,\"id\":\"2003\"}],\"type\":\"Start\"},"
         "{\"items\":[{\"count\":1,\"id\":\"3089\"}],\"type\":\"Attack\"}"},
        {"an item in two slots is two entries, never merged",
         ItemLines{{{}, {}, {}, {}, {2003, 3006, 2003, 0, 0, 2003}}},
         "{\"items\":[{\"count\":1,\"id\":\"2003\"},{\"count\":1,\"id\":\"3006\"},{\"count\":1,\"id\":\"2003\"},"
         "{\"count\":1,\"id\":\"2003\"}],\"type\":\"Potions\"}"},
        {"six-digit ids of today's shop stay whole", ItemLines{{{}, {323107, 0, 0, 0, 0, 0}, {}, {}, {}}},
         "{\"items\":[{\"count\":1,\"id\":\"323107\"}],\"type\":\"Core\"}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gamefiles::BuildCurrentItemSetText(Names(L"Mid"), c.lines, 1), Document("1", c.blocks, "Mid"))
            << c.what;
}

TEST(CurrentItemSetText, TitlesAreUtf8AndTheChampionIsNamedByItsId) {
    const ItemLines lines{{{1001, 0, 0, 0, 0, 0}}};
    // Stops inside the type string, so each case adds its own block name and the closing quote and
    // brace.
    const std::string block = "{\"items\":[{\"count\":1,\"id\":\"1001\"}],\"type\":\"";
    struct Case {
        const char* what;
        gamefiles::ItemSetNames names;
        int32_t championId;
        std::string expected;
    } cases[] = {
        {"Chinese names, raw UTF-8 without escapes",
         {L"\u65B9\u6848 1", {L"\u51FA\u95E8\u88C5\uFF08\u65E7\u7248\u5546\u5E97\uFF09"}},
         103,
         Document("103",
                  block + "\xE5\x87\xBA\xE9\x97\xA8\xE8\xA3\x85\xEF\xBC\x88\xE6\x97\xA7\xE7\x89\x88\xE5\x95\x86"
                          "\xE5\xBA\x97\xEF\xBC\x89\"}",
                  "\xE6\x96\xB9\xE6\xA1\x88 1")},
        {"a character beyond the first plane, and quotes and backslashes escaped",
         {L"\U0001F525 \"A\\B\"", {L"x"}},
         1,
         Document("1", block + "x\"}", "\xF0\x9F\x94\xA5 \\\"A\\\\B\\\"")},
        {"a champion the data set gives no id names no champion", {L"T", {L"x"}}, 0, Document("", block + "x\"}", "T")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gamefiles::BuildCurrentItemSetText(c.names, lines, c.championId), c.expected) << c.what;
}

TEST(CurrentItemSetText, HasNoByteOrderMarkAndReadsBackAsThePlan) {
    const ItemLines lines{{{1001, 2003, 2003, 0, 0, 0}, {3006}, {}, {}, {2003}}};
    const std::string text = gamefiles::BuildCurrentItemSetText(Names(L"\u65B9\u6848"), lines, 1);
    EXPECT_NE(text.rfind("{", 0), std::string::npos) << "starts with the document, no byte-order mark";
    const gamefiles::LineTitles titles = {"Start", "Core", "Attack", "Defence", "Potions"};
    // Accepts every id, so no item is dropped for being unknown and the count depends on the text
    // alone.
    const gamefiles::PastedBuild back = gamefiles::ReadPastedItemSet(
        text, [](int32_t) { return true; }, titles);
    EXPECT_EQ(back.refusal, gamefiles::PasteRefusal::None);
    EXPECT_EQ(back.taken, 5);
    EXPECT_EQ(back.lines, lines) << "each block back onto its line, the empty ones between them kept";
}

}  // namespace
