// Where the main window goes when it is created, and which part of it drags it.
#pragma once
#include <windows.h>

#include <optional>

namespace mainwindow {

inline constexpr int kMainWindowWidth = 800;
inline constexpr int kMainWindowHeight = 600;

struct MainWindowPlacement {
    RECT rect;
    // Centre on the screen after placing at rect.
    bool centreOnScreen;
};

// Over the host client's window, 50 right of and 26 below the screen position of
// its client area's top-left corner, when that window is there to be seen;
// otherwise at (50, 26) and then centred.
MainWindowPlacement PlaceMainWindow(std::optional<POINT> visibleHostClientOrigin);

// The strip along the top that drags the window: the client rectangle cut to the
// top 31 rows and to all but its right 100 columns, which hold the close button.
RECT CaptionStripRect(const RECT& client);
bool InCaptionStrip(const RECT& client, POINT clientPoint);

}  // namespace mainwindow
