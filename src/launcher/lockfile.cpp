/*
 * Turns the lockfile's text into the client's process id, port and password, or into nothing.
 * ParseLockfile checks the size, takes off the line end, splits at the colons and then tests each
 * field; a single bad field rejects the whole text, so callers never see a half-filled result.
 */
#include "launcher/lockfile.h"

#include <vector>

namespace launcher {
namespace {

// Ten digits are enough for 4294967295, and even 9999999999 fits the 64-bit sum, so it cannot
// overflow before the comparison with the largest value.
std::optional<uint32_t> DecimalNumber(std::string_view text, uint32_t largest) {
    if (text.empty() || text.size() > 10) return std::nullopt;
    uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value > largest) return std::nullopt;
    return static_cast<uint32_t>(value);
}

// The password goes into an HTTP header: printable ASCII only, so that nothing in
// it can end the header or start another.
bool IsPrintableToken(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        // Starting at 0x21 shuts out the space too. Bytes above 0x7f fail whether char is signed
        // or not: as negative numbers they are below the range, otherwise above it.
        if (c < 0x21 || c > 0x7e) return false;
    }
    return true;
}

}  // namespace

std::optional<ClientLockfile> ParseLockfile(std::string_view text) {
    if (text.size() > kMaxLockfileBytes) return std::nullopt;
    // One line: a single line end (LF or CRLF) may follow it.
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (text.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;

    std::vector<std::string_view> fields;
    size_t start = 0;
    // The text after the last colon is a field as well, even when empty: "a:1:2:b:https" gives
    // five fields, and one more colon at the end gives six and is refused.
    for (;;) {
        const size_t colon = text.find(':', start);
        fields.push_back(text.substr(start, colon == std::string_view::npos ? colon : colon - start));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    if (fields.size() != 5) return std::nullopt;

    const std::optional<uint32_t> processId = DecimalNumber(fields[1], 0xFFFFFFFFu);
    const std::optional<uint32_t> port = DecimalNumber(fields[2], 65535);
    if (fields[0].empty() || !processId || !port || *port == 0) return std::nullopt;
    if (!IsPrintableToken(fields[3]) || fields[4] != "https") return std::nullopt;

    ClientLockfile lockfile;
    lockfile.processId = *processId;
    lockfile.port = static_cast<uint16_t>(*port);
    lockfile.password = std::string(fields[3]);
    return lockfile;
}

}  // namespace launcher
