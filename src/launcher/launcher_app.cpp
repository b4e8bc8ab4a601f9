/*
 * Runs the launcher around one hidden window. Start sets up the window, the shared record, the
 * tool's control, the game folder and the watcher, in that order; after that everything arrives as
 * a window message and goes through Handle. A picked champion is saved to LocalInfo.ini and then
 * passed to the tool, at once or by a timer while the tool is still loading. Quitting takes
 * several messages: the tool is asked to close, its answer starts a second timer, and the window
 * is destroyed once the tool has ended. Meanwhile quitting_ holds back picks, menu commands and
 * open requests.
 */
#include "launcher/launcher_app.h"

#include "host/local_info.h"
#include "host/shared_record.h"
#include "launcher/champion_data.h"
#include "launcher/folder_picker.h"
#include "launcher/game_search_windows.h"
#include "launcher/launcher_paths.h"
#include "launcher/launcher_strings.h"
#include "launcher/tray_menu.h"
#include "platform/app_directory.h"
#include "platform/resource_string.h"

namespace launcher {
namespace {

constexpr UINT_PTR kPendingFollowTimer = 1;
constexpr UINT kPendingFollowMilliseconds = 250;
constexpr UINT_PTR kQuitWaitTimer = 2;
constexpr UINT kQuitWaitMilliseconds = 100;
// The tool's close handler returns once the player has answered and its picture
// workers have stopped, so after an agreement it ends within moments; when it still
// runs after this time, the player kept it open.
constexpr DWORD kToolEndMilliseconds = 8000;

constexpr wchar_t kLauncherSection[] = L"Launcher";
constexpr wchar_t kFollowKey[] = L"FollowChampionSelect";

}  // namespace

LauncherApp::LauncherApp(HINSTANCE instance) : instance_(instance) {}

LauncherApp::~LauncherApp() {
    if (watcher_) watcher_->Stop();
    tray_.Remove();
    // The tool and later hosts see that this host is gone.
    if (record_) record_->SetHostWindow(nullptr);
}

// The window comes first because the record publishes its handle and the folder picker uses it as
// owner. False also covers a close request that arrived while the player was being asked for the
// folder.
bool LauncherApp::Start() {
    programDirectory_ = platform::GetAppDirectory();
    hostDirectory_ = PrepareHostDirectory();
    if (hostDirectory_.empty()) return false;

    WNDCLASSEXW windowClass{sizeof(windowClass)};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance_;
    // A shared icon belongs to the system and must not be destroyed here, unlike the small one
    // loaded into icon_ below.
    windowClass.hIcon = static_cast<HICON>(
        ::LoadImageW(instance_, MAKEINTRESOURCEW(IDI_LAUNCHER_ICON), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    windowClass.lpszClassName = kLauncherWindowClass;
    if (!::RegisterClassExW(&windowClass)) return false;
    // Never shown: it stands for the host client in the record and receives the
    // icon's and the worker's messages. A top-level window, so that others can find
    // it by its class and close it.
    window_ = ::CreateWindowExW(0, kLauncherWindowClass, L"RecItem Launcher", WS_OVERLAPPED, CW_USEDEFAULT, 0,
                                CW_USEDEFAULT, 0, nullptr, nullptr, instance_, this);
    if (!window_) return false;

    record_ = std::make_unique<host::HostRecord>();
    if (!record_->IsOpen()) return false;
    record_->SetHostWindow(window_);
    record_->SetHostDirectory(hostDirectory_);
    // Made before the folder picker can appear: messages may reach the window while the picker is
    // open, and both Quit and an open request use tool_.
    tool_ = std::make_unique<ToolControl>(*record_, programDirectory_ + host::kToolProgramFile);

    // Following is on unless the file says otherwise: a missing key counts as 1.
    following_ = ::GetPrivateProfileIntW(kLauncherSection, kFollowKey, 1, LocalInfo().c_str()) != 0;
    const WindowsGameSearch search;
    const std::wstring saved = host::ReadGamePath(LocalInfo());
    std::optional<std::wstring> game = FindGameFolder(saved, search);
    if (!game) game = launcher::ChooseGameFolder(window_, instance_, search);
    // Closed while the player was being asked (an uninstaller's close request).
    if (!::IsWindow(window_)) return false;
    // Written only when the search came up with something other than the saved path.
    if (game && *game != saved) host::WriteGamePath(LocalInfo(), *game);

    watcher_ = std::make_unique<ClientWatcher>(window_, kChampionPicked);
    // When the player cancelled, the watcher still gets the saved path, which may be empty or no
    // longer hold the game.
    watcher_->SetGameFolder(game.value_or(saved));
    watcher_->SetFollowing(following_);
    watcher_->Start();

    // Explorer broadcasts this message when it makes the taskbar anew, for example after a
    // restart; notification icons are gone by then and have to be added again.
    taskbarCreated_ = ::RegisterWindowMessageW(L"TaskbarCreated");
    icon_.Reset(static_cast<HICON>(::LoadImageW(instance_, MAKEINTRESOURCEW(IDI_LAUNCHER_ICON), IMAGE_ICON,
                                                ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), 0)));
    ShowIcon();
    tool_->Open();
    return true;
}

void LauncherApp::ShowIcon() {
    tray_.Add(window_, kTrayMessage, icon_.Get(), platform::LoadResourceStringFrom(instance_, IDS_LAUNCHER_TOOLTIP));
}

// The object's pointer comes in with WM_NCCREATE and is kept in the window's user data. Messages
// that arrive before it find no pointer and get the default handling.
LRESULT CALLBACK LauncherApp::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* app = static_cast<LauncherApp*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // Set here because CreateWindowExW has not returned yet, while Handle already passes
        // window_ to DefWindowProcW.
        app->window_ = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(app));
    }
    auto* app = reinterpret_cast<LauncherApp*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!app) return ::DefWindowProcW(window, message, wParam, lParam);
    return app->Handle(message, wParam, lParam);
}

LRESULT LauncherApp::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case kTrayMessage:
            OnTray(lParam);
            return 0;
        case kChampionPicked:
            OnChampionPicked(static_cast<int32_t>(wParam));
            return 0;
        case kOpenToolRequest:
            if (!quitting_) tool_->Open();
            return 0;
        case kToolCloseHandled:
            OnCloseHandled();
            return 0;
        case WM_TIMER:
            if (wParam == kPendingFollowTimer) FollowPending();
            if (wParam == kQuitWaitTimer) OnQuitWait();
            return 0;
        case WM_CLOSE:
            // The menu's quit and any other program's close request are one thing.
            Quit();
            return 0;
        case WM_DESTROY:
            // Taken away while the window still exists, since the icon was added for this window.
            tray_.Remove();
            ::PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    // Until the message is registered taskbarCreated_ is 0, which is also the value of WM_NULL;
    // the second test keeps that from matching.
    if (message == taskbarCreated_ && taskbarCreated_ != 0) {
        ShowIcon();
        return 0;
    }
    return ::DefWindowProcW(window_, message, wParam, lParam);
}

void LauncherApp::OnTray(LPARAM mouseMessage) {
    switch (static_cast<UINT>(mouseMessage)) {
        case WM_LBUTTONDBLCLK:
            OnCommand(kCommandOpen);
            break;
        case WM_RBUTTONUP:
        case WM_CONTEXTMENU: {
            // The menu runs its own message loop, so another click on the icon can come in here
            // before ShowTrayMenu returns.
            if (menuOpen_) break;
            menuOpen_ = true;
            const UINT command = ShowTrayMenu(window_, instance_, following_);
            menuOpen_ = false;
            OnCommand(command);
            break;
        }
        default:
            break;
    }
}

void LauncherApp::OnCommand(UINT command) {
    if (quitting_) return;
    switch (command) {
        case kCommandOpen:
            tool_->Open();
            break;
        case kCommandFollow:
            following_ = !following_;
            watcher_->SetFollowing(following_);
            ::WritePrivateProfileStringW(kLauncherSection, kFollowKey, following_ ? L"1" : L"0", LocalInfo().c_str());
            break;
        case kCommandChooseGame:
            ChooseGameFolder();
            break;
        case kCommandQuit:
            Quit();
            break;
        default:
            break;
    }
}

// A cancelled picker leaves both the saved path and the watcher's folder as they were.
void LauncherApp::ChooseGameFolder() {
    const WindowsGameSearch search;
    if (const std::optional<std::wstring> game = launcher::ChooseGameFolder(window_, instance_, search))
        SetGameFolder(*game);
}

void LauncherApp::SetGameFolder(const std::wstring& folder) {
    host::WriteGamePath(LocalInfo(), folder);
    watcher_->SetGameFolder(folder);
}

// The pick is saved before the tool is contacted, because SendFollow takes no champion. Then one
// of three ways is taken: a ready tool is told to follow, one that is still loading is left to the
// timer, and when there is none it is started with the champion's key. An id without a key changes
// nothing.
void LauncherApp::OnChampionPicked(int32_t championId) {
    if (quitting_ || !following_) return;
    const std::optional<std::wstring> key = ChampionKeyForId(championId, hostDirectory_, programDirectory_);
    if (!key) return;
    host::WriteSelectedChampion(LocalInfo(), *key);
    if (tool_->IsReady()) {
        tool_->SendFollow();
        return;
    }
    if (tool_->ToolWindow() || tool_->IsStarting()) {
        // A tool still loading would not find the champion yet; it follows once ready.
        pendingFollow_ = *key;
        ::SetTimer(window_, kPendingFollowTimer, kPendingFollowMilliseconds, nullptr);
        return;
    }
    tool_->Start(*key);
}

// Runs every 250 milliseconds until the tool is ready or gone. While it is still loading, the
// early return keeps both the timer and the pick for the next round. A newer pick in the meantime
// simply replaces pendingFollow_.
void LauncherApp::FollowPending() {
    if (tool_->IsReady()) {
        tool_->SendFollow();
    } else if (!tool_->ToolWindow() && !tool_->IsStarting()) {
        // The tool ended before it was ready: it starts again with the pick.
        if (!quitting_) tool_->Start(pendingFollow_);
    } else {
        return;
    }
    ::KillTimer(window_, kPendingFollowTimer);
    pendingFollow_.clear();
}

void LauncherApp::Quit() {
    if (quitting_) return;
    quitting_ = true;
    // There is no watcher yet when the close request comes during Start's folder picker.
    if (watcher_) watcher_->Stop();
    ::KillTimer(window_, kPendingFollowTimer);
    // False means there is no answer to wait for, so the window goes at once. Otherwise the quit
    // goes on in OnCloseHandled.
    if (!tool_->RequestClose(window_)) {
        ::DestroyWindow(window_);
        return;
    }
    quitAnsweredAt_ = 0;
}

// The time limit counts from the tool's answer, not from the request, so the player may take as
// long as needed over a question.
void LauncherApp::OnCloseHandled() {
    quitAnsweredAt_ = ::GetTickCount();
    ::SetTimer(window_, kQuitWaitTimer, kQuitWaitMilliseconds, nullptr);
}

void LauncherApp::OnQuitWait() {
    if (tool_->HasEnded()) {
        ::KillTimer(window_, kQuitWaitTimer);
        ::DestroyWindow(window_);
        return;
    }
    // Unsigned subtraction stays right when the tick count wraps to zero: from 0xFFFFFF00 to
    // 0x00000100 gives 0x200, or 512 milliseconds.
    if (::GetTickCount() - quitAnsweredAt_ < kToolEndMilliseconds) return;
    // The player kept the tool open (the unsaved-plans question was declined): the
    // launcher stays with it.
    ::KillTimer(window_, kQuitWaitTimer);
    // Undoes what Quit did, so that picks and commands count again and a later quit can start
    // afresh.
    quitting_ = false;
    if (watcher_) watcher_->Start();
}

}  // namespace launcher
