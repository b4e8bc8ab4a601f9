// The launcher's hold on the tool: starting RecItem.exe, finding its window through
// the shared record, bringing it to the front, telling it to follow champion select
// and asking it to close. Only the host contract is used: the command line, the
// record's window slot and message 1060.
#pragma once
#include <windows.h>

#include <string>

#include "host/host_record.h"
#include "platform/scoped_win.h"

namespace launcher {

// Posted to the window that asked the tool to close, once the tool has handled it.
inline constexpr UINT kToolCloseHandled = WM_APP + 4;

class ToolControl {
public:
    ToolControl(const host::HostRecord& record, std::wstring toolProgram);

    // The tool's live main window, or null.
    HWND ToolWindow() const;
    // A tool this launcher started that has not ended yet (it may have no window yet).
    bool IsStarting() const;
    // The tool's window is there and has finished loading: only then does it find
    // the champion it is told to follow.
    bool IsReady() const;

    // Brings the tool to the front, starting it (with no champion) when none runs.
    void Open();
    // Starts the tool with the champion key as its whole command line.
    bool Start(const std::wstring& championKey);
    // Tells the running tool to open the champion now under SELECT_STAT/CHAMPION.
    bool SendFollow();

    // Asks the tool to close as its own close command would (the unsaved-plans
    // question still comes first). kToolCloseHandled is posted to `notify` once the
    // tool has handled the request; false when no tool window runs.
    bool RequestClose(HWND notify);
    // Whether the tool process asked to close has ended (true when there is none).
    bool HasEnded() const;

private:
    const host::HostRecord& record_;
    std::wstring toolProgram_;
    platform::ScopedHandle started_;
    platform::ScopedHandle closing_;
};

}  // namespace launcher
