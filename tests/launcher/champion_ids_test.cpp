// Champion keys by numeric id from a data set, and from the built-in ones.
#include "launcher/champion_ids.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Of the six elements two reach the map. NoId carries no Id, Zero and Negative are not above 0,
// and Again repeats 103, which stays with Ahri because the first element of an id keeps it.
TEST(ChampionIds, MapsEachPositiveIdToItsKeyAsWritten) {
    const char xml[] =
        "<Heroes>"
        "<champion Key=\"Ahri\" Id=\"103\" Name=\"a\" Type=\"0\"/>"
        "<champion Key=\"MonkeyKing\" Id=\"62\" Name=\"w\" Type=\"0\"/>"
        "<champion Key=\"NoId\" Name=\"n\" Type=\"0\"/>"
        "<champion Key=\"Zero\" Id=\"0\" Name=\"z\" Type=\"0\"/>"
        "<champion Key=\"Negative\" Id=\"-4\" Name=\"z\" Type=\"0\"/>"
        "<champion Key=\"Again\" Id=\"103\" Name=\"d\" Type=\"0\"/>"
        "</Heroes>";
    const launcher::ChampionKeysById keys = launcher::ReadChampionKeysById(xml);
    EXPECT_EQ(keys, (launcher::ChampionKeysById{{62, L"MonkeyKing"}, {103, L"Ahri"}}));
    // Text that is not well-formed yields an empty map, so the caller has no separate error to
    // handle.
    EXPECT_TRUE(launcher::ReadChampionKeysById("<not xml").empty());
}

#ifdef RECITEM_DATA_DIR
TEST(ChampionIds, TheBuiltInDataSetsNameTheChampionsTheClientPicks) {
    for (const char* edition : {RECITEM_DATA_DIR "/hero.xml", RECITEM_DATA_DIR "/current/hero.xml"}) {
        std::ifstream file(edition, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being read as a function
        // declaration.
        const std::string xml((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const launcher::ChampionKeysById keys = launcher::ReadChampionKeysById(xml);
        // A data set that could not be opened reads as empty text and fails here, before the
        // lookups by id.
        EXPECT_GT(keys.size(), 100u) << edition;
        EXPECT_EQ(keys.at(1), L"Annie") << edition;
        EXPECT_EQ(keys.at(103), L"Ahri") << edition;
        EXPECT_EQ(keys.at(62), L"MonkeyKing") << edition;
    }
}
#endif

}  // namespace
