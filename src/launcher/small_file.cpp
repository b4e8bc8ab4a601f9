/*
 * Reads a whole file into memory if it is within the caller's limit, and tells files from folders.
 * An empty file gives an empty string, while a file that is too large or cannot be read gives
 * nothing.
 */
#include "launcher/small_file.h"

#include <windows.h>

#include "platform/scoped_win.h"

namespace launcher {

std::optional<std::string> ReadSmallFile(const std::wstring& path, size_t limit) {
    // The game client keeps its lockfile open while it runs: share everything.
    platform::ScopedHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    // CreateFileW reports failure with this value, not with null.
    if (file.Get() == INVALID_HANDLE_VALUE) {
        file.Release();
        return std::nullopt;
    }
    LARGE_INTEGER size{};
    // The size is checked before any memory is set aside for the content.
    if (!::GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0 || static_cast<uint64_t>(size.QuadPart) > limit)
        return std::nullopt;
    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!bytes.empty() && !::ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr))
        return std::nullopt;
    // The file may have become shorter since its size was taken; only the bytes really read are
    // kept.
    bytes.resize(read);
    return bytes;
}

bool RegularFileExists(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace launcher
