/*
 * Computes the window's first rectangle and the draggable part of its client area from plain
 * coordinates.
 */
#include "mainwindow/window_geometry.h"

namespace mainwindow {
namespace {
constexpr int kOffsetX = 50;
constexpr int kOffsetY = 26;
constexpr int kCaptionStripHeight = 31;
constexpr int kCloseArea = 100;
}  // namespace

MainWindowPlacement PlaceMainWindow(std::optional<POINT> visibleHostClientOrigin) {
    const POINT origin = visibleHostClientOrigin.value_or(POINT{0, 0});
    const int left = origin.x + kOffsetX;
    const int top = origin.y + kOffsetY;
    return MainWindowPlacement{RECT{left, top, left + kMainWindowWidth, top + kMainWindowHeight},
                               !visibleHostClientOrigin.has_value()};
}

RECT CaptionStripRect(const RECT& client) {
    // An 800 by 600 client gives columns 0 to 699 and rows 0 to 30. A client 100 wide or less
    // gives an empty rectangle, in which PtInRect finds no point.
    RECT strip{0, 0, client.right - client.left - kCloseArea, kCaptionStripHeight};
    RECT cut{};
    if (!::IntersectRect(&cut, &strip, &client)) return RECT{};
    return cut;
}

bool InCaptionStrip(const RECT& client, POINT clientPoint) {
    const RECT strip = CaptionStripRect(client);
    return ::PtInRect(&strip, clientPoint) != FALSE;
}

}  // namespace mainwindow
