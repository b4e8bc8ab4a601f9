// Numbers of the launcher's own resources (res/RecItemLauncher.rc).
#pragma once

#define IDI_LAUNCHER_ICON 1

#define IDS_LAUNCHER_TOOLTIP 101
#define IDS_MENU_OPEN 102
#define IDS_MENU_FOLLOW 103
#define IDS_MENU_CHOOSE_GAME 104
#define IDS_MENU_QUIT 105
#define IDS_PICKER_TITLE 106
#define IDS_WRONG_FOLDER 107
#define IDS_MESSAGE_CAPTION 108
