// The process-wide object: the resource module, the single-instance mutex and the
// long-lived link to the host client's shared record.
#pragma once
#include <windows.h>

#include <string>

#include "host/host_link.h"
#include "platform/resource_string.h"
#include "platform/window/app_module.h"

namespace app {

inline constexpr wchar_t kSingleInstanceMutexName[] = L"Ombrix-LOL-RecItem";
inline constexpr wchar_t kResourceModuleFile[] = L"Resources.dll";
inline constexpr wchar_t kMainWindowCaption[] = L"Ombrix";

class AppInstance {
public:
    AppInstance() = default;  // the host link opens itself
    AppInstance(const AppInstance&) = delete;
    AppInstance& operator=(const AppInstance&) = delete;

    // True when the program may go on; false ends the process with exit code 0.
    bool InitInstance();
    // Frees the resource module and closes the mutex; safe after a partial start.
    void ExitInstance();

    HMODULE ResourceModule() const { return resourceModule_.Get(); }
    host::HostLink& Link() { return hostLink_; }

private:
    platform::ScopedModule resourceModule_;
    platform::ScopedHandle singleInstanceMutex_;
    host::HostLink hostLink_;
};

// The one instance, constructed before the entry point runs.
AppInstance& TheApp();

// The application module: the program's instance and each thread's message loop.
CAppModule& TheAppModule();

// The loaded Resources.dll, or null outside InitInstance..ExitInstance.
HMODULE ResourceModule();

// A string resource by number from the resource module: at most 255 characters,
// empty when missing.
std::wstring LoadResourceString(UINT id);

}  // namespace app
