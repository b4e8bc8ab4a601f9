#include "catalogue/data_sources.h"

#include "platform/scoped_win.h"

namespace catalogue {

std::optional<std::string> ReadXmlResource(HMODULE module, int id) {
    if (!module) return std::nullopt;
    HRSRC info = ::FindResourceW(module, MAKEINTRESOURCEW(id), L"XML");
    if (!info) return std::nullopt;
    HGLOBAL loaded = ::LoadResource(module, info);
    if (!loaded) return std::nullopt;
    const void* data = ::LockResource(loaded);
    if (!data) return std::nullopt;
    return std::string(static_cast<const char*>(data), ::SizeofResource(module, info));
}

bool RegularFileExists(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::string> ReadFileBytes(const std::wstring& path) {
    platform::ScopedHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        file.Release();
        return std::nullopt;
    }
    std::string bytes;
    char buffer[64 * 1024];
    DWORD read = 0;
    while (::ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr)) {
        if (read == 0) return bytes;
        bytes.append(buffer, read);
    }
    return std::nullopt;
}

bool HasSavedPlan(const std::wstring& planFile, const std::wstring& championKey) {
    // The plan store writes plan 1 first, so a non-empty key "1" means at least one plan.
    wchar_t value[256] = {};
    ::GetPrivateProfileStringW(championKey.c_str(), L"1", L"", value, 256, planFile.c_str());
    return value[0] != L'\0';
}

}  // namespace catalogue
