// One frame of the loading overlay: the mask picture, the loading text and the
// spinner turned to an angle, drawn with GDI+ into a fresh 32-bit DIB section
// whose alpha channel decides how much of the window below shows through. The
// overlay draws the unchanging mask and text once (the backdrop) and each tick
// only the spinner over a copy of it, which gives the same pixels.
#pragma once
#include <windows.h>

#include "platform/scoped_win.h"
#include "uiframework/gdiplus_include.h"

// The spinner's angle after `angle` one tick later: 36 degrees less, and a full
// 360 where that would reach 0 or less (so 0 is never drawn).
float NextSpinnerAngle(float angle);

// The spinner's angle after construction.
constexpr float kSpinnerStartAngle = 360.0f;
constexpr int kSpinnerStepDegrees = 36;

// Draws one frame (mask or spinner may be null: that part is left out) into a
// new width x height 32-bit DIB section, which is selected into memoryDc and
// stays selected until the caller puts the previous bitmap back. bits
// (optional) receives the section's pixels: bottom-up rows of BGRA.
platform::ScopedBitmap DrawLoadingFrame(HDC memoryDc, int width, int height, Gdiplus::Image* mask,
                                        Gdiplus::Image* spinner, float angle, void** bits = nullptr);

// Steps of DrawLoadingFrame without the spinner, into a new section selected into
// memoryDc; bits receives its pixels.
platform::ScopedBitmap DrawLoadingBackdrop(HDC memoryDc, int width, int height, Gdiplus::Image* mask, void** bits);

// The same frame as DrawLoadingFrame, made from a copy of a backdrop of the same
// size (its pixels) with the spinner drawn over it.
platform::ScopedBitmap DrawSpinnerOverBackdrop(HDC memoryDc, int width, int height, const void* backdropBits,
                                               Gdiplus::Image* spinner, float angle, void** bits = nullptr);
