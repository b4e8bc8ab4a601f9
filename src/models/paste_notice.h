// What the player is told after pasting a build from the clipboard.
#pragma once
#include <string>

#include "gamefiles/item_set_paste.h"

namespace models {

inline constexpr wchar_t kPasteCaption[] = L"粘贴方案";
inline constexpr wchar_t kCopyCaption[] = L"复制方案";
inline constexpr wchar_t kCopyMenuText[] = L"复制方案\tCtrl+C";
inline constexpr wchar_t kPasteMenuText[] = L"粘贴方案\tCtrl+V";
inline constexpr wchar_t kNoClipboardTextNotice[] = L"剪贴板中没有文字，未作修改。";
inline constexpr wchar_t kClipboardBusyNotice[] = L"剪贴板正被其他程序占用，请稍后再试。";
inline constexpr wchar_t kCopyFailedNotice[] = L"未能把方案复制到剪贴板。";

// "已粘贴 12 件装备，3 件未识别。" and what did not fit, or why nothing was taken:
// a build without one item this edition knows is refused like text that is no build.
std::wstring PasteNoticeText(const gamefiles::PastedBuild& build);

// Said after the paste when it replaced unsaved edits of the plan (undo brings them back).
std::wstring ReplacedEditsNotice(const std::wstring& planName);

}  // namespace models
