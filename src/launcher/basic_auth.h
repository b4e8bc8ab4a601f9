// The HTTP basic authentication value the game client expects.
#pragma once
#include <string>
#include <string_view>

namespace launcher {

// Standard base64 (with padding) of the bytes.
std::string Base64(std::string_view bytes);

// "Basic " followed by base64 of "riot:<password>".
std::string ClientAuthorization(std::string_view password);

}  // namespace launcher
