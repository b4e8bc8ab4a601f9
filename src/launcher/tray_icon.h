// The launcher's icon in the notification area.
#pragma once
#include <windows.h>

#include <string>

namespace launcher {

class TrayIcon {
public:
    TrayIcon() = default;
    ~TrayIcon() { Remove(); }
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Shows the icon; pointer events on it arrive at `window` as `callbackMessage`
    // with the mouse message in lParam. Called again after the taskbar restarts.
    bool Add(HWND window, UINT callbackMessage, HICON icon, const std::wstring& tooltip);
    void Remove();

private:
    HWND window_ = nullptr;
};

}  // namespace launcher
