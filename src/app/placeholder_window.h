// TEMPORARY: a plain window that stands in for the main window until the real one
// exists. It only publishes its handle and ends the message loop when closed.
#pragma once
#include <windows.h>

#include <string>

namespace app {

class PlaceholderWindow {
public:
    explicit PlaceholderWindow(std::wstring commandLine) : commandLine_(std::move(commandLine)) {}
    ~PlaceholderWindow();
    PlaceholderWindow(const PlaceholderWindow&) = delete;
    PlaceholderWindow& operator=(const PlaceholderWindow&) = delete;

    bool Create(HINSTANCE instance, const wchar_t* caption, DWORD style);
    void Show() { ::ShowWindow(wnd_, SW_SHOWNORMAL); }

private:
    static LRESULT CALLBACK WindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);

    std::wstring commandLine_;
    HWND wnd_ = nullptr;
};

}  // namespace app
