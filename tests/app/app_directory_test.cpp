// The program-directory rule.
#include "platform/app_directory.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

TEST(AppDirectory, KeepsTheFolderAndOneBackslash) {
    EXPECT_EQ(platform::DirectoryOfPath(L"C:\\Tools\\RecItem.exe"), L"C:\\Tools\\");
    EXPECT_EQ(platform::DirectoryOfPath(L"C:\\RecItem.exe"), L"C:\\");
    // Without a backslash there is no folder to cut out, and the whole text comes back.
    EXPECT_EQ(platform::DirectoryOfPath(L"RecItem.exe"), L"RecItem.exe");

    wchar_t self[MAX_PATH];
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring dir = platform::GetAppDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), L'\\');
    // Searching backwards from position 0 can match only there, so 0 means that the folder is the
    // start of the program's path.
    EXPECT_EQ(std::wstring(self).rfind(dir, 0), 0u);
    EXPECT_EQ(std::wstring(self).find(L'\\', dir.size()), std::wstring::npos) << "file name is not part of it";
}
