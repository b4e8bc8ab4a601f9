#include "app/run_main_window.h"

#include <memory>

#include "app/app_instance.h"
#include "mainwindow/dlg_redefine_item.h"
#include "platform/window/message_loop.h"

namespace app {

int RunMainWindow(HINSTANCE, const std::wstring& commandLine) {
    // Registered before the window exists: windows reach it while they are created.
    // It outlives the window, whose filter it holds.
    CMessageLoop loop;
    TheAppModule().AddMessageLoop(&loop);

    auto window = std::make_unique<CDlgRedefineItem>(commandLine, TheApp().Link());
    const bool created = window->CreateFrame(nullptr, WS_POPUP | WS_VISIBLE) != FALSE;
    int result = 0;
    if (created) {
        ::ShowWindow(window->GetHWND(), SW_SHOWNORMAL);
        result = loop.Run();
    }
    TheAppModule().RemoveMessageLoop();
    if (created) TheApp().Link().SetOwnWindow(nullptr);
    // Ends the workers, then destroys the window if the close sequence left it.
    window.reset();
    return result;
}

}  // namespace app
