/*
 * Holds the message box settings in one function-local static and gives each setter a plain store
 * into it. The setters announce nothing, so a new value reaches a box only when that box reads the
 * settings. ShowMessageBox takes the template and module from the same object, and setting the
 * template also registers it as the presenter.
 */
#include "dialogs/message_box_skin.h"

#include "dialogs/show_message_box.h"
#include "uiframework/skin_dialog.h"
#include "uiframework/skin_frame.h"

// Built with the header's defaults on the first call; later calls return the same object, so the
// setters work in any order.
MessageBoxSkin& TheMessageBoxSkin() {
    static MessageBoxSkin skin;
    return skin;
}

void SetMsgBoxCloseOffset(int right, int top) {
    TheMessageBoxSkin().closeRight = right;
    TheMessageBoxSkin().closeTop = top;
}

void SetMsgBoxTitlePos(int x, int y) {
    TheMessageBoxSkin().titlePos = POINT{x, y};
}

void SetMsgBoxTitleHeight(int height) {
    TheMessageBoxSkin().titleHeight = height;
}

void SetMsgBoxMargin(int margin) {
    TheMessageBoxSkin().margin = margin;
}

void SetMsgBoxCorner(int corner) {
    TheMessageBoxSkin().corner = corner;
}

void SetMsgBoxTitleAlign(UINT align) {
    TheMessageBoxSkin().titleAlign = align;
}

void SetMsgBoxTemplate(UINT templateId) {
    TheMessageBoxSkin().templateId = templateId;
    SetSkinMessageBoxPresenter(&ShowMessageBox);
}

void SetMsgBoxModule(HMODULE module) {
    TheMessageBoxSkin().module = module;
}

// The array index is the button state: 0 normal, 1 hot, 2 pushed, 3 disabled.
void SetMsgBoxButtonColors(COLORREF normal, COLORREF hot, COLORREF pushed, COLORREF disabled) {
    COLORREF* colors = TheMessageBoxSkin().buttonColors;
    colors[0] = normal;
    colors[1] = hot;
    colors[2] = pushed;
    colors[3] = disabled;
}

void SetMsgBoxTitleColor(COLORREF color) {
    TheMessageBoxSkin().titleColor = color;
}

void SetMsgBoxTextColor(COLORREF color) {
    TheMessageBoxSkin().textColor = color;
}

void SetMsgBoxButtonSize(int width, int height) {
    TheMessageBoxSkin().buttonSize = SIZE{width, height};
}

void UseProgramMessageBoxSkin(HMODULE module) {
    SetMsgBoxCloseOffset(0, 0);
    SetMsgBoxButtonSize(86, 30);
    // A COLORREF is 0x00BBGGRR, so 0x8D7B70 is red 0x70, green 0x7B, blue 0x8D: disabled captions
    // turn grey while the other three states stay white.
    SetMsgBoxButtonColors(0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x8D7B70);
    SetMsgBoxTitleHeight(30);
    SetMsgBoxCorner(1);
    SetMsgBoxMargin(25);
    SetMsgBoxTitlePos(42, 8);
    SetMsgBoxTitleColor(0xFFFFFF);
    SetMsgBoxTextColor(0xFFFFFF);
    SetMsgBoxTitleAlign(0);
    SetMsgBoxTemplate(kSkinDialogTemplate);
    SetMsgBoxModule(module);
}
