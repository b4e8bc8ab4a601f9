// The game client's lockfile: one line "name:pid:port:password:protocol" that it
// publishes while it runs. Bytes in, fields out; no file access here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace launcher {

// A larger file is not a lockfile; it is not read at all.
inline constexpr size_t kMaxLockfileBytes = 1024;

struct ClientLockfile {
    uint32_t processId = 0;
    uint16_t port = 0;
    // Secret: never written to a file, a log, a command line or a window.
    std::string password;
};

// The client's port and password when the text is one well-formed lockfile line
// (a line end after it is allowed) that offers HTTPS on a port from 1 to 65535;
// nothing otherwise.
std::optional<ClientLockfile> ParseLockfile(std::string_view text);

}  // namespace launcher
