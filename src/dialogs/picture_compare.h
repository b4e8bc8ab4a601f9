// Whether two pictures show the same pixels.
#pragma once
#include "uiframework/gdiplus_include.h"

// True when both are null, or both have the same size and the same pixels
// (compared as 32-bit ARGB).
bool SamePicture(Gdiplus::Bitmap* first, Gdiplus::Bitmap* second);
