#include "app/run_main_window.h"

#include "app/app_instance.h"
#include "app/placeholder_window.h"

namespace app {

int RunMainWindow(HINSTANCE instance, const std::wstring& commandLine) {
    PlaceholderWindow window(commandLine);
    if (!window.Create(instance, kMainWindowCaption, WS_POPUP | WS_VISIBLE)) return 0;
    window.Show();

    MSG msg;
    int result = 0;
    for (;;) {
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            result = static_cast<int>(msg.wParam);
            break;
        }
        if (got == -1) break;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }

    TheApp().Link().SetOwnWindow(nullptr);
    return result;
}

}  // namespace app
