// What the search fields match a query against, and the matching rule. Each
// champion and item carries one search text: its names and the terms the
// catalogue script wrote for it (English name, pinyin in full and as initials,
// for items the sub-filter names that list it), folded to lower case and
// separated by line feeds, which a single-line query can never hold. A query
// matches when, folded the same way, it occurs in one of the terms.
#pragma once
#include <string>
#include <string_view>

namespace catalogue {

// Separates the terms of the data sets' search attributes.
inline constexpr wchar_t kSearchTermSeparator = L'|';

// ASCII letters and the full-width forms of ASCII (what a Chinese input method
// gives in full-width mode) to lower-case ASCII; everything else unchanged.
std::wstring FoldForSearch(std::wstring_view text);

// The query as it is matched: folded, without leading or trailing blanks, and
// with line breaks and the term separator removed. Empty: every entry matches.
std::wstring SearchQuery(std::wstring_view typed);

// A champion's search text from its Name, Key and the data set's Search terms.
std::wstring ChampionSearchText(std::wstring_view name, std::wstring_view key, std::wstring_view terms);
// An item's search text from its name and the data set's search terms.
std::wstring ItemSearchText(std::wstring_view name, std::wstring_view terms);

// Whether query (made by SearchQuery) matches a search text; an empty query always does.
bool MatchesSearch(std::wstring_view searchText, std::wstring_view query);

}  // namespace catalogue
