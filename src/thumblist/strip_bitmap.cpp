/*
 * Builds 32-bit picture strips that GDI and GDI+ share, and paints them with GDI. Any GDI+ bitmap
 * enters through StripFrom: ReadArgb extracts straight ARGB pixels and notes whether they are all
 * opaque, and MakeStrip writes them into a new DIB section, premultiplied unless opaque. That
 * opaque flag also picks the GDI+ pixel format and decides whether DrawStrip copies or blends, so
 * it must agree with the pixels.
 */
#include "thumblist/strip_bitmap.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/dib_section.h"

namespace thumbstrip {
namespace {

// Bounding both sides at 16384 keeps the stride, width * 4, and the pixel counts well inside their
// integer types.
constexpr int kMaxSide = 1 << 14;

// Adding 127 before dividing by 255 rounds to nearest: channel 200 at alpha 128 becomes 25727 /
// 255 = 100. No colour channel ends up above its alpha, as premultiplied blending requires.
uint32_t Premultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0xFF) return argb;
    if (alpha == 0) return 0;
    auto scale = [alpha](uint32_t channel) { return (channel * alpha + 127) / 255; };
    return (alpha << 24) | (scale((argb >> 16) & 0xFF) << 16) | (scale((argb >> 8) & 0xFF) << 8) | scale(argb & 0xFF);
}

}  // namespace

// A rejected size or a failed allocation leaves both members null; MakeStrip detects this through
// Dib().
DibPixels::DibPixels(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return;
    void* bits = nullptr;
    dib_ = platform::CreateTopDownDib32(width, height, &bits);  // top-down, as GDI+ reads it
    if (!dib_) return;
    bits_ = static_cast<uint32_t*>(bits);
}

DibPixels::~DibPixels() {
    if (dib_) ::DeleteObject(dib_);
}

// DibPixels is the first base, so the pixels exist before the GDI+ view is constructed and are
// freed only after it is destroyed. Swapping the bases would break both.
StripBitmap::StripBitmap(int width, int height, bool opaque)
    : DibPixels(width, height),
      Gdiplus::Bitmap(width, height, width * 4, opaque ? PixelFormat32bppRGB : PixelFormat32bppPARGB,
                      reinterpret_cast<BYTE*>(DibPixels::Bits())),
      opaque_(opaque) {}

std::unique_ptr<StripBitmap> MakeStrip(const uint32_t* argb, int width, int height, bool opaque) {
    if (!argb || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
    auto strip = std::make_unique<StripBitmap>(width, height, opaque);
    // Without the DIB section GDI+ would have made pixels of its own: not a strip.
    if (!strip->Dib() || strip->GetLastStatus() != Gdiplus::Ok) return nullptr;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    uint32_t* bits = strip->Pixels();
    if (opaque) {
        std::memcpy(bits, argb, count * sizeof(uint32_t));
    } else {
        std::transform(argb, argb + count, bits, Premultiplied);
    }
    return strip;
}

std::optional<ArgbPixels> ReadArgb(Gdiplus::Bitmap& source) {
    const int width = static_cast<int>(source.GetWidth());
    const int height = static_cast<int>(source.GetHeight());
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    // One pass out of the source, whatever its format (a palette, no alpha), as
    // straight 32-bit ARGB.
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    // With ImageLockModeUserInputBuf, GDI+ converts into the buffer described here rather than one
    // of its own, so size, stride and Scan0 must be filled in before LockBits.
    Gdiplus::Rect whole(0, 0, width, height);
    Gdiplus::BitmapData read{};
    read.Width = static_cast<UINT>(width);
    read.Height = static_cast<UINT>(height);
    read.Stride = width * 4;
    read.PixelFormat = PixelFormat32bppARGB;
    read.Scan0 = pixels.data();
    if (source.LockBits(&whole, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf, PixelFormat32bppARGB,
                        &read) != Gdiplus::Ok)
        return std::nullopt;
    source.UnlockBits(&read);
    const bool opaque = std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) == 0xFF; });
    return ArgbPixels{std::move(pixels), width, height, opaque};
}

std::unique_ptr<StripBitmap> StripFrom(Gdiplus::Bitmap& source) {
    const std::optional<ArgbPixels> pixels = ReadArgb(source);
    return pixels ? MakeStrip(pixels->argb.data(), pixels->width, pixels->height, pixels->opaque) : nullptr;
}

void DrawStrip(HDC target, HDC scratch, const StripBitmap& strip, const RECT& dest, const RECT& source) {
    // A bitmap can be selected into only one context at a time, so the previous object goes back
    // at the end, leaving the strip free for the next draw.
    const HGDIOBJ previous = ::SelectObject(scratch, strip.Dib());
    if (!previous) return;
    const int width = dest.right - dest.left;
    const int height = dest.bottom - dest.top;
    const int sourceWidth = source.right - source.left;
    const int sourceHeight = source.bottom - source.top;
    if (!strip.Opaque()) {
        // A constant alpha of 255 leaves the blending to each pixel's own alpha; the colours must
        // already be premultiplied, as MakeStrip stores them.
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        ::GdiAlphaBlend(target, dest.left, dest.top, width, height, scratch, source.left, source.top, sourceWidth,
                        sourceHeight, blend);
    } else if (width == sourceWidth && height == sourceHeight) {
        ::BitBlt(target, dest.left, dest.top, width, height, scratch, source.left, source.top, SRCCOPY);
    } else {
        // The stretch mode belongs to the caller's context, so the old one is put back after the
        // copy.
        const int mode = ::SetStretchBltMode(target, HALFTONE);
        ::StretchBlt(target, dest.left, dest.top, width, height, scratch, source.left, source.top, sourceWidth,
                     sourceHeight, SRCCOPY);
        ::SetStretchBltMode(target, mode);
    }
    ::SelectObject(scratch, previous);
}

}  // namespace thumbstrip
