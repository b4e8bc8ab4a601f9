// A 32-bit top-down bitmap selected into a memory DC, for drawing tests that
// read the pixels back.
#pragma once
#include <windows.h>

#include <functional>

#include "platform/dib_section.h"
#include "platform/scoped_win.h"

namespace test_support {

class OffscreenCanvas {
public:
    OffscreenCanvas(int width, int height, COLORREF background = RGB(255, 255, 255))
        : width_(width), height_(height), dc_(::CreateCompatibleDC(nullptr)) {
        void* bits = nullptr;
        bitmap_.Reset(platform::CreateTopDownDib32(width, height, &bits));
        bits_ = static_cast<DWORD*>(bits);
        previous_ = ::SelectObject(dc_.Get(), bitmap_.Get());
        Clear(background);
    }
    // A bitmap still selected into a DC cannot be deleted, so the DC gets its first bitmap back
    // here. Members are destroyed after this body has run, and by then bitmap_ is free.
    ~OffscreenCanvas() { ::SelectObject(dc_.Get(), previous_); }
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    HDC Dc() const { return dc_.Get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // GDI may still hold batched drawing, which is flushed first so that it cannot land on top of
    // the fill.
    void Clear(COLORREF color) {
        ::GdiFlush();
        // COLORREF keeps red in the low byte, the bitmap keeps blue there. Pure red is 0x0000FF as
        // a COLORREF and 0xFF0000 as a pixel.
        const DWORD value = (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
        for (int i = 0; i < width_ * height_; ++i) bits_[i] = value;
    }
    COLORREF Pixel(int x, int y) const {
        ::GdiFlush();
        // Row 0 is the top and 32-bit rows have no padding. x and y are not checked and must lie
        // inside the canvas.
        const DWORD value = bits_[y * width_ + x];
        return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    }
    // The smallest rectangle holding every pixel that matches (empty: none).
    RECT BoundsOf(const std::function<bool(COLORREF)>& match) const {
        // Starts inside out so that the first match sets all four sides: a single pixel at (3, 2)
        // gives {3, 2, 4, 3}, right and bottom being exclusive.
        RECT box{width_, height_, 0, 0};
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (!match(Pixel(x, y))) continue;
                if (x < box.left) box.left = x;
                if (y < box.top) box.top = y;
                if (x + 1 > box.right) box.right = x + 1;
                if (y + 1 > box.bottom) box.bottom = y + 1;
            }
        }
        // A match sets right to at least 1, so 0 means there was none.
        if (box.right == 0) return RECT{};
        return box;
    }
    RECT BoundsOfColor(COLORREF color) const {
        return BoundsOf([color](COLORREF c) { return c == color; });
    }
    RECT BoundsNot(COLORREF background) const {
        return BoundsOf([background](COLORREF c) { return c != background; });
    }
    // Pixels that differ between two canvases of the same size.
    int DifferencesFrom(const OffscreenCanvas& other) const {
        int count = 0;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) count += Pixel(x, y) != other.Pixel(x, y);
        }
        return count;
    }

private:
    int width_;
    int height_;
    platform::ScopedMemoryDc dc_;
    platform::ScopedBitmap bitmap_;
    DWORD* bits_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

}  // namespace test_support
