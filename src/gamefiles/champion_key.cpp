/*
 * Decides whether a key may become a file name, and separately whether it is plain printable
 * ASCII. The checks run from simple to complex, and the later ones rely on the earlier ones having
 * passed.
 */
#include "gamefiles/champion_key.h"

#include <string>

namespace gamefiles {
namespace {

bool IsForbiddenInFileName(wchar_t c) {
    return c < 32 || std::wstring_view(L"<>:\"/\\|?*").find(c) != std::wstring_view::npos;
}

// Folds only a to z, so the result does not depend on the locale.
std::wstring UpperAscii(std::wstring_view text) {
    std::wstring upper(text);
    for (wchar_t& c : upper)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    return upper;
}

// Windows treats a device name as the device whatever extension follows it, and
// ignores spaces before the extension.
bool IsDeviceName(std::wstring_view key) {
    // Without a dot, find gives npos and the whole key is the stem. For "con .txt" the stem is
    // "con ", trimmed to "con" and matched as CON.
    std::wstring_view stem = key.substr(0, key.find(L'.'));
    while (!stem.empty() && stem.back() == L' ') stem.remove_suffix(1);
    const std::wstring upper = UpperAscii(stem);
    for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"})
        if (upper == device) return true;
    // The length must be exactly 4, so "COM1" is refused while "COM10" and "COM0" pass.
    if (upper.size() == 4 && (upper.compare(0, 3, L"COM") == 0 || upper.compare(0, 3, L"LPT") == 0)) {
        // COM1-9 and LPT1-9, and the superscript digits Windows also accepts there.
        const wchar_t last = upper[3];
        return (last >= L'1' && last <= L'9') || last == L'\u00B9' || last == L'\u00B2' || last == L'\u00B3';
    }
    return false;
}

}  // namespace

// Reports the first problem only: "a/.." gives ForbiddenCharacter, not DotName.
ChampionKeyProblem CheckChampionKey(std::wstring_view key) {
    if (key.empty()) return ChampionKeyProblem::Empty;
    for (wchar_t c : key)
        if (IsForbiddenInFileName(c)) return ChampionKeyProblem::ForbiddenCharacter;
    // back() needs a non-empty key, which the first check guarantees.
    if (key.find(L"..") != std::wstring_view::npos || key.back() == L'.' || key.back() == L' ')
        return ChampionKeyProblem::DotName;
    if (IsDeviceName(key)) return ChampionKeyProblem::DeviceName;
    return ChampionKeyProblem::None;
}

bool IsAsciiChampionKey(std::wstring_view key) {
    for (wchar_t c : key)
        if (c < 32 || c > 126) return false;
    // The loop accepts an empty key, so it is refused here.
    return !key.empty();
}

}  // namespace gamefiles
