// Wide text in the system's 8-bit code page, the way the game and the plan file's
// old readers see it. Characters the code page lacks become its default character.
#pragma once
#include <windows.h>

#include <string>
#include <string_view>

namespace platform {

inline std::string ToSystemCodePage(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int bytes = ::WideCharToMultiByte(CP_ACP, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return {};
    std::string narrow(static_cast<size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text.data(), size, narrow.data(), bytes, nullptr, nullptr);
    return narrow;
}

}  // namespace platform
