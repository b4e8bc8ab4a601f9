// The host client's side of the shared record, for the substitute host and tests.
#pragma once
#include <windows.h>

#include <string>

#include "platform/scoped_win.h"

namespace hostsim {

inline constexpr UINT kFollowChampionMessage = WM_USER + 36;

// Creates (or opens) the record and keeps it alive while the object lives.
class HostRecord {
public:
    HostRecord();
    bool IsOpen() const { return view_.IsValid(); }

    void SetHostWindow(HWND wnd);
    // Writes up to 260 units; a longer text is stored without terminator.
    void SetHostDirectory(const std::wstring& directory);
    void SetOwnWindowSlot(HWND wnd);
    HWND HostWindow() const;
    HWND ToolWindow() const;
    std::wstring Directory() const;
    // Raw access for tests that lay out odd bytes.
    unsigned char* Bytes() { return static_cast<unsigned char*>(view_.Get()); }

private:
    platform::ScopedHandle mutex_;
    platform::ScopedHandle mapping_;
    platform::ScopedView view_;
};

// Writes the two LocalInfo.ini values the tool reads.
void WriteLocalInfo(const std::wstring& hostDirectory, const std::wstring& gamePath, const std::wstring& champion);

// A visible plain window standing for the host client's main window.
HWND CreateHostWindow(HINSTANCE instance);

// Starts a program with the given command line (the whole line after the program
// name); returns its process handle.
platform::ScopedHandle StartProcess(const std::wstring& exePath, const std::wstring& arguments);

}  // namespace hostsim
