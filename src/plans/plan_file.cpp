#include "plans/plan_file.h"

#include <windows.h>

#include "platform/scoped_win.h"

namespace plans {
namespace {

constexpr DWORD kValueBufferUnits = 256;
constexpr unsigned char kUtf16LeMark[2] = {0xFF, 0xFE};

platform::ScopedHandle OwnFileHandle(HANDLE handle) {
    return platform::ScopedHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

}  // namespace

std::wstring PlanFile::Read(const std::wstring& section, const std::wstring& key) const {
    wchar_t buffer[kValueBufferUnits] = {};
    ::GetPrivateProfileStringW(section.c_str(), key.c_str(), L"", buffer, kValueBufferUnits, path_.c_str());
    return buffer;
}

bool PlanFile::IsUtf16() const {
    platform::ScopedHandle file =
        OwnFileHandle(::CreateFileW(path_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    unsigned char head[2] = {};
    DWORD got = 0;
    return ::ReadFile(file.Get(), head, sizeof head, &got, nullptr) && got == sizeof head &&
           head[0] == kUtf16LeMark[0] && head[1] == kUtf16LeMark[1];
}

bool PlanFile::CanHold(const std::wstring& text) const {
    if (::GetFileAttributesW(path_.c_str()) == INVALID_FILE_ATTRIBUTES || IsUtf16()) return true;
    if (text.empty()) return true;
    BOOL usedDefault = FALSE;
    const int bytes = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()),
                                            nullptr, 0, nullptr, &usedDefault);
    return bytes > 0 && !usedDefault;
}

bool PlanFile::CreateIfMissing() const {
    platform::ScopedHandle file = OwnFileHandle(::CreateFileW(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return ::GetLastError() == ERROR_FILE_EXISTS;
    DWORD written = 0;
    return ::WriteFile(file.Get(), kUtf16LeMark, sizeof kUtf16LeMark, &written, nullptr) &&
           written == sizeof kUtf16LeMark;
}

bool PlanFile::Write(const std::wstring& section, const std::wstring& key, const std::wstring& value) const {
    if (!CreateIfMissing()) return false;
    if (!::WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), path_.c_str())) return false;
    return Read(section, key) == value;
}

}  // namespace plans
