/*
 * Computes where everything in a message box goes, from the skin's measures, the text and icon
 * sizes and the style, without touching a window. The box size comes first, since the outline, the
 * close button and the button row are all placed from its right or bottom edge. Two small mappings
 * go with it: from style to icon number, and from pressed control to the result code.
 */
#include "dialogs/message_box_layout.h"

#include <algorithm>

namespace {

// The lowest four bits of the style choose the buttons and the next four the icon; higher flags
// such as MB_DEFBUTTON2 have no effect here.
constexpr UINT kButtonSetMask = 0x0F;
constexpr UINT kIconMask = 0xF0;
// Room for the third button of a yes/no/cancel box.
constexpr int kThirdButtonExtra = 55;
// The text sits a little below the top margin.
constexpr int kTextTopOffset = 5;
constexpr int kTextBottomOffset = 7;

// The rectangles stay empty until LayOutMessageBox fills them from left to right in this order. A
// set not listed gets the single OK button.
std::vector<MessageBoxButtonPlace> ButtonsFor(UINT buttonSet) {
    switch (buttonSet) {
        case MB_OKCANCEL:
            return {{kMsgBoxOkId, L"确定", L"ok", {}}, {kMsgBoxCancelId, L"取消", L"cancel", {}}};
        case MB_YESNOCANCEL:
            return {{kMsgBoxYesId, L"是", L"ok", {}},
                    {kMsgBoxNoId, L"否", L"cancel", {}},
                    {kMsgBoxCancelId, L"取消", L"cancel", {}}};
        case MB_YESNO:
            // Escape means "never mind", as the close button does, not "no".
            return {{kMsgBoxYesId, L"是", L"ok", {}}, {kMsgBoxNoId, L"否", L"no", {}}};
        default:
            return {{kMsgBoxOkId, L"确定", L"ok", {}}};
    }
}

int FirstButtonLeft(UINT buttonSet, int width, int buttonWidth, int gap) {
    switch (buttonSet) {
        case MB_OKCANCEL:
        case MB_YESNO:
            // Centres the pair with its gap: width 400, buttons of 80 and a gap of 10 give (400 -
            // 160 - 10) / 2 = 115.
            return (width - 2 * buttonWidth - gap) / 2;
        case MB_YESNOCANCEL:
            return (width - 3 * buttonWidth - gap) / 3;
        default:
            return (width - buttonWidth) / 2;
    }
}

}  // namespace

int MessageBoxIconIndex(UINT style) {
    switch (style & kIconMask) {
        case MB_ICONEXCLAMATION:
            return 1;
        case MB_ICONQUESTION:
            return 2;
        case MB_ICONHAND:
            return 3;
        default:
            // A style without icon bits ends here too, just like MB_ICONINFORMATION.
            return 4;
    }
}

int MessageBoxButtonResult(int controlId) {
    switch (controlId) {
        case kMsgBoxOkId:
            return IDOK;
        case kMsgBoxCancelId:
        case kMsgBoxCloseId:
            return IDCANCEL;
        case kMsgBoxYesId:
            return IDYES;
        case kMsgBoxNoId:
            return IDNO;
        default:
            return 0;
    }
}

MessageBoxLayout LayOutMessageBox(const MessageBoxSkin& skin, SIZE text, SIZE icon, SIZE closeStrip, UINT style) {
    const int m = skin.margin;
    const int c = skin.titleHeight;
    const int u = skin.buttonSize.cx;
    const int h = skin.buttonSize.cy;
    const int s = skin.buttonGap;
    const int g = skin.corner;
    const UINT buttonSet = style & kButtonSetMask;

    MessageBoxLayout layout;
    // Three margins stand left of the icon, between icon and text, and at the right; the second
    // value keeps room for two buttons. With margin 10, text 200 wide, icon 32 and buttons of 80,
    // the width is max(262, 190) = 262.
    layout.width = std::max<int>(text.cx + 3 * m + icon.cx, 3 * m + 2 * u);
    if (buttonSet == MB_YESNOCANCEL) layout.width += kThirdButtonExtra;
    layout.height = std::max<int>(h + 3 * m + c + icon.cy, text.cy + 3 * m + h + c);
    const int w = layout.width;
    const int hh = layout.height;

    // Each corner is cut diagonally by g, and the last point repeats the first to close the shape.
    layout.outline = {{g, 0},  {w - g - 1, 0},  {w, g}, {w, hh - g - 1}, {w - g - 1, hh},
                      {g, hh}, {0, hh - g - 1}, {0, g}, {g, 0}};

    // The strip is taken as four equal pictures side by side, so one is a quarter of its width. A
    // missing strip has size 0 and leaves the close button empty.
    const int cw = closeStrip.cx / 4;
    const int ch = closeStrip.cy;
    const int r = skin.closeRight;
    const int t = skin.closeTop;
    // A title position of (0, 0) means none is set, and the caption then starts one close button's
    // width from the left.
    if (skin.titlePos.x != 0 || skin.titlePos.y != 0) {
        layout.caption = {skin.titlePos.x, skin.titlePos.y, w - r - cw, skin.titlePos.y + ch};
    } else {
        layout.caption = {cw, t, w - r - cw, t + ch};
    }
    layout.closeButton = {w - r - cw, t, w - r, t + ch};

    layout.hasIcon = icon.cx > 0 && icon.cy > 0;
    if (layout.hasIcon) layout.icon = {m, c + m, m + icon.cx, c + m + icon.cy};
    const int iconWidth = layout.hasIcon ? icon.cx : 0;
    layout.text = {2 * m + iconWidth, c + m + kTextTopOffset, w - m, c + m + text.cy + kTextBottomOffset};

    layout.buttons = ButtonsFor(buttonSet);
    int left = FirstButtonLeft(buttonSet, w, u, s);
    for (MessageBoxButtonPlace& button : layout.buttons) {
        button.rect = {left, hh - h - m, left + u, hh - m};
        left += u + s;
    }
    return layout;
}
