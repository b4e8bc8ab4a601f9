/*
 * Builds a basic authentication value: ClientAuthorization joins user name and password, and
 * Base64 encodes them three bytes at a time.
 */
#include "launcher/basic_auth.h"

#include <cstdint>

namespace launcher {

std::string Base64(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups: 5 bytes give (5 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The cast to unsigned char comes first, since a negative char would be sign-extended over
        // the bits of its neighbours.
        const uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                               static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                               static_cast<unsigned char>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) out.push_back(kAlphabet[(group >> shift) & 0x3F]);
    }
    const size_t rest = bytes.size() - i;
    // The missing bytes count as zero bits and are marked by padding: "M" becomes "TQ==" and "Ma"
    // becomes "TWE=".
    if (rest > 0) {
        uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2) group |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        out.push_back(kAlphabet[(group >> 18) & 0x3F]);
        out.push_back(kAlphabet[(group >> 12) & 0x3F]);
        out.push_back(rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=');
        out.push_back('=');
    }
    return out;
}

std::string ClientAuthorization(std::string_view password) {
    std::string credentials = "riot:";
    credentials.append(password);
    std::string value = "Basic " + Base64(credentials);
    // The plain credentials go no further than this function.
    for (char& c : credentials) c = '\0';
    return value;
}

}  // namespace launcher
