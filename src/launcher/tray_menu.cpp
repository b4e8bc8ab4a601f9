/*
 * Builds the notification icon's menu afresh on each call, so its texts and check mark follow the
 * arguments, runs it at the pointer and returns the choice to the caller instead of sending it to
 * the owner window.
 */
#include "launcher/tray_menu.h"

#include <string>

#include "launcher/launcher_strings.h"
#include "platform/resource_string.h"
#include "platform/scoped_win.h"

namespace launcher {

UINT ShowTrayMenu(HWND owner, HINSTANCE strings, bool following) {
    platform::ScopedMenu menu(::CreatePopupMenu());
    if (!menu) return kCommandNone;
    ::AppendMenuW(menu.Get(), MF_STRING, kCommandOpen,
                  platform::LoadResourceStringFrom(strings, IDS_MENU_OPEN).c_str());
    ::AppendMenuW(menu.Get(), MF_STRING | (following ? MF_CHECKED : MF_UNCHECKED), kCommandFollow,
                  platform::LoadResourceStringFrom(strings, IDS_MENU_FOLLOW).c_str());
    ::AppendMenuW(menu.Get(), MF_STRING, kCommandChooseGame,
                  platform::LoadResourceStringFrom(strings, IDS_MENU_CHOOSE_GAME).c_str());
    ::AppendMenuW(menu.Get(), MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu.Get(), MF_STRING, kCommandQuit,
                  platform::LoadResourceStringFrom(strings, IDS_MENU_QUIT).c_str());
    ::SetMenuDefaultItem(menu.Get(), kCommandOpen, FALSE);

    POINT at{};
    ::GetCursorPos(&at);
    // Without the foreground the menu would stay open after a click elsewhere.
    ::SetForegroundWindow(owner);
    // TPM_RETURNCMD makes this call wait until the menu closes and return the item's id.
    // Dismissing the menu gives 0, which is kCommandNone, the same answer as when no menu could be
    // created.
    const UINT command = static_cast<UINT>(::TrackPopupMenu(
        menu.Get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON | TPM_BOTTOMALIGN, at.x, at.y, 0, owner, nullptr));
    ::PostMessageW(owner, WM_NULL, 0, 0);
    return command;
}

}  // namespace launcher
