/*
 * Gives the simulated host its settings file, window and child process. Destroying the window
 * posts WM_QUIT to its thread, which lets that thread's message loop end, and StartProcess returns
 * the handle on which the caller can wait for the child.
 */
#include "host_record.h"

#include "host/local_info.h"

namespace hostsim {

void WriteLocalInfo(const std::wstring& hostDirectory, const std::wstring& gamePath, const std::wstring& champion) {
    std::wstring file = hostDirectory;
    // Directories with and without a trailing backslash give the same file; an empty one leaves
    // the bare file name.
    if (!file.empty() && file.back() != L'\\') file.push_back(L'\\');
    file += host::kLocalInfoFile;
    host::WriteGamePath(file, gamePath);
    host::WriteSelectedChampion(file, champion);
}

static LRESULT CALLBACK HostWindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(wnd, msg, wParam, lParam);
}

HWND CreateHostWindow(HINSTANCE instance) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = HostWindowProc;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = L"OmbrixHostSim";
    ::RegisterClassW(&wc);
    return ::CreateWindowExW(0, wc.lpszClassName, L"Ombrix Host (substitute)", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20,
                             900, 680, nullptr, nullptr, instance, nullptr);
}

platform::ScopedHandle StartProcess(const std::wstring& exePath, const std::wstring& arguments) {
    // The quotes keep a path with spaces together as the child's first argument.
    std::wstring commandLine = L"\"" + exePath + L"\"";
    if (!arguments.empty()) commandLine += L" " + arguments;
    STARTUPINFOW si{sizeof(si)};
    PROCESS_INFORMATION pi{};
    // CreateProcessW may write to the command line, hence the mutable buffer. Failure returns an
    // empty handle.
    if (!::CreateProcessW(exePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return {};
    ::CloseHandle(pi.hThread);
    return platform::ScopedHandle(pi.hProcess);
}

}  // namespace hostsim
