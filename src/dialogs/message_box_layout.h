// Where everything of a skinned message box goes, worked out from the skin, the
// measured text, the icon and the close-button strip. Pure arithmetic, so every
// size and position can be checked without a window.
#pragma once
#include <windows.h>

#include <vector>

#include "dialogs/message_box_skin.h"

// Control ids of a message box.
enum MessageBoxControlId : int {
    kMsgBoxCloseId = 0,
    kMsgBoxCaptionId = 1,
    kMsgBoxIconId = 2,
    kMsgBoxTextId = 3,
    kMsgBoxOkId = 4,
    kMsgBoxCancelId = 5,
    kMsgBoxYesId = 6,
    kMsgBoxNoId = 7,
};

// The large icon of "user32.dll" the box shows for a style: 1 exclamation,
// 2 question, 3 hand, and 4 (information) for anything else, no icon bits included.
int MessageBoxIconIndex(UINT style);

// What a button press makes ShowMessageBox return (the close button: IDCANCEL);
// 0 for an id that is no button.
int MessageBoxButtonResult(int controlId);

struct MessageBoxButtonPlace {
    int id;
    const wchar_t* text;
    // Return invokes the control named "ok", Escape the first one named "cancel".
    const wchar_t* name;
    RECT rect;
};

struct MessageBoxLayout {
    int width = 0;
    int height = 0;
    std::vector<POINT> outline;  // the window region, an octagon (first point repeated)
    RECT caption{};
    RECT closeButton{};
    bool hasIcon = false;
    RECT icon{};
    RECT text{};
    std::vector<MessageBoxButtonPlace> buttons;  // left to right
};

// text: the measured message (width, height); icon: the icon picture's size
// (0 x 0 without one); closeStrip: the close-button strip's size (four frames).
MessageBoxLayout LayOutMessageBox(const MessageBoxSkin& skin, SIZE text, SIZE icon, SIZE closeStrip, UINT style);
