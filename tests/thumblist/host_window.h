// The test program's one top-level window. Tests put their windows into it as
// children: an activated top-level window costs Wine seconds to destroy, so it is
// made once and kept until the program ends.
#pragma once
#include <windows.h>

namespace thumbtest {

// Sees the host's messages first; answers true for the ones it handled.
using HostHook = bool (*)(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Shows the host topmost and active at `origin` with the given outer size.
HWND HostWindow(POINT origin, int width, int height);
void SetHostHook(HostHook hook);

// Real input through the system's queue, as a user's mouse and keyboard make it.
void SendMouseMove(POINT screen);
// MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, ...; a wheel turn with MOUSEEVENTF_WHEEL.
void SendMouse(DWORD flags, int wheelDelta = 0);
void SendKey(WORD vk);

}  // namespace thumbtest
