#include "app/app_instance.h"

#include "uiframework/framework_resources.h"

namespace app {
namespace {
// Static construction opens the host link before the entry point runs, so the
// record is mapped by the time InitInstance looks at it.
AppInstance g_app;
CAppModule g_module;

bool IsLiveWindow(HWND wnd) {
    return wnd != nullptr && ::IsWindow(wnd);
}
}  // namespace

AppInstance& TheApp() {
    return g_app;
}

CAppModule& TheAppModule() {
    return g_module;
}

HMODULE ResourceModule() {
    return g_app.ResourceModule();
}

bool AppInstance::InitInstance() {
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, kSingleInstanceMutexName);
    const bool anotherCopyRuns = mutex && ::GetLastError() == ERROR_ALREADY_EXISTS;
    singleInstanceMutex_.Reset(mutex);
    if (anotherCopyRuns) {
        HWND running = hostLink_.OwnWindow();
        if (IsLiveWindow(running)) {
            ::ShowWindow(running, SW_SHOWNORMAL);
            ::SetForegroundWindow(running);
        }
        return false;
    }

    resourceModule_.Reset(::LoadLibraryW(kResourceModuleFile));
    if (!resourceModule_) return false;
    // The framework loads its pictures and strings from here (and keeps this as
    // its string module for good).
    SetResourceModule(resourceModule_.Get());

    return IsLiveWindow(hostLink_.HostWindow());
}

void AppInstance::ExitInstance() {
    resourceModule_.Reset();
    singleInstanceMutex_.Reset();
}

std::wstring LoadResourceString(UINT id) {
    return platform::LoadResourceStringFrom(ResourceModule(), id);
}

}  // namespace app
