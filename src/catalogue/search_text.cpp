/*
 * Builds the folded search texts and queries and matches one against the other. Both sides pass
 * through the same Fold, which is what lets a plain substring search ignore ASCII case and
 * full-width forms. Terms are separated by line feeds that SearchQuery strips from queries, so a
 * match cannot run from one term into the next.
 */
#include "catalogue/search_text.h"

namespace catalogue {
namespace {

constexpr wchar_t kTermBreak = L'\n';

wchar_t Fold(wchar_t c) {
    // Full-width forms U+FF01..U+FF5E mirror ASCII 0x21..0x7E; the ideographic
    // space is a full-width blank.
    if (c >= 0xFF01 && c <= 0xFF5E) c = static_cast<wchar_t>(c - 0xFF01 + 0x21);
    if (c == 0x3000) c = L' ';
    // Has to follow the width step: full-width A, U+FF21, first becomes 0x41 and only then "a".
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    return c;
}

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}

void AppendTerms(std::wstring& out, std::wstring_view terms) {
    for (wchar_t c : terms) {
        if (c == kSearchTermSeparator) c = kTermBreak;
        out += Fold(c);
    }
}

}  // namespace

std::wstring FoldForSearch(std::wstring_view text) {
    std::wstring folded(text);
    for (wchar_t& c : folded) c = Fold(c);
    return folded;
}

std::wstring SearchQuery(std::wstring_view typed) {
    std::wstring query;
    query.reserve(typed.size());
    for (wchar_t c : typed) {
        c = Fold(c);
        // Tested after folding, so a full-width bar is dropped as well.
        if (c == L'\r' || c == kTermBreak || c == kSearchTermSeparator) continue;
        query += c;
    }
    size_t first = 0;
    while (first < query.size() && IsBlank(query[first])) ++first;
    size_t last = query.size();
    while (last > first && IsBlank(query[last - 1])) --last;
    return query.substr(first, last - first);
}

std::wstring ChampionSearchText(std::wstring_view name, std::wstring_view key, std::wstring_view terms) {
    std::wstring text;
    text.reserve(name.size() + key.size() + terms.size() + 2);
    AppendTerms(text, name);
    text += kTermBreak;
    AppendTerms(text, key);
    // Without terms there is no trailing break. Name "Annie", key "Annie" and terms "an|ann" give
    // four lines: annie, annie, an, ann.
    if (!terms.empty()) {
        text += kTermBreak;
        AppendTerms(text, terms);
    }
    return text;
}

std::wstring ItemSearchText(std::wstring_view name, std::wstring_view terms) {
    std::wstring text;
    text.reserve(name.size() + terms.size() + 1);
    AppendTerms(text, name);
    if (!terms.empty()) {
        text += kTermBreak;
        AppendTerms(text, terms);
    }
    return text;
}

bool MatchesSearch(std::wstring_view searchText, std::wstring_view query) {
    return query.empty() || searchText.find(query) != std::wstring_view::npos;
}

}  // namespace catalogue
