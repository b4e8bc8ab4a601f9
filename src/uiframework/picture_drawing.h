// Drawing GDI+ pictures into device contexts at pixel scale.
#pragma once
#include <windows.h>

#include "uiframework/gdiplus_include.h"

class CUIPaintManager;

// Draws the whole picture 1:1 with its top-left corner at (x, y).
void DrawPictureUnscaled(HDC dc, Gdiplus::Image* picture, int x, int y);

// Draws sourceRect of the picture over destRect as a 3 x 3 grid: the corner
// cells (a third of the source each way) keep their size, the edge cells
// stretch along their edge and the centre fills the rest. With tile each cell
// repeats its source cell; without, it is stretched with mirrored edges.
// Nothing happens without a picture.
void DrawPictureNineGrid(HDC dc, CUIPaintManager* manager, const RECT& destRect, const RECT& sourceRect,
                         Gdiplus::Image* picture, bool tile);
