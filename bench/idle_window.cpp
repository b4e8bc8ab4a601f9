// The launcher benchmark's floor: a window program statically linked like the
// launcher that makes one hidden window and waits in its message loop until it is
// closed. What any idle program costs under the same system.
#include <windows.h>

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSEXW windowClass{sizeof(windowClass)};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"RecItemIdleFloorWindow";
    if (!::RegisterClassExW(&windowClass)) return 1;
    if (!::CreateWindowExW(0, windowClass.lpszClassName, L"idle floor", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                           instance, nullptr))
        return 1;
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) ::DispatchMessageW(&message);
    return 0;
}
