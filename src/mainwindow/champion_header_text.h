// The texts of the champion header on the plan page: the caption in bold and the
// line naming the champion's types.
#pragma once
#include <functional>
#include <string>

namespace mainwindow {

// "<b>…</b>" around the name with every "(" turned into " - " and every ")"
// dropped: "title(name)" reads "title - name".
std::wstring ChampionCaptionMarkup(const std::wstring& name);

// A string of the resource module by number.
using StringLoader = std::function<std::wstring(unsigned id)>;

// The string numbers of type codes "1" to "9", "a" and "b" (code "0" means every
// champion and opens the line instead).
unsigned TypeNameString(wchar_t code);

// Type with "0" replaced by "类型:" and every other code by a space and its name:
// "015" reads "类型: 战士 射手". Other characters stay as they are.
std::wstring ChampionTypeLine(const std::wstring& type, const StringLoader& loadString);

}  // namespace mainwindow
