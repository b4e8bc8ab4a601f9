// The launcher: a hidden top-level window that is the host client's window in the
// shared record, the notification icon and its menu, the tool it starts and the
// worker that follows champion select.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "host/host_record.h"
#include "launcher/client_watcher.h"
#include "launcher/tool_control.h"
#include "launcher/tray_icon.h"
#include "platform/scoped_win.h"

namespace launcher {

// Fixed names other programs rely on (a second copy, the uninstaller).
inline constexpr wchar_t kLauncherMutexName[] = L"Local\\RecItem-Launcher";
inline constexpr wchar_t kLauncherWindowClass[] = L"RecItemLauncher";

// Messages to the launcher's window.
inline constexpr UINT kTrayMessage = WM_APP + 1;
inline constexpr UINT kChampionPicked = WM_APP + 2;  // wParam: the champion's numeric id
// From a second copy: bring the tool to the front, starting it if needed.
inline constexpr UINT kOpenToolRequest = WM_APP + 3;

class LauncherApp {
public:
    explicit LauncherApp(HINSTANCE instance);
    ~LauncherApp();
    LauncherApp(const LauncherApp&) = delete;
    LauncherApp& operator=(const LauncherApp&) = delete;

    // Makes the window, the record and the host directory, finds the game (asking
    // the player when nothing is found), starts the tool and shows the icon.
    // False when the launcher cannot run at all.
    bool Start();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    void OnTray(LPARAM mouseMessage);
    void OnCommand(UINT command);
    void OnChampionPicked(int32_t championId);
    void FollowPending();
    void ChooseGameFolder();
    void SetGameFolder(const std::wstring& folder);
    void Quit();
    void OnCloseHandled();
    void OnQuitWait();
    void ShowIcon();

    std::wstring LocalInfo() const { return hostDirectory_ + L"LocalInfo.ini"; }

    HINSTANCE instance_;
    HWND window_ = nullptr;
    UINT taskbarCreated_ = 0;
    std::wstring programDirectory_;
    std::wstring hostDirectory_;
    std::unique_ptr<host::HostRecord> record_;
    std::unique_ptr<ToolControl> tool_;
    std::unique_ptr<ClientWatcher> watcher_;
    TrayIcon tray_;
    platform::ScopedIcon icon_;
    bool following_ = true;
    bool menuOpen_ = false;
    bool quitting_ = false;
    DWORD quitAnsweredAt_ = 0;
    // A champion picked while the tool was still starting, sent once its window is there.
    std::wstring pendingFollow_;
};

}  // namespace launcher
