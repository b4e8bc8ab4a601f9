// The small drawing routines the controls paint with: solid fills, outlines,
// three-dimensional frames and gradients. Colour and pen indexes are those of
// the framework's colour table; 65 means "none" where a fill is optional.
#pragma once
#include <windows.h>

class CUIPaintManager;

// Fills rect with a solid colour.
void FillColor(HDC dc, const RECT& rect, COLORREF color);
void FillColorIndex(HDC dc, CUIPaintManager* manager, const RECT& rect, int colorIndex);

// A one-pixel outline just inside rect.
void DrawRectOutline(HDC dc, const RECT& rect, COLORREF color);

enum FrameFlag : UINT {
    FrameCutCorners = 1,  // first a frame with its corner pixels cut
    FrameDotted = 2,      // a dotted outline in colour 15 instead of the square frame
};
// Optional fill (fillIndex 65: none), then the frames the flags ask for, light
// pen on the top (and left) edges and dark pen on the others.
void Draw3DFrame(HDC dc, CUIPaintManager* manager, const RECT& rect, int lightPenIndex, int darkPenIndex, int fillIndex,
                 UINT flags);

// A two-colour gradient, color1 at the top (vertical) or left edge; through
// GradientFill of msimg32.dll when the system has it, else in bands.
void DrawGradient(HDC dc, const RECT& rect, COLORREF color1, COLORREF color2, bool vertical, int steps);
// The banded fallback: 2 to 64 bands by steps, each a solid mix.
void DrawGradientBands(HDC dc, const RECT& rect, COLORREF color1, COLORREF color2, bool vertical, int steps);
// How many bands the fallback uses for steps.
int GradientBandCount(int steps);
