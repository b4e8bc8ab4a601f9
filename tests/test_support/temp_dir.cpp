/*
 * Gives tests a scratch folder of their own and small helpers to fill and inspect it. A TempDir
 * creates its folder on construction and has RemoveTree delete it with all its contents on
 * destruction, so files written below its path need no clean-up of their own.
 */
#include "test_support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace test_support {

TempDir::TempDir() {
    wchar_t base[MAX_PATH];
    ::GetTempPathW(MAX_PATH, base);
    static unsigned counter = 0;
    for (;;) {
        // The process id keeps parallel test programs apart and the counter separates folders
        // within one; a name already in use moves on to the next number.
        path_ = std::wstring(base) + L"recitem-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                std::to_wstring(++counter) + L"\\";
        if (::CreateDirectoryW(path_.c_str(), nullptr)) break;
    }
}

TempDir::~TempDir() {
    RemoveTree(path_);
}

void RemoveTree(const std::wstring& path) {
    std::wstring dir = path;
    // Callers may pass the path with or without the final backslash.
    if (!dir.empty() && dir.back() != L'\\') dir.push_back(L'\\');
    WIN32_FIND_DATAW found;
    HANDLE find = ::FindFirstFileW((dir + L"*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            // These two entries name the folder itself and its parent, which must not be deleted.
            if (name == L"." || name == L"..") continue;
            const std::wstring full = dir + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(full);
            else {
                ::SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                ::DeleteFileW(full.c_str());
            }
        } while (::FindNextFileW(find, &found));
        ::FindClose(find);
    }
    ::RemoveDirectoryW(dir.c_str());
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
    std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFileBytes(const std::wstring& path) {
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FileExists(const std::wstring& path) {
    // Also true for a folder, since only the presence of attributes is tested.
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace test_support
