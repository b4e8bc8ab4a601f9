// The one check every path built from a champion key goes through.
#include "gamefiles/champion_key.h"

#include <gtest/gtest.h>

#include <string>

#include "gamefiles/recommended_paths.h"

using gamefiles::ChampionKeyProblem;

// Pins down which champion keys may become folder and file names, and which paths are built from
// them. Keys that CheckChampionKey refuses must also make BuildRecommendedPaths return nothing, so
// a caller that builds paths without checking first still gets none. Whether a key may be written
// into an item-set file is a separate, stricter question about its characters, asked through
// IsAsciiChampionKey. A key can therefore be good enough for deleting files and still be refused
// for writing them.
TEST(ChampionKey, RealKeysPass) {
    // Console, Com10, LPT and Nullifier only resemble device names and must pass. A single dot
    // inside a key, as in a.b, is allowed too, while a..b is refused below.
    for (const wchar_t* key : {L"Annie", L"MonkeyKing", L"Aatrox", L"Chogath", L"KSante", L"Nunu", L"Kaisa", L"Velkoz",
                               L"A", L"Console", L"Com10", L"LPT", L"Nullifier", L"a.b"})
        EXPECT_EQ(gamefiles::CheckChampionKey(key), ChampionKeyProblem::None) << key;
}

// Where several reasons apply, the table fixes which one is reported: "..\..\Windows" has both
// dots and backslashes and counts as a forbidden character. Device names are matched without
// regard to case and with an extension ignored, even after a space, as in "NUL .x".
TEST(ChampionKey, HostileKeysAreRefused) {
    struct Case {
        // A wstring rather than a pointer, so the key with a null inside keeps its 8 characters.
        // Read as a plain C string it would end after "nul" and test something else.
        std::wstring key;
        ChampionKeyProblem problem;
    } cases[] = {
        {L"", ChampionKeyProblem::Empty},
        {L"..\\..\\Windows", ChampionKeyProblem::ForbiddenCharacter},
        {L"Annie\\..", ChampionKeyProblem::ForbiddenCharacter},
        {L"a/b", ChampionKeyProblem::ForbiddenCharacter},
        {L"C:", ChampionKeyProblem::ForbiddenCharacter},
        {L"C:Windows", ChampionKeyProblem::ForbiddenCharacter},
        {L"Annie:stream", ChampionKeyProblem::ForbiddenCharacter},
        {L"a<b", ChampionKeyProblem::ForbiddenCharacter},
        {L"a>b", ChampionKeyProblem::ForbiddenCharacter},
        {L"a\"b", ChampionKeyProblem::ForbiddenCharacter},
        {L"a|b", ChampionKeyProblem::ForbiddenCharacter},
        {L"a?b", ChampionKeyProblem::ForbiddenCharacter},
        {L"*", ChampionKeyProblem::ForbiddenCharacter},
        {L"tab\there", ChampionKeyProblem::ForbiddenCharacter},
        {L"line\nbreak", ChampionKeyProblem::ForbiddenCharacter},
        {std::wstring(L"nul\0byte", 8), ChampionKeyProblem::ForbiddenCharacter},
        {L"..", ChampionKeyProblem::DotName},
        {L".", ChampionKeyProblem::DotName},
        {L"...", ChampionKeyProblem::DotName},
        {L"a..b", ChampionKeyProblem::DotName},
        {L"Annie.", ChampionKeyProblem::DotName},
        {L"Annie ", ChampionKeyProblem::DotName},
        {L"CON", ChampionKeyProblem::DeviceName},
        {L"con", ChampionKeyProblem::DeviceName},
        {L"Prn", ChampionKeyProblem::DeviceName},
        {L"aux.json", ChampionKeyProblem::DeviceName},
        {L"NUL .x", ChampionKeyProblem::DeviceName},
        {L"COM1", ChampionKeyProblem::DeviceName},
        {L"lpt9", ChampionKeyProblem::DeviceName},
        {L"COM\u00B9", ChampionKeyProblem::DeviceName},
        {L"CONIN$", ChampionKeyProblem::DeviceName},
        {L"conout$", ChampionKeyProblem::DeviceName},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gamefiles::CheckChampionKey(c.key), c.problem) << c.key.c_str();
        // The game path is a valid one, so only the key can be the reason for getting no paths.
        EXPECT_FALSE(gamefiles::BuildRecommendedPaths(L"C:\\Game\\", c.key)) << c.key.c_str();
    }
}

// Item-set files take only keys that read the same as UTF-8 and in any 8-bit code page.
TEST(ChampionKey, OnlyPrintableAsciiKeysGoIntoItemSetFiles) {
    // The last key covers both ends of the printable range, the space (0x20) and the tilde (0x7E).
    for (const wchar_t* key : {L"Annie", L"MonkeyKing", L"KSante", L"a.b", L"~ !"})
        EXPECT_TRUE(gamefiles::IsAsciiChampionKey(key)) << key;
    // An empty key fails as well, and 0x7F lies just one above the last accepted character.
    for (const wchar_t* key : {L"", L"Annié", L"安妮", L"Kai\u2019Sa", L"tab\tkey", L"del\x7F"})
        EXPECT_FALSE(gamefiles::IsAsciiChampionKey(key)) << key;
}

TEST(RecommendedPaths, NamesEveryFileOfTheChampion) {
    const auto paths = gamefiles::BuildRecommendedPaths(L"C:\\LoL\\", L"MonkeyKing");
    ASSERT_TRUE(paths);
    const std::wstring in = L"C:\\LoL\\Game\\DATA\\Characters\\MonkeyKing\\Recommended\\";
    EXPECT_EQ(paths->charactersFolder, L"C:\\LoL\\Game\\DATA\\Characters");
    EXPECT_EQ(paths->championFolder, L"C:\\LoL\\Game\\DATA\\Characters\\MonkeyKing");
    EXPECT_EQ(paths->recommendedFolder, L"C:\\LoL\\Game\\DATA\\Characters\\MonkeyKing\\Recommended");
    EXPECT_EQ(paths->itemSetFile, in + L"MonkeyKing.json");
    EXPECT_EQ(paths->copyFile, in + L"KelvoMonkeyKing.json");
    // The order counts, because the arrays are compared element by element. The first and third
    // entries are the two files an apply writes, so a restore removes both along with the other
    // names.
    const std::array<std::wstring, 5> restore = {in + L"MonkeyKing.json", in + L"MonkeyKingSR.json",
                                                 in + L"KelvoMonkeyKing.json", in + L"OBMonkeyKing.json",
                                                 in + L"aa.json"};
    EXPECT_EQ(paths->restoreFiles, restore);
    EXPECT_FALSE(gamefiles::BuildRecommendedPaths(L"", L"MonkeyKing")) << "no paths into the current folder";
}
