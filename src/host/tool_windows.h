// What a host client can see of the running tool from outside: its main window,
// the loading overlay that covers it while the pictures are prepared, and the
// other popups it owns.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace host {

// The tool's loading overlay (a popup it owns with the text "mask"), or null.
HWND FindLoadingOverlay(HWND tool);

// The tool has finished loading: its main window is visible and the loading
// overlay is gone. The overlay is made while the main window is being created,
// before that window becomes visible, and the window drops it only once both
// picture workers have reported and the type filters are enabled; so a visible
// main window without overlay is a ready one.
bool IsToolReady(HWND tool);

struct OwnedWindow {
    HWND window = nullptr;
    std::wstring className;
    std::wstring text;
    RECT rect{};
    bool visible = false;
};

// Every top-level window owned by `tool`, in z-order (topmost first).
std::vector<OwnedWindow> OwnedWindows(HWND tool);

}  // namespace host
