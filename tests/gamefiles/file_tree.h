// Every file and folder below a root, as sorted relative paths, to show that an
// operation touched nothing it should not have.
#pragma once
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace gamefiles_test {

inline void CollectTree(const std::wstring& root, const std::wstring& relative, std::vector<std::wstring>& out) {
    WIN32_FIND_DATAW found;
    HANDLE find = ::FindFirstFileW((root + relative + L"*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        out.push_back(relative + name);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) CollectTree(root, relative + name + L"\\", out);
    } while (::FindNextFileW(find, &found));
    ::FindClose(find);
}

// root ends with a backslash.
inline std::vector<std::wstring> ListTree(const std::wstring& root) {
    std::vector<std::wstring> entries;
    CollectTree(root, L"", entries);
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace gamefiles_test
