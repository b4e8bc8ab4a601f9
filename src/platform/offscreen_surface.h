// An off-screen drawing surface kept between paints: a memory context with a
// device-compatible bitmap selected into it for its whole life. Under Wine making
// and selecting such a bitmap costs more than a small paint, so it is made again
// only when a paint needs more room than it has.
#pragma once
#include <windows.h>

#include <algorithm>
#include <utility>

#include "platform/scoped_win.h"

namespace platform {

class OffscreenSurface {
public:
    OffscreenSurface() = default;
    OffscreenSurface(OffscreenSurface&& other) noexcept { *this = std::move(other); }
    // Member-wise assignment would delete this surface's bitmap while its context
    // still holds it; the context goes first.
    OffscreenSurface& operator=(OffscreenSurface&& other) noexcept {
        if (this == &other) return *this;
        Reset();
        bitmap_ = std::move(other.bitmap_);
        dc_ = std::move(other.dc_);
        size_ = other.size_;
        other.size_ = SIZE{0, 0};
        return *this;
    }

    // A context of at least width × height, compatible with `like`; when it has to
    // be made, it is made at least minWidth × minHeight. Null when it cannot be made.
    HDC Reserve(HDC like, int width, int height, int minWidth = 0, int minHeight = 0) {
        if (width <= 0 || height <= 0) return nullptr;
        if (dc_ && size_.cx >= width && size_.cy >= height) return dc_.Get();
        Reset();
        const SIZE size{std::max(width, minWidth), std::max(height, minHeight)};
        ScopedMemoryDc dc(::CreateCompatibleDC(like));
        ScopedBitmap bitmap(::CreateCompatibleBitmap(like, size.cx, size.cy));
        if (!dc || !bitmap) return nullptr;
        ::SelectObject(dc.Get(), bitmap.Get());
        bitmap_ = std::move(bitmap);
        dc_ = std::move(dc);
        size_ = size;
        return dc_.Get();
    }
    // The context goes before the bitmap selected into it.
    void Reset() {
        dc_.Reset();
        bitmap_.Reset();
        size_ = SIZE{0, 0};
    }
    HDC Dc() const { return dc_.Get(); }

private:
    // Declared in this order so that the context is destroyed first.
    ScopedBitmap bitmap_;
    ScopedMemoryDc dc_;
    SIZE size_{0, 0};
};

}  // namespace platform
