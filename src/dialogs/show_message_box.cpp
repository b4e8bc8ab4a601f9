/*
 * Runs a box built from the shared skin settings and falls back to the system's box when that
 * fails.
 */
#include "dialogs/show_message_box.h"

#include "dialogs/dlg_message_box.h"
#include "dialogs/message_box_skin.h"

int ShowMessageBox(HWND, const wchar_t* text, const wchar_t* caption, UINT style) {
    const MessageBoxSkin& skin = TheMessageBoxSkin();
    DlgMessgeBox box(skin.templateId, skin.module);
    box.SetText(text);
    box.SetCaption(caption);
    box.SetStyle(style);
    HWND active = ::GetActiveWindow();
    if (box.RunModal(active) == -1) {
        // Null becomes an empty string here, since MessageBoxW titles a box with a null caption as
        // an error.
        return ::MessageBoxW(active, text ? text : L"", caption ? caption : L"", style);
    }
    return box.Result();
}
