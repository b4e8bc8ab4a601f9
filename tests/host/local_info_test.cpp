// LocalInfo.ini readers and writers.
#include "host/local_info.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "test_support/temp_dir.h"

namespace {

// Writes the bytes as given, without a byte-order mark. The file name is fixed, so a second call
// on the same folder replaces the earlier content; keep one call per check.
std::wstring WriteIni(const test_support::TempDir& dir, const std::string& content) {
    const std::wstring path = dir.path() + L"LocalInfo.ini";
    test_support::WriteFileBytes(path, content);
    return path;
}

}  // namespace

// An empty value, a key in another section and a missing file all give an empty path. A lone
// backslash would be wrong there, since it names the root of the current drive.
TEST(LocalInfo, GamePathGetsOneTrailingBackslashOnlyWhenSet) {
    struct Case {
        const char* ini;
        const wchar_t* expected;
    } cases[] = {
        {"[Run]\r\nGamePath=C:\\Games\\LoL\r\n", L"C:\\Games\\LoL\\"},
        {"[Run]\r\nGamePath=C:\\Games\\LoL\\\r\n", L"C:\\Games\\LoL\\"},
        {"[Run]\r\nGamePath=\r\n", L""},
        {"[Other]\r\nGamePath=C:\\x\r\n", L""},
    };
    test_support::TempDir dir;
    for (const Case& c : cases) EXPECT_EQ(host::ReadGamePath(WriteIni(dir, c.ini)), c.expected) << c.ini;
    EXPECT_EQ(host::ReadGamePath(dir.path() + L"missing.ini"), L"");
}

// The default is the four-letter text NULL, not an empty string, so callers have to compare with
// that word. It stands both for a missing file and for a missing key.
TEST(LocalInfo, SelectedChampionDefaultsToNullAndIsCutTo29Characters) {
    test_support::TempDir dir;
    EXPECT_EQ(host::ReadSelectedChampion(dir.path() + L"missing.ini"), L"NULL");
    EXPECT_EQ(host::ReadSelectedChampion(WriteIni(dir, "[SELECT_STAT]\r\nOTHER=1\r\n")), L"NULL");
    EXPECT_EQ(host::ReadSelectedChampion(WriteIni(dir, "[SELECT_STAT]\r\nCHAMPION=MonkeyKing\r\n")), L"MonkeyKing");
    // 35 characters go in and the first 29 come back; the rest is dropped without an error.
    const std::string longKey(35, 'k');
    EXPECT_EQ(host::ReadSelectedChampion(WriteIni(dir, "[SELECT_STAT]\r\nCHAMPION=" + longKey + "\r\n")),
              std::wstring(29, L'k'));
}

TEST(LocalInfo, WritersCreateAUnicodeFileThatTheReadersReadBack) {
    test_support::TempDir dir;
    const std::wstring path = dir.path() + L"LocalInfo.ini";
    // A game folder outside the 8-bit code page survives only in a UTF-16 file.
    const std::wstring game = L"D:\\\u6e38\u620f\\League of Legends";
    ASSERT_TRUE(host::WriteGamePath(path, game));
    ASSERT_TRUE(host::WriteSelectedChampion(path, L"Ahri"));
    // FF FE is the byte-order mark of UTF-16 in little-endian order. The INI functions of Windows
    // keep to 8-bit text in a file that does not start with it.
    EXPECT_EQ(test_support::ReadFileBytes(path).substr(0, 2), std::string("\xFF\xFE"));
    // The path was written without a final backslash; the reader adds it.
    EXPECT_EQ(host::ReadGamePath(path), game + L"\\");
    EXPECT_EQ(host::ReadSelectedChampion(path), L"Ahri");

    // Writing one value keeps the other; a second write replaces the first.
    ASSERT_TRUE(host::WriteSelectedChampion(path, L"MonkeyKing"));
    EXPECT_EQ(host::ReadGamePath(path), game + L"\\");
    EXPECT_EQ(host::ReadSelectedChampion(path), L"MonkeyKing");
}

TEST(LocalInfo, WritersKeepAnExistingFilesOtherSectionsAndRefuseAMissingFolder) {
    test_support::TempDir dir;
    const std::wstring path = WriteIni(dir, "[Other]\r\nKeep=1\r\n[Run]\r\nGamePath=C:\\Old\r\n");
    ASSERT_TRUE(host::WriteGamePath(path, L"C:\\New"));
    EXPECT_EQ(host::ReadGamePath(path), L"C:\\New\\");
    // The search is for plain 8-bit text, so it also shows that the existing file was not turned
    // into UTF-16, where a zero byte would follow each of these letters.
    EXPECT_NE(test_support::ReadFileBytes(path).find("Keep=1"), std::string::npos);
    // The writers create a missing file but not a missing folder, and report that as false.
    EXPECT_FALSE(host::WriteSelectedChampion(dir.path() + L"no such folder\\LocalInfo.ini", L"Ahri"));
}
