// What the substitute host does besides holding the record: its window, LocalInfo.ini
// and starting the tool. The record itself is host/host_record.h, shared with the
// launcher.
#pragma once
#include <windows.h>

#include <string>

#include "host/host_record.h"
#include "host/shared_record.h"
#include "platform/scoped_win.h"

namespace hostsim {

using host::HostRecord;
inline constexpr UINT kFollowChampionMessage = host::kFollowChampionMessage;

// Writes the two LocalInfo.ini values the tool reads.
void WriteLocalInfo(const std::wstring& hostDirectory, const std::wstring& gamePath, const std::wstring& champion);

// A visible plain window standing for the host client's main window.
HWND CreateHostWindow(HINSTANCE instance);

// Starts a program with the given command line (the whole line after the program
// name); returns its process handle.
platform::ScopedHandle StartProcess(const std::wstring& exePath, const std::wstring& arguments);

}  // namespace hostsim
