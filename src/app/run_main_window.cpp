#include "app/run_main_window.h"

#include "app/app_instance.h"
#include "app/placeholder_window.h"
#include "platform/window/message_loop.h"

namespace app {

int RunMainWindow(HINSTANCE instance, const std::wstring& commandLine) {
    // Registered before the window exists: windows reach it while they are created.
    CMessageLoop loop;
    TheAppModule().AddMessageLoop(&loop);

    PlaceholderWindow window(commandLine);
    const bool created = window.Create(instance, kMainWindowCaption, WS_POPUP | WS_VISIBLE);
    int result = 0;
    if (created) {
        window.Show();
        result = loop.Run();
    }
    TheAppModule().RemoveMessageLoop();
    if (created) TheApp().Link().SetOwnWindow(nullptr);
    return result;
}

}  // namespace app
