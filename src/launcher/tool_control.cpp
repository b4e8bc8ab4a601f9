#include "launcher/tool_control.h"

#include "host/shared_record.h"
#include "host/tool_windows.h"

namespace launcher {
namespace {

// Runs on the launcher's thread when the tool's close handler has returned, that is
// after the player has answered any question it asked.
void CALLBACK OnCloseHandled(HWND, UINT, ULONG_PTR notify, LRESULT) {
    ::PostMessageW(reinterpret_cast<HWND>(notify), kToolCloseHandled, 0, 0);
}

std::wstring FolderOf(const std::wstring& path) {
    const size_t slash = path.rfind(L'\\');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

}  // namespace

ToolControl::ToolControl(const host::HostRecord& record, std::wstring toolProgram)
    : record_(record), toolProgram_(std::move(toolProgram)) {}

HWND ToolControl::ToolWindow() const {
    HWND tool = record_.ToolWindow();
    return tool && ::IsWindow(tool) ? tool : nullptr;
}

bool ToolControl::IsStarting() const {
    return started_ && ::WaitForSingleObject(started_.Get(), 0) == WAIT_TIMEOUT;
}

bool ToolControl::IsReady() const {
    return host::IsToolReady(ToolWindow());
}

void ToolControl::Open() {
    if (HWND tool = ToolWindow()) {
        DWORD processId = 0;
        ::GetWindowThreadProcessId(tool, &processId);
        ::AllowSetForegroundWindow(processId);
        if (::IsIconic(tool)) ::ShowWindow(tool, SW_RESTORE);
        ::ShowWindow(tool, SW_SHOWNORMAL);
        ::SetForegroundWindow(tool);
        return;
    }
    if (!IsStarting()) Start(L"");
}

bool ToolControl::Start(const std::wstring& championKey) {
    std::wstring commandLine = L"\"" + toolProgram_ + L"\"";
    if (!championKey.empty()) commandLine += L" " + championKey;
    const std::wstring folder = FolderOf(toolProgram_);
    STARTUPINFOW startup{sizeof(startup)};
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(toolProgram_.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          folder.empty() ? nullptr : folder.c_str(), &startup, &process)) {
        return false;
    }
    ::CloseHandle(process.hThread);
    started_.Reset(process.hProcess);
    return true;
}

bool ToolControl::SendFollow() {
    HWND tool = ToolWindow();
    if (!tool) return false;
    DWORD processId = 0;
    ::GetWindowThreadProcessId(tool, &processId);
    // The tool takes the foreground itself; this lets it.
    ::AllowSetForegroundWindow(processId);
    // Posted, not sent: the tool may first ask about unsaved plans, and the launcher
    // does not wait for the player's answer.
    return ::PostMessageW(tool, host::kFollowChampionMessage, 0, 0) != FALSE;
}

bool ToolControl::RequestClose(HWND notify) {
    HWND tool = ToolWindow();
    if (!tool) return false;
    DWORD processId = 0;
    ::GetWindowThreadProcessId(tool, &processId);
    closing_.Reset(::OpenProcess(SYNCHRONIZE, FALSE, processId));
    return ::SendMessageCallbackW(tool, WM_CLOSE, 0, 0, OnCloseHandled, reinterpret_cast<ULONG_PTR>(notify)) != FALSE;
}

bool ToolControl::HasEnded() const {
    return !closing_ || ::WaitForSingleObject(closing_.Get(), 0) != WAIT_TIMEOUT;
}

}  // namespace launcher
