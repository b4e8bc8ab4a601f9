/*
 * Checks text and picture lookups by number in two resource modules from the program's folder.
 * Both are loaded as data files, so none of their code runs.
 */
#include "platform/resource_string.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/app_directory.h"

TEST(ResourceString, MissingIsEmptyAndLongIsCutTo255) {
    HMODULE module =
        ::LoadLibraryExW((platform::GetAppDirectory() + L"TestStrings.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(platform::LoadResourceStringFrom(module, 1), L"短");
    EXPECT_EQ(platform::LoadResourceStringFrom(module, 7), L"");
    // The size proves the cut, and the first twelve characters prove that the start of the text is
    // kept.
    const std::wstring cut = platform::LoadResourceStringFrom(module, 2);
    EXPECT_EQ(cut.size(), 255u);
    EXPECT_EQ(cut.substr(0, 12), L"012345678901");
    EXPECT_EQ(platform::LoadResourceStringFrom(nullptr, 1), L"");
    ::FreeLibrary(module);
}

TEST(ResourceString, BuiltResourceModuleAnswersByNumber) {
    HMODULE module =
        ::LoadLibraryExW((platform::GetAppDirectory() + L"Resources.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(platform::LoadResourceStringFrom(module, 319), L"全部英雄");
    // Each picture must be found under its type and number and hold more than 100 bytes, so an
    // empty entry fails.
    for (const auto& [type, id] : {std::pair{L"PNG", 427}, std::pair{L"JPG", 100}}) {
        HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(id), type);
        ASSERT_NE(found, nullptr) << id;
        EXPECT_GT(::SizeofResource(module, found), 100u);
    }
    ::FreeLibrary(module);
}
