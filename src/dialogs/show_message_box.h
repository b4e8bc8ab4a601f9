// The program's message box: the skinned DlgMessgeBox shaped by MessageBoxSkin.
#pragma once
#include <windows.h>

#include <string>

#include "platform/message_box.h"

// Shows text with caption and the Win32 style (MB_OK, MB_OKCANCEL, MB_YESNO or
// MB_YESNOCANCEL with an MB_ICON* value) modally over the active window and
// returns the button pressed: IDOK, IDCANCEL (also the close button), IDYES or
// IDNO. The owner argument is not used. When the skinned box cannot be made (no
// template set, or none in the program's resources) the system's box is shown
// instead, so a message never goes unseen.
int ShowMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT style);

// The skinned message box behind the interface that apply and restore report through.
class SkinnedMessageBox : public platform::IMessageBox {
public:
    int Show(const std::wstring& text, const std::wstring& caption, UINT style) override {
        return ShowMessageBox(::GetActiveWindow(), text.c_str(), caption.c_str(), style);
    }
};
