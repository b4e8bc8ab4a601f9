// One frame of the loading overlay: the mask picture, the loading text and the
// spinner turned to an angle, drawn with GDI+ into a fresh 32-bit DIB section
// whose alpha channel decides how much of the window below shows through. The
// overlay makes its frames with LoadingFrames, which gives the same pixels.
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

// The overlay's frames, made cheaply: the mask and text are drawn once (the
// backdrop) into a section of their own and copied into the frame section; each
// tick then only puts the backdrop back under the spinner and draws the spinner
// at its new angle. Every frame has the pixels DrawLoadingFrame gives.
class LoadingFrames {
public:
    // Half the side of the square around the centre that the spinner's box covers
    // at any angle (its corners lie about 44 pixels out).
    static constexpr int kSpinnerReach = 46;

    // Makes the backdrop and the frame for this size (again only when the size
    // changed); false when that failed.
    bool Prepare(HDC compatibleDc, int width, int height, Gdiplus::Image* mask);
    // Draws the spinner at `angle` into the frame; answers the part of it that
    // changed since the previous frame (the whole frame the first time).
    RECT DrawSpinnerFrame(Gdiplus::Image* spinner, float angle);
    // The frame, selected into its memory context; its pixels are bottom-up rows
    // of BGRA.
    HDC FrameDc() const { return frameDc_.Get(); }
    const void* FrameBits() const { return frameBits_; }
    void Release();

private:
    size_t RowBytes() const { return static_cast<size_t>(size_.cx) * 4; }

    // Each section is declared before the context it stays selected into, so that
    // it outlives it.
    platform::ScopedBitmap backdrop_;
    platform::ScopedMemoryDc backdropDc_;
    platform::ScopedBitmap frame_;
    platform::ScopedMemoryDc frameDc_;
    const BYTE* backdropBits_ = nullptr;
    void* frameBits_ = nullptr;
    SIZE size_{0, 0};
    bool drawn_ = false;
};
