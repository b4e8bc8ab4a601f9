/*
 * Turns PNG bytes into a GDI+ bitmap by decoding them to ARGB pixels and copying those row by row
 * into a bitmap that owns its memory.
 */
#include "uiframework/png_picture.h"

#include <cstring>
#include <optional>

#include "pngdecode/png_pixels.h"

std::unique_ptr<Gdiplus::Bitmap> BitmapFromArgb(const uint32_t* pixels, int width, int height, bool opaque) {
    if (!pixels || width <= 0 || height <= 0) return nullptr;
    const Gdiplus::PixelFormat format = opaque ? PixelFormat32bppRGB : PixelFormat32bppARGB;
    auto copy = std::make_unique<Gdiplus::Bitmap>(width, height, format);
    // A GDI+ constructor reports failure through its status, so it is checked before the bitmap is
    // locked.
    if (copy->GetLastStatus() != Gdiplus::Ok) return nullptr;
    Gdiplus::Rect whole(0, 0, width, height);
    Gdiplus::BitmapData write{};
    if (copy->LockBits(&whole, Gdiplus::ImageLockModeWrite, format, &write) != Gdiplus::Ok) return nullptr;
    for (int row = 0; row < height; ++row) {
        // Source rows are packed at width * 4 bytes, while bitmap rows lie Stride bytes apart, so
        // each row is copied separately.
        std::memcpy(static_cast<unsigned char*>(write.Scan0) + static_cast<ptrdiff_t>(row) * write.Stride,
                    pixels + static_cast<size_t>(row) * static_cast<size_t>(width), static_cast<size_t>(width) * 4);
    }
    copy->UnlockBits(&write);
    return copy;
}

std::unique_ptr<Gdiplus::Bitmap> DecodePngPicture(const void* bytes, size_t size) {
    const std::optional<pngdecode::Pixels> png = pngdecode::DecodePng(bytes, size);
    if (!png) return nullptr;
    return BitmapFromArgb(png->argb.data(), static_cast<int>(png->width), static_cast<int>(png->height), png->opaque);
}
