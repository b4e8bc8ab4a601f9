#include <windows.h>

#include <string>

namespace platform {

std::wstring LoadResourceStringFrom(HMODULE module, UINT id) {
    // A 256-unit buffer: longer strings are cut to 255 characters.
    wchar_t buffer[256] = {};
    if (!module) return {};
    const int length = ::LoadStringW(module, id, buffer, 256);
    return std::wstring(buffer, length > 0 ? static_cast<size_t>(length) : 0);
}

}  // namespace platform
