// Substitute host client: see README.md beside this file for the commands.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/local_info.h"
#include "host_record.h"
#include "platform/app_directory.h"

namespace {

struct RunOptions {
    // The champion default is the literal text NULL, written to the settings file like any given
    // key.
    std::wstring hostDir, gamePath, champion = L"NULL", toolArgument, exePath;
    bool keep = false;
};

int Usage() {
    std::fwprintf(stderr,
                  L"usage: HostSim run --host-dir DIR --game-path DIR [--champion KEY] [--arg TEXT] [--exe PATH] "
                  L"[--keep]\n       HostSim follow KEY\n       HostSim status\n");
    return 2;
}

// Pumps the host window's messages until the tool process ends (or, with keep, until
// the host window is closed); returns the tool's exit code.
int WaitForTool(HANDLE process, bool keep) {
    // Stays 0 until the tool has ended, so closing the host window earlier returns 0, with or
    // without keep.
    DWORD exitCode = 0;
    bool toolRunning = true;
    for (;;) {
        // With one handle, WAIT_OBJECT_0 means the tool ended and WAIT_OBJECT_0 + 1 means
        // messages. After the tool's exit the count is 0 and WAIT_OBJECT_0 itself means messages,
        // which is why toolRunning is tested below.
        const DWORD wait = ::MsgWaitForMultipleObjects(toolRunning ? 1 : 0, &process, FALSE, INFINITE, QS_ALLINPUT);
        if (toolRunning && wait == WAIT_OBJECT_0) {
            ::GetExitCodeProcess(process, &exitCode);
            // An ended process stays signalled; leaving it in the wait would make the loop spin
            // without sleeping.
            toolRunning = false;
            if (!keep) return static_cast<int>(exitCode);
            continue;
        }
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) return static_cast<int>(exitCode);
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

int Run(const RunOptions& options, HINSTANCE instance) {
    // Lives until Run returns, so the record stays open throughout the wait for the tool.
    hostsim::HostRecord record;
    if (!record.IsOpen()) return 3;
    HWND hostWindow = hostsim::CreateHostWindow(instance);
    record.SetHostWindow(hostWindow);
    record.SetHostDirectory(options.hostDir);
    ::CreateDirectoryW(options.hostDir.c_str(), nullptr);
    // The record and the settings are filled in before the tool starts, so they are there when it
    // first looks.
    hostsim::WriteLocalInfo(options.hostDir, options.gamePath, options.champion);

    // Without --exe, the program is taken from this simulator's own directory.
    const std::wstring exe = options.exePath.empty() ? platform::GetAppDirectory() + L"RecItem.exe" : options.exePath;
    platform::ScopedHandle tool = hostsim::StartProcess(exe, options.toolArgument);
    if (!tool) return 4;
    return WaitForTool(tool.Get(), options.keep);
}

int Follow(const std::wstring& key) {
    hostsim::HostRecord record;
    const std::wstring dir = record.Directory();
    HWND tool = record.ToolWindow();
    // IsWindow catches a handle left in the record by a tool window that is gone.
    if (dir.empty() || !tool || !::IsWindow(tool)) return 5;
    // WriteLocalInfo writes both values, so the current game path is read back to keep it. The
    // file is written before the message goes out, and SendMessageW returns only after the tool's
    // window has handled it.
    hostsim::WriteLocalInfo(dir, host::ReadGamePath(dir + L"\\LocalInfo.ini"), key);
    ::SendMessageW(tool, hostsim::kFollowChampionMessage, 0, 0);
    return 0;
}

int Status() {
    hostsim::HostRecord record;
    // Window handles carry only 32 significant bits, so the shortened numbers still identify the
    // windows.
    std::wprintf(L"host=%lu dir=%ls tool=%lu\n", HandleToULong(record.HostWindow()), record.Directory().c_str(),
                 HandleToULong(record.ToolWindow()));
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<std::wstring> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    if (args[0] == L"follow" && args.size() == 2) return Follow(args[1]);
    if (args[0] == L"status") return Status();
    if (args[0] != L"run") return Usage();

    RunOptions options;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::wstring& a = args[i];
        // An option that needs a value but comes last falls through to Usage. Otherwise the next
        // argument is taken as it stands: "--arg --keep" passes --keep to the tool and does not
        // set keep.
        const bool hasValue = i + 1 < args.size();
        if (a == L"--keep")
            options.keep = true;
        else if (a == L"--host-dir" && hasValue)
            options.hostDir = args[++i];
        else if (a == L"--game-path" && hasValue)
            options.gamePath = args[++i];
        else if (a == L"--champion" && hasValue)
            options.champion = args[++i];
        else if (a == L"--arg" && hasValue)
            options.toolArgument = args[++i];
        else if (a == L"--exe" && hasValue)
            options.exePath = args[++i];
        else
            return Usage();
    }
    if (options.hostDir.empty()) return Usage();
    return Run(options, ::GetModuleHandleW(nullptr));
}
