// The tool's side of the shared-memory record through which the host client and the
// tool find each other's windows and through which the tool learns the host
// client's directory.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "host/shared_record.h"
#include "platform/scoped_win.h"

namespace host {

class HostLink {
public:
    // Opens the record at once. The names are fixed in the product; tests pass
    // their own so that they never meet a real host client.
    HostLink();
    HostLink(const wchar_t* recordName, const wchar_t* mutexName);
    ~HostLink();
    HostLink(const HostLink&) = delete;
    HostLink& operator=(const HostLink&) = delete;

    bool Open();
    void Close();
    bool IsMapped() const { return mapped_; }

    HWND HostWindow() const;
    HWND OwnWindow() const;
    bool SetOwnWindow(HWND wnd);

    // The host directory field exactly as stored, read up to its terminating zero
    // and never past its 260 units. Empty when not mapped.
    std::wstring RawHostDirectory() const;

private:
    HWND ReadWindow(size_t offset) const;

    const wchar_t* recordName_;
    const wchar_t* mutexName_;
    platform::ScopedHandle mutex_;
    platform::ScopedHandle mapping_;
    platform::ScopedView view_;
    bool mapped_ = false;
};

}  // namespace host
