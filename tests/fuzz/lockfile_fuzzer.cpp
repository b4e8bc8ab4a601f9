// The game client's lockfile: any bytes are refused or give a port from 1 to 65535
// and a password of printable ASCII that can go into a header, which the line holds
// between its third and fourth colon; and the line rebuilt from what was taken reads
// back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_checks.h"
#include "launcher/lockfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lockfile = launcher::ParseLockfile(text);
    if (!lockfile) return 0;
    FUZZ_CHECK(size <= launcher::kMaxLockfileBytes);
    FUZZ_CHECK(lockfile->port >= 1);
    FUZZ_CHECK(!lockfile->password.empty());
    for (const char c : lockfile->password) FUZZ_CHECK(c > 0x20 && c < 0x7f && c != ':');
    FUZZ_CHECK(text.find(":" + lockfile->password + ":https") != std::string_view::npos);

    const std::string rebuilt = "LeagueClient:" + std::to_string(lockfile->processId) + ":" +
                                std::to_string(lockfile->port) + ":" + lockfile->password + ":https";
    const auto again = launcher::ParseLockfile(rebuilt);
    FUZZ_CHECK(again && again->port == lockfile->port && again->password == lockfile->password &&
               again->processId == lockfile->processId);
    return 0;
}
