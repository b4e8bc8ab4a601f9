// The real RecItem.exe in a program folder of its own under a test root, started
// the way the host client starts it: a host window, the shared record pointing at
// the champion fixture's host folder, and LocalInfo.ini with no champion picked.
#pragma once
#include <windows.h>

#include <string>

#include "host_record.h"
#include "platform/scoped_win.h"

namespace mainwindow_test {

class HostedProgram {
protected:
    // Copies RecItem.exe and Resources.dll into root\program\ with the catalogue
    // fixture module as its CommRes.dll, and plays the host for the fixture
    // under root. False when a file could not be copied or the record is closed.
    bool LayOutProgramAndHost(const std::wstring& root, const wchar_t* catalogue);
    // Starts the program with argument (the startup champion, if any).
    bool Launch(const std::wstring& argument = L"");
    // Waits until the program's window is visible; tool is that window.
    bool WaitForToolWindow();
    // Closes a program still running (ends it when it does not close) and lets
    // the host go.
    void CloseProgramAndHost();

    std::wstring program;
    hostsim::HostRecord record;
    HWND host = nullptr;
    platform::ScopedHandle process;
    HWND tool = nullptr;
};

}  // namespace mainwindow_test
