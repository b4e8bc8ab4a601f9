// Wide (UTF-16) text as UTF-8, for the documents the game and other tools read.
// No Windows headers here.
#pragma once
#include <string>
#include <string_view>

namespace gamefiles {

// A lone surrogate (which no valid name holds) becomes U+FFFD, so the result is
// always valid UTF-8.
std::string WideToUtf8(std::wstring_view text);

}  // namespace gamefiles
