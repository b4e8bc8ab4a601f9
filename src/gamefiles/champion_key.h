// A champion's key names folders and files: the champion's folder in the game
// installation, its item-set files, and its pictures. Keys come from data files in
// the host directory that anyone can edit, so every path built from a key goes
// through CheckChampionKey first, and a refused key builds no path at all.
//
// Refused: an empty key; any character Windows forbids in a file name (control
// characters and < > : " / \ | ? *), which covers path separators and drive colons;
// ".." anywhere; a trailing dot or space (Windows drops them, so "Annie." would name
// Annie's folder and "..." the folder above); a reserved device name (CON, PRN, AUX,
// NUL, COM1-9, LPT1-9, CONIN$, CONOUT$, with or without an extension, any case).
// Every real key is letters and digits ("MonkeyKing") and passes unchanged.
//
// No Windows headers here, so the rule builds and is tested anywhere.
#pragma once
#include <string_view>

namespace gamefiles {

enum class ChampionKeyProblem {
    None,
    Empty,
    ForbiddenCharacter,
    DotName,
    DeviceName,
};

ChampionKeyProblem CheckChampionKey(std::wstring_view key);
inline bool IsSafeChampionKey(std::wstring_view key) {
    return CheckChampionKey(key) == ChampionKeyProblem::None;
}

// An item-set file carries the key as text, which the JSON writer takes for UTF-8
// while the game reads it in the system's 8-bit code page: only a key of printable
// ASCII reads the same to both, and every real key is one.
bool IsAsciiChampionKey(std::wstring_view key);

}  // namespace gamefiles
