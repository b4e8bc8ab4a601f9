// The geometry and colours of the two kinds of picture strip. A strip is four
// frames side by side (normal, hot, selected, disabled); everything drawn into
// frame 0 is repeated one frame width further right for each next frame.
#pragma once
#include "uiframework/gdiplus_include.h"

namespace mainwindow {

inline constexpr int kStripFrames = 4;

struct StripGeometry {
    INT width;
    INT height;
    INT frameWidth;
    // The resource module's PNG drawn under everything.
    UINT basePicture;
    // Where the icon goes in frame 0.
    INT iconX, iconY, iconSize;
};

// 162 × 42 frames: the item grid's cell.
inline constexpr StripGeometry kItemStrip{648, 42, 162, 330, 7, 7, 27};
// 72 × 91 frames: the champion grid's cell.
inline constexpr StripGeometry kChampionStrip{288, 91, 72, 191, 3, 3, 66};

// Shown wherever the base picture is transparent.
inline constexpr BYTE kStripFill[3] = {19, 24, 37};
// Names are steel blue, white in the selected frame.
inline constexpr BYTE kNameColours[kStripFrames][3] = {
    {153, 185, 204}, {153, 185, 204}, {254, 254, 254}, {153, 185, 204}};
inline constexpr BYTE kPriceColour[3] = {218, 165, 87};

// Text rectangles in frame 0 (x, y, width, height).
inline constexpr Gdiplus::REAL kItemNameRect[4] = {36, 3, 120, 21};
inline constexpr Gdiplus::REAL kItemPriceRect[4] = {36, 25, 120, 42};
inline constexpr Gdiplus::REAL kChampionCaptionRect[4] = {-3, 71, 79, 16};

// The champion picture used when the game folder has none.
inline constexpr UINT kMissingPortraitPicture = 427;

}  // namespace mainwindow
