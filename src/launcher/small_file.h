// Reading a small file that another program may hold open.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace launcher {

// The file's bytes when it is a regular file of at most `limit` bytes; a larger
// one is refused from its size, before anything is read.
std::optional<std::string> ReadSmallFile(const std::wstring& path, size_t limit);

bool RegularFileExists(const std::wstring& path);

}  // namespace launcher
