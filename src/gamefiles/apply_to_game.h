// The main window's apply button: writes the build the editor shows into the game
// (the files older game builds read, and the one today's game reads where the game
// has a config folder), or, while the champion's default build is shown, restores
// the game's default, and tells the user what happened.
#pragma once
#include <string>

#include "catalogue/champion_table.h"
#include "gamefiles/current_item_set_json.h"
#include "platform/message_box.h"

namespace gamefiles {

// The main window's view modes: the default build, the recommended builds, the user's plans.
inline constexpr int kViewDefaultBuild = 1067;
inline constexpr int kViewRecommendedBuilds = 1068;
inline constexpr int kViewUserPlans = 1069;

inline constexpr wchar_t kGameFilesCaption[] = L"装备推荐";
inline constexpr wchar_t kAppliedText[] = L"已应用到游戏。";
// The second line of the applied notice when today's game got the set too, followed
// by the file's path below the game folder.
inline constexpr wchar_t kAppliedWhereText[] = L"已写入 ";
inline constexpr wchar_t kRestoredText[] = L"已还原到游戏默认。";
inline constexpr wchar_t kApplyNoGamePathText[] = L"游戏路径未知，无法应用到游戏。";
inline constexpr wchar_t kRestoreNoGamePathText[] = L"游戏路径未知，无法还原到游戏默认。";
// Followed by the champion's key.
inline constexpr wchar_t kKeyRefusedText[] = L"英雄标识不能用作文件名，未修改游戏文件：\n";
// Followed by the path of the file.
inline constexpr wchar_t kNotWrittenText[] = L"未能写入以下文件，没有应用到游戏：\n";
inline constexpr wchar_t kNotDeletedText[] = L"未能删除以下文件，没有完全还原到游戏默认：\n";
// Every notice is an information box with one OK button.
inline constexpr unsigned kGameFilesNoticeStyle = 64;  // MB_ICONASTERISK | MB_OK

// shownLines are the five lines the editor shows; EMPTY_SLOT there means an empty slot.
// names title the set and its blocks in today's format. gamePath ends with a
// backslash; empty means unknown. Nothing happens without a champion.
void ApplyToGame(const catalogue::ChampionInfo* champion, int viewMode, const catalogue::ItemLines& shownLines,
                 const ItemSetNames& names, const std::wstring& gamePath, platform::IMessageBox& messageBox);

}  // namespace gamefiles
