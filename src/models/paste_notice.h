// What the player is told after pasting a build from the clipboard.
#pragma once
#include <string>

#include "gamefiles/item_set_paste.h"

namespace models {

inline constexpr wchar_t kPasteCaption[] = L"粘贴方案";
inline constexpr wchar_t kCopyMenuText[] = L"复制方案\tCtrl+C";
inline constexpr wchar_t kPasteMenuText[] = L"粘贴方案\tCtrl+V";
inline constexpr wchar_t kNoClipboardTextNotice[] = L"剪贴板中没有文字，未作修改。";

// "已粘贴 12 件装备，3 件未识别。" and what did not fit, or why nothing was taken.
std::wstring PasteNoticeText(const gamefiles::PastedBuild& build);

}  // namespace models
