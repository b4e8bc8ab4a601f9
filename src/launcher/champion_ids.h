// Champion keys by the numeric ids the game client names picks by.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace launcher {

using ChampionKeysById = std::map<int32_t, std::wstring>;

// From a champion data set's text: each champion with a positive Id attribute, its
// Key exactly as written. Where two champions claim one id the first keeps it.
ChampionKeysById ReadChampionKeysById(std::string_view heroXml);

}  // namespace launcher
