/*
 * Runs the real program against a simulated host. The calls go in order: the layout copies the
 * files and fills the shared record, Launch starts the process, WaitForToolWindow takes the window
 * from the record, and closing uses both the process and that window.
 */
#include "hosted_program.h"

#include "main_window_fixture.h"
#include "platform/app_directory.h"

namespace mainwindow_test {

bool HostedProgram::LayOutProgramAndHost(const std::wstring& root, const wchar_t* catalogue) {
    const std::wstring bin = platform::GetAppDirectory();
    program = root + L"program\\";
    // Fails when the folder already exists or root does not, so each layout needs an existing root
    // without a program folder.
    if (!::CreateDirectoryW(program.c_str(), nullptr)) return false;
    for (const wchar_t* name : {L"RecItem.exe", L"Resources.dll"}) {
        if (!::CopyFileW((bin + name).c_str(), (program + name).c_str(), FALSE)) return false;
    }
    if (!::CopyFileW((bin + catalogue).c_str(), (program + L"CommRes.dll").c_str(), FALSE)) return false;
    if (!record.IsOpen()) return false;
    host = hostsim::CreateHostWindow(::GetModuleHandleW(nullptr));
    ::SetWindowPos(host, nullptr, 20, 20, 900, 680, SWP_NOZORDER);
    record.SetHostWindow(host);
    record.SetHostDirectory(HostFolder(root));
    record.SetOwnWindowSlot(nullptr);
    hostsim::WriteLocalInfo(HostFolder(root), GameFolder(root), L"NULL");
    return true;
}

bool HostedProgram::Launch(const std::wstring& argument) {
    process = hostsim::StartProcess(program + L"RecItem.exe", argument);
    return static_cast<bool>(process);
}

bool HostedProgram::WaitForToolWindow() {
    // On a timeout tool keeps its former value, so callers must check the result before using it.
    if (!PumpUntil([&] { return record.ToolWindow() && ::IsWindowVisible(record.ToolWindow()); })) return false;
    tool = record.ToolWindow();
    return true;
}

void HostedProgram::CloseProgramAndHost() {
    // A wait of 0 only asks whether the process still runs. If so, it gets 20 seconds to close by
    // itself before it is ended with exit code 9.
    if (process && ::WaitForSingleObject(process.Get(), 0) == WAIT_TIMEOUT) {
        ::PostMessageW(tool, WM_SYSCOMMAND, SC_CLOSE, 0);
        if (::WaitForSingleObject(process.Get(), 20000) != WAIT_OBJECT_0) ::TerminateProcess(process.Get(), 9);
    }
    record.SetHostWindow(nullptr);
    // The host window ends this program's loop when destroyed: hide it instead.
    ::ShowWindow(host, SW_HIDE);
    // Clears the remembered quit so that a later QuitSeen does not report one from this run.
    ForgetQuit();
}

}  // namespace mainwindow_test
