#include "launcher/tray_menu.h"

#include <string>

#include "launcher/launcher_strings.h"

namespace launcher {
namespace {

std::wstring Text(HINSTANCE strings, UINT id) {
    wchar_t buffer[256] = {};
    ::LoadStringW(strings, id, buffer, static_cast<int>(std::size(buffer)));
    return buffer;
}

class ScopedMenu {
public:
    ScopedMenu() : menu_(::CreatePopupMenu()) {}
    ~ScopedMenu() {
        if (menu_) ::DestroyMenu(menu_);
    }
    ScopedMenu(const ScopedMenu&) = delete;
    ScopedMenu& operator=(const ScopedMenu&) = delete;
    HMENU Get() const { return menu_; }

private:
    HMENU menu_;
};

}  // namespace

UINT ShowTrayMenu(HWND owner, HINSTANCE strings, bool following) {
    ScopedMenu menu;
    if (!menu.Get()) return kCommandNone;
    ::AppendMenuW(menu.Get(), MF_STRING, kCommandOpen, Text(strings, IDS_MENU_OPEN).c_str());
    ::AppendMenuW(menu.Get(), MF_STRING | (following ? MF_CHECKED : MF_UNCHECKED), kCommandFollow,
                  Text(strings, IDS_MENU_FOLLOW).c_str());
    ::AppendMenuW(menu.Get(), MF_STRING, kCommandChooseGame, Text(strings, IDS_MENU_CHOOSE_GAME).c_str());
    ::AppendMenuW(menu.Get(), MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu.Get(), MF_STRING, kCommandQuit, Text(strings, IDS_MENU_QUIT).c_str());
    ::SetMenuDefaultItem(menu.Get(), kCommandOpen, FALSE);

    POINT at{};
    ::GetCursorPos(&at);
    // Without the foreground the menu would stay open after a click elsewhere.
    ::SetForegroundWindow(owner);
    const UINT command = static_cast<UINT>(::TrackPopupMenu(
        menu.Get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON | TPM_BOTTOMALIGN, at.x, at.y, 0, owner, nullptr));
    ::PostMessageW(owner, WM_NULL, 0, 0);
    return command;
}

}  // namespace launcher
