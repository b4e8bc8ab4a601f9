// The start-up benchmark's floor for a window program: statically linked like
// RecItem.exe, it creates one window, shows it and ends when the benchmark closes
// it (or after ten seconds alone). Nothing else: no GDI+, no pictures, no controls.
#include <windows.h>

namespace {

constexpr wchar_t kClass[] = L"RecItemStartFloorWindow";
constexpr UINT_PTR kGiveUpTimer = 1;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            ::DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            ::PostQuitMessage(0);
            return 0;
        default:
            return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSEXW windowClass{sizeof(windowClass)};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kClass;
    if (!::RegisterClassExW(&windowClass)) return 1;
    HWND window = ::CreateWindowExW(0, kClass, L"start-up floor", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                                    nullptr, instance, nullptr);
    if (!window) return 1;
    ::UpdateWindow(window);
    ::SetTimer(window, kGiveUpTimer, 10000, nullptr);
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) ::DispatchMessageW(&message);
    return 0;
}
