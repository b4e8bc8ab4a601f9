// LocalInfo.ini readers and the program-directory rule.
#include "app/local_info.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/app_directory.h"
#include "test_support/temp_dir.h"

namespace {

// The name is appended without a separator, so dir.path() has to end in a backslash. Every call
// for one folder uses the same file name, so a test must read each content before writing the
// next.
std::wstring WriteIni(const test_support::TempDir& dir, const std::string& content) {
    const std::wstring path = dir.path() + L"LocalInfo.ini";
    test_support::WriteFileBytes(path, content);
    return path;
}

}  // namespace

// The cases cover a path without the backslash, one that has it already, an empty value, which
// must not turn into a lone backslash, and the right key in the wrong section.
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
    for (const Case& c : cases) EXPECT_EQ(app::ReadGamePath(WriteIni(dir, c.ini)), c.expected) << c.ini;
    EXPECT_EQ(app::ReadGamePath(dir.path() + L"missing.ini"), L"");
}

TEST(LocalInfo, SelectedChampionDefaultsToNullAndIsCutTo29Characters) {
    test_support::TempDir dir;
    // The default is the four-letter text NULL, not an empty string, whether the file or just the
    // key is missing.
    EXPECT_EQ(app::ReadSelectedChampion(dir.path() + L"missing.ini"), L"NULL");
    EXPECT_EQ(app::ReadSelectedChampion(WriteIni(dir, "[SELECT_STAT]\r\nOTHER=1\r\n")), L"NULL");
    EXPECT_EQ(app::ReadSelectedChampion(WriteIni(dir, "[SELECT_STAT]\r\nCHAMPION=MonkeyKing\r\n")), L"MonkeyKing");
    // Six characters over the limit, so exactly the first 29 must remain.
    const std::string longKey(35, 'k');
    EXPECT_EQ(app::ReadSelectedChampion(WriteIni(dir, "[SELECT_STAT]\r\nCHAMPION=" + longKey + "\r\n")),
              std::wstring(29, L'k'));
}

TEST(AppDirectory, KeepsTheFolderAndOneBackslash) {
    EXPECT_EQ(app::DirectoryOfPath(L"C:\\Tools\\RecItem.exe"), L"C:\\Tools\\");
    EXPECT_EQ(app::DirectoryOfPath(L"C:\\RecItem.exe"), L"C:\\");
    EXPECT_EQ(app::DirectoryOfPath(L"RecItem.exe"), L"RecItem.exe");

    wchar_t self[MAX_PATH];
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring dir = app::GetAppDirectory();
    ASSERT_FALSE(dir.empty());
    // The folder ends in a backslash and no further one follows it in the full path, so only the
    // file name was cut off.
    EXPECT_EQ(dir.back(), L'\\');
    EXPECT_EQ(std::wstring(self).rfind(dir, 0), 0u);
    EXPECT_EQ(std::wstring(self).find(L'\\', dir.size()), std::wstring::npos) << "file name is not part of it";
}
