/*
 * Turns a champion's name and type codes into display text; the code-to-string mapping is shared
 * with the type check boxes, so both show the same names.
 */
#include "mainwindow/champion_header_text.h"

namespace mainwindow {
namespace {

void ReplaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to) {
    // An empty `from` would match at every position and the loop would never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::wstring ChampionCaptionMarkup(const std::wstring& name) {
    std::wstring caption = name;
    ReplaceAll(caption, L"(", L" - ");
    ReplaceAll(caption, L")", L"");
    return L"<b>" + caption + L"</b>";
}

// The numbers are not one run: "6" is 320, so they cannot be computed from the code. 0 means "not
// a type code".
unsigned TypeNameString(wchar_t code) {
    switch (code) {
        case L'1':
            return 245;
        case L'2':
            return 246;
        case L'3':
            return 247;
        case L'4':
            return 248;
        case L'5':
            return 249;
        case L'6':
            return 320;
        case L'7':
            return 250;
        case L'8':
            return 251;
        case L'9':
            return 252;
        case L'a':
            return 253;
        case L'b':
            return 254;
        default:
            return 0;
    }
}

std::wstring ChampionTypeLine(const std::wstring& type, const StringLoader& loadString) {
    // One pass over the codes, so a name that happens to hold a code character is
    // never replaced again.
    std::wstring line;
    for (wchar_t code : type) {
        // Tested first because TypeNameString also gives 0 for "0", which would then be copied as
        // it stands.
        if (code == L'0')
            line += L"类型:";
        else if (TypeNameString(code) != 0)
            line += L" " + loadString(TypeNameString(code));
        else
            line += code;
    }
    return line;
}

}  // namespace mainwindow
