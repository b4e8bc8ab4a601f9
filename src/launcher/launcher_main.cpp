// RecItemLauncher.exe: one copy per user session hosts the tool for players who have
// no host client. A second start hands over to the first and ends.
#include <windows.h>

#include "launcher/launcher_app.h"
#include "platform/scoped_win.h"

namespace {

void HandOverToRunningCopy() {
    HWND running = ::FindWindowW(launcher::kLauncherWindowClass, nullptr);
    if (!running) return;
    DWORD processId = 0;
    ::GetWindowThreadProcessId(running, &processId);
    // This copy was just started by the player; the running one may bring the tool
    // to the front in its place.
    ::AllowSetForegroundWindow(processId);
    ::PostMessageW(running, launcher::kOpenToolRequest, 0, 0);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
    platform::ScopedHandle mutex(::CreateMutexW(nullptr, FALSE, launcher::kLauncherMutexName));
    if (mutex && ::GetLastError() == ERROR_ALREADY_EXISTS) {
        HandOverToRunningCopy();
        return 0;
    }
    int result = 0;
    {
        launcher::LauncherApp app(instance);
        if (app.Start()) {
            MSG message;
            while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
                ::TranslateMessage(&message);
                ::DispatchMessageW(&message);
            }
            result = static_cast<int>(message.wParam);
        }
    }
    return result;
}
