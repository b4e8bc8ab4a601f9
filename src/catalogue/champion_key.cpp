/*
 * Folds champion keys to lower case by the user's locale, and falls back to the key as given if
 * Windows cannot map it.
 */
#include "catalogue/champion_key.h"

#include <windows.h>

namespace catalogue {

std::wstring LowerCaseKey(const std::wstring& key) {
    if (key.empty()) return key;
    const int length = static_cast<int>(key.size());
    std::wstring lower(key.size(), L'\0');
    if (::LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_LOWERCASE, key.c_str(), length, lower.data(), length) != length) {
        return key;
    }
    return lower;
}

ChampionInfo* FindChampion(const ChampionTable& table, const std::wstring& key) {
    const auto found = table.find(LowerCaseKey(key));
    // The table keeps ownership; the pointer dies when a replacing fix overwrites the record.
    return found == table.end() ? nullptr : found->second.get();
}

}  // namespace catalogue
