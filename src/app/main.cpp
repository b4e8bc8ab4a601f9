// Process entry: COM, the single-instance check, the main window and its message
// loop, and the release of everything in a fixed order.
#include <objbase.h>
#include <windows.h>

#include "app/app_instance.h"
#include "app/run_main_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int) {
    ::CoInitialize(nullptr);
    app::TheAppModule().Init(instance);

    app::AppInstance& theApp = app::TheApp();
    int result = 0;
    if (theApp.InitInstance()) result = app::RunMainWindow(instance, commandLine ? commandLine : L"");
    theApp.ExitInstance();

    app::TheAppModule().Term();
    ::CoUninitialize();
    return result;
}
