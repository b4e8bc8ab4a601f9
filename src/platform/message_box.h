// What the program asks of a message box: show a text with a caption and an MB_*
// style, and say which button ended it (IDOK, IDCANCEL, IDYES or IDNO). The skinned
// message box implements it; tests record what would have been shown.
#pragma once
#include <windows.h>

#include <string>

namespace platform {

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    virtual int Show(const std::wstring& text, const std::wstring& caption, UINT style) = 0;
};

// The system's own message box, owned by the active window.
class SystemMessageBox : public IMessageBox {
public:
    int Show(const std::wstring& text, const std::wstring& caption, UINT style) override {
        return ::MessageBoxW(::GetActiveWindow(), text.c_str(), caption.c_str(), style);
    }
};

}  // namespace platform
