// The scroll bar's parts as the skin looks stretched to their size, kept for the
// last few sizes of each part: a scroll step, or a return to a list of a size seen
// before, then copies each part instead of stretching the skin again (the thumb
// alone takes four stretches, one of them halftone).
#pragma once
#include <windows.h>

#include <functional>
#include <vector>

#include "platform/scoped_win.h"

class ScrollPartCache {
public:
    // Draws a part of `width` × `height` at (0, 0) of the given context.
    using Draw = std::function<void(HDC dc, int width, int height)>;

    // Copies the top `rows` rows of the part `key` at `width` × `height` to (x, y) of
    // `target`; the part is drawn with `draw` first when the cache holds none of this
    // size. False when no cache could be made; the caller then draws directly.
    bool Copy(HDC target, int x, int y, int key, int width, int height, int rows, const Draw& draw);
    // Forgets every part (the skin changed).
    void Clear();
    // How many times a part was drawn rather than copied.
    unsigned long long Draws() const { return draws_; }

private:
    struct Part {
        int key = 0;
        int width = 0;
        int height = 0;
        platform::ScopedBitmap bitmap;
    };
    Part* Prepare(HDC target, int key, int width, int height, const Draw& draw);

    // Selected into the cache's context only while a part is copied or drawn.
    std::vector<Part> parts_;
    platform::ScopedMemoryDc dc_;
    unsigned long long draws_ = 0;
};
