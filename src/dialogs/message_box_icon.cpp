/*
 * Fetches a system icon and turns it into a picture with per-pixel transparency. IconToPicture
 * first tries the icon's own 32-bit pixels and falls back to the GDI+ conversion when they are
 * missing, unreadable or without alpha. Both routes end in ArgbCopy, so the result depends neither
 * on the temporary pixel buffer nor on the icon.
 */
#include "dialogs/message_box_icon.h"

#include <shellapi.h>

#include <vector>

namespace {

// The bitmaps GetIconInfo hands over belong to the caller.
struct IconBitmaps {
    platform::ScopedBitmap color;
    platform::ScopedBitmap mask;
};

bool ReadIconBitmaps(HICON icon, IconBitmaps* bitmaps) {
    ICONINFO info{};
    if (!::GetIconInfo(icon, &info)) return false;
    // Both handles get an owner at once, so they are freed on every later return. A monochrome
    // icon has no colour bitmap, and that handle is then null.
    bitmaps->color.Reset(info.hbmColor);
    bitmaps->mask.Reset(info.hbmMask);
    return true;
}

// The colour bitmap's pixels as top-down BGRA rows, when it has 32 bits per pixel.
bool Read32BitPixels(HBITMAP colorBitmap, int* width, int* height, std::vector<BYTE>* pixels) {
    BITMAP bitmap{};
    if (!colorBitmap || ::GetObjectW(colorBitmap, sizeof(bitmap), &bitmap) != sizeof(bitmap)) return false;
    if (bitmap.bmBitsPixel != 32 || bitmap.bmWidth <= 0 || bitmap.bmHeight <= 0) return false;
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    request.bmiHeader.biWidth = bitmap.bmWidth;
    // A negative height asks for top-down rows, the order that the positive stride in
    // IconToPicture expects.
    request.bmiHeader.biHeight = -bitmap.bmHeight;
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    pixels->assign(static_cast<size_t>(bitmap.bmWidth) * static_cast<size_t>(bitmap.bmHeight) * 4, 0);
    platform::ScopedGetDc screen(nullptr);
    // GetDIBits answers the number of rows it copied; fewer than the full height counts as a
    // failure, and width and height stay unset.
    if (::GetDIBits(screen.Get(), colorBitmap, 0, static_cast<UINT>(bitmap.bmHeight), pixels->data(), &request,
                    DIB_RGB_COLORS) != bitmap.bmHeight) {
        return false;
    }
    *width = bitmap.bmWidth;
    *height = bitmap.bmHeight;
    return true;
}

bool HasAlpha(const std::vector<BYTE>& pixels) {
    // Alpha is the fourth byte of each BGRA pixel, hence the start at 3 and the step of 4.
    for (size_t i = 3; i < pixels.size(); i += 4)
        if (pixels[i] != 0) return true;
    return false;
}

// A copy that owns its pixels, whatever memory the source reads: drawn pixel for
// pixel, alpha included, into a fresh 32-bit ARGB bitmap.
std::unique_ptr<Gdiplus::Bitmap> ArgbCopy(Gdiplus::Bitmap& source) {
    const INT width = static_cast<INT>(source.GetWidth());
    const INT height = static_cast<INT>(source.GetHeight());
    auto copy = std::make_unique<Gdiplus::Bitmap>(width, height, PixelFormat32bppARGB);
    if (copy->GetLastStatus() != Gdiplus::Ok) return nullptr;
    Gdiplus::Graphics graphics(copy.get());
    // Source copy writes the alpha values as they are instead of blending the picture with the
    // empty bitmap.
    graphics.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
    if (graphics.DrawImage(&source, Gdiplus::Rect(0, 0, width, height), 0, 0, width, height, Gdiplus::UnitPixel) !=
        Gdiplus::Ok) {
        return nullptr;
    }
    return copy;
}

}  // namespace

platform::ScopedIcon ExtractSystemIcon(int index) {
    HICON large = nullptr;
    // The result is the number of icons extracted; only the large one is asked for, and the
    // returned wrapper owns it.
    if (::ExtractIconExW(L"user32.dll", index, &large, nullptr, 1) == 0) return platform::ScopedIcon();
    return platform::ScopedIcon(large);
}

std::unique_ptr<Gdiplus::Bitmap> IconToPicture(HICON icon) {
    if (!icon) return nullptr;
    IconBitmaps bitmaps;
    if (!ReadIconBitmaps(icon, &bitmaps)) return nullptr;

    int width = 0;
    int height = 0;
    std::vector<BYTE> pixels;
    if (Read32BitPixels(bitmaps.color.Get(), &width, &height, &pixels) && HasAlpha(pixels)) {
        // This bitmap reads the vector's memory in place and must not outlive it, so a copy is
        // returned. Rows of 32-bit pixels need no padding, which makes the stride width * 4.
        Gdiplus::Bitmap wrapped(width, height, width * 4, PixelFormat32bppARGB, pixels.data());
        if (wrapped.GetLastStatus() == Gdiplus::Ok) return ArgbCopy(wrapped);
    }
    std::unique_ptr<Gdiplus::Bitmap> converted(Gdiplus::Bitmap::FromHICON(icon));
    if (!converted || converted->GetLastStatus() != Gdiplus::Ok) return nullptr;
    return ArgbCopy(*converted);
}
