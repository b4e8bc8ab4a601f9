// Narrows a device context's clip region to a rectangle and puts the previous
// clip region back on scope exit.
#pragma once
#include <windows.h>

#include "platform/scoped_win.h"

class ScopedClipRect {
public:
    ScopedClipRect(HDC dc, const RECT& rect) : dc_(dc), saved_(::CreateRectRgn(0, 0, 0, 0)) {
        hadClip_ = saved_ && ::GetClipRgn(dc_, saved_.Get()) == 1;
        ::IntersectClipRect(dc_, rect.left, rect.top, rect.right, rect.bottom);
    }
    ~ScopedClipRect() { ::SelectClipRgn(dc_, hadClip_ ? saved_.Get() : nullptr); }
    ScopedClipRect(const ScopedClipRect&) = delete;
    ScopedClipRect& operator=(const ScopedClipRect&) = delete;

private:
    HDC dc_;
    platform::ScopedRegion saved_;
    bool hadClip_ = false;
};
