#include "launcher/tray_icon.h"

#include <shellapi.h>

namespace launcher {
namespace {
constexpr UINT kIconId = 1;
}

bool TrayIcon::Add(HWND window, UINT callbackMessage, HICON icon, const std::wstring& tooltip) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = window;
    data.uID = kIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = callbackMessage;
    data.hIcon = icon;
    lstrcpynW(data.szTip, tooltip.c_str(), static_cast<int>(std::size(data.szTip)));
    // After a taskbar restart the old icon is gone; an add that finds it still
    // there is answered by a modify.
    const bool shown = ::Shell_NotifyIconW(NIM_ADD, &data) || ::Shell_NotifyIconW(NIM_MODIFY, &data);
    if (shown) window_ = window;
    return shown;
}

void TrayIcon::Remove() {
    if (!window_) return;
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = window_;
    data.uID = kIconId;
    ::Shell_NotifyIconW(NIM_DELETE, &data);
    window_ = nullptr;
}

}  // namespace launcher
