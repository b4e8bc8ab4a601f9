// The worker thread that follows the game client: looks for its lockfile, asks it
// about champion select about once a second while it runs, and tells the launcher's
// window when the local player holds a new champion. The window never waits on it.
#pragma once
#include <windows.h>

#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "launcher/lockfile.h"
#include "platform/scoped_win.h"

namespace launcher {

// How long the worker rests between looks: while a client runs, and while none does.
inline constexpr DWORD kAskIntervalMilliseconds = 1000;
inline constexpr DWORD kLookIntervalMilliseconds = 2000;

// The lockfile of a client installed in the game folder (ending with a backslash):
// "<folder>lockfile", or "<folder>LeagueClient\lockfile" in the other layout.
std::optional<ClientLockfile> ReadClientLockfile(const std::wstring& gameFolder);

class ClientWatcher {
public:
    // `message` is posted to `window` with the champion's numeric id as wParam.
    ClientWatcher(HWND window, UINT message);
    ~ClientWatcher();
    ClientWatcher(const ClientWatcher&) = delete;
    ClientWatcher& operator=(const ClientWatcher&) = delete;

    bool Start();
    // Ends the worker and waits for it (at most one ask's time-out).
    void Stop();

    void SetGameFolder(const std::wstring& folder);
    void SetFollowing(bool following);

private:
    void Run();

    HWND window_;
    UINT message_;
    platform::ScopedHandle stop_;
    std::thread worker_;
    std::mutex mutex_;
    std::wstring gameFolder_;
    bool following_ = true;
};

}  // namespace launcher
