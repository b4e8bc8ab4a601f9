// The host client's side of the shared record: creates it (or opens the one that
// exists), keeps it alive while the object lives, and fills the host's fields.
#pragma once
#include <windows.h>

#include <string>

#include "platform/scoped_win.h"

namespace host {

class HostRecord {
public:
    HostRecord();
    bool IsOpen() const { return view_.IsValid(); }

    void SetHostWindow(HWND wnd);
    // Writes up to 260 units; a longer text is stored without terminator.
    void SetHostDirectory(const std::wstring& directory);
    void SetOwnWindowSlot(HWND wnd);
    HWND HostWindow() const;
    // The tool's main window as the tool published it; null while it has none.
    HWND ToolWindow() const;
    std::wstring Directory() const;
    // Raw access for tests that lay out odd bytes.
    unsigned char* Bytes() { return static_cast<unsigned char*>(view_.Get()); }

private:
    platform::ScopedHandle mutex_;
    platform::ScopedHandle mapping_;
    platform::ScopedView view_;
};

}  // namespace host
