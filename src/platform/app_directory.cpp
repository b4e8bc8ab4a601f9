/*
 * Derives the running program's folder from its module path: the text is cut just after the last
 * backslash, so C:\App\x.exe gives C:\App\.
 */
#include "platform/app_directory.h"

#include <windows.h>

namespace platform {

std::wstring DirectoryOfPath(const std::wstring& programPath) {
    const size_t slash = programPath.rfind(L'\\');
    if (slash == std::wstring::npos) return programPath;
    return programPath.substr(0, slash + 1);
}

std::wstring GetAppDirectory() {
    wchar_t buffer[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return DirectoryOfPath(buffer);
}

}  // namespace platform
