// Every framework control of the main window, as data: id, kind, rectangle and
// set-up, in the order the window creates them. The order matters: the layout's
// hit test prefers the control added last, so each small delete or remove button
// comes right after the tab or slot it sits on.
#pragma once
#include <windows.h>

#include <vector>

namespace mainwindow {

enum class ControlKind { Button, Label };

// COLORREF "not set" of the framework.
inline constexpr COLORREF kUnsetColor = 0x010101;

struct ControlEntry {
    int id = 0;
    ControlKind kind = ControlKind::Label;
    RECT rect{};
    // Literal text, or string `textString` of the resource module, put into
    // `textFormat` ("%s") when one is given. Nothing set: no text.
    const wchar_t* text = nullptr;
    unsigned textString = 0;
    const wchar_t* textFormat = nullptr;
    // PNG picture of the resource module: a button's four-frame strip, a label's
    // picture (background or link picture).
    unsigned picture = 0;
    bool pictureIsLink = false;
    // Buttons: normal, hot, pushed, disabled. Labels: [0] is the text colour.
    bool hasTextColors = false;
    COLORREF textColors[4] = {kUnsetColor, kUnsetColor, kUnsetColor, kUnsetColor};
    // Buttons: check kind (1 toggle, 2 check box) and group id range.
    int checkKind = 0;
    int groupFirst = 0;
    int groupLast = 0;
    bool checked = false;
    bool disabled = false;
    bool hidden = false;
    // Labels.
    COLORREF backColor = kUnsetColor;
    COLORREF outerBorder = kUnsetColor;
    COLORREF innerBorder = kUnsetColor;
    bool hasTextStyle = false;
    UINT textStyle = 0;
    int lineGap = -1;
    // Buttons: where the caption goes (right edge 0: the whole button).
    RECT textRect{};
};

// The controls created before the two lists, in creation order.
std::vector<ControlEntry> ControlsBeforeLists();
// The control created after the lists and the auxiliary windows: the hint line.
ControlEntry HintLineEntry();

// The string behind a champion type check box (index 0 is "all").
unsigned TypeFilterString(int filterIndex);

}  // namespace mainwindow
