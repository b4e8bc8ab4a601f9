// The settings that shape every skinned message box of the program. One set for
// the whole process: the main window fills it once when it is created, before any
// box can appear, and every box reads it while it builds itself.
#pragma once
#include <windows.h>

struct MessageBoxSkin {
    int closeRight = 0;  // close button's distance from the right edge
    int closeTop = 0;
    POINT titlePos{0, 0};  // (0, 0): the caption starts one close-button width from the left
    int titleHeight = 20;  // height of the caption strip
    int margin = 20;
    int corner = 5;       // how far the octagon cuts each corner
    UINT titleAlign = 1;  // label alignment: 0 left, DT_CENTER, DT_RIGHT
    UINT templateId = 0;  // dialog template of the program's own resources
    HMODULE module = nullptr;
    COLORREF buttonColors[4] = {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
    COLORREF titleColor = RGB(255, 255, 255);
    COLORREF textColor = RGB(255, 255, 255);
    SIZE buttonSize{80, 20};
    int buttonGap = 10;
};

// The process's settings (UI thread only).
MessageBoxSkin& TheMessageBoxSkin();

void SetMsgBoxCloseOffset(int right, int top);
void SetMsgBoxTitlePos(int x, int y);
void SetMsgBoxTitleHeight(int height);
void SetMsgBoxMargin(int margin);
void SetMsgBoxCorner(int corner);
void SetMsgBoxTitleAlign(UINT align);
// Setting a template also makes CSkinFrame::SkinMessageBox show the skinned box.
void SetMsgBoxTemplate(UINT templateId);
void SetMsgBoxModule(HMODULE module);
void SetMsgBoxButtonColors(COLORREF normal, COLORREF hot, COLORREF pushed, COLORREF disabled);
void SetMsgBoxTitleColor(COLORREF color);
void SetMsgBoxTextColor(COLORREF color);
void SetMsgBoxButtonSize(int width, int height);

// The program's look for every box: white captions and texts on 86 × 30 buttons,
// a 30-pixel caption strip, a one-pixel corner cut, built from the program's own
// dialog template in module. Set once by the main window before any box can come up.
void UseProgramMessageBoxSkin(HMODULE module);
