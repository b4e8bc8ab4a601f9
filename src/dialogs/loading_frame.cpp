#include "dialogs/loading_frame.h"

#include <cstring>

namespace {

constexpr wchar_t kLoadingText[] = L"正在载入请稍等...";
constexpr wchar_t kLoadingFontFamily[] = L"Tahoma";
constexpr Gdiplus::REAL kLoadingFontSize = 18;
constexpr Gdiplus::ARGB kLoadingTextColor = 0xFFA6CDEF;
// The text's box is fixed, whatever the overlay's size.
const Gdiplus::RectF kLoadingTextBox(0, 350, 800, 380);
// The spinner picture is drawn around the overlay's centre in this box.
const Gdiplus::Rect kSpinnerBox(-30, -31, 61, 63);

void DrawLoadingText(Gdiplus::Graphics& graphics) {
    Gdiplus::FontFamily family(kLoadingFontFamily);
    Gdiplus::Font font(&family, kLoadingFontSize, Gdiplus::FontStyleBold, Gdiplus::UnitPixel);
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    Gdiplus::SolidBrush brush{Gdiplus::Color(kLoadingTextColor)};
    graphics.DrawString(kLoadingText, -1, &font, kLoadingTextBox, &format, &brush);
}

}  // namespace

float NextSpinnerAngle(float angle) {
    angle -= static_cast<float>(kSpinnerStepDegrees);
    return angle <= 0.0f ? kSpinnerStartAngle : angle;
}

namespace {

// A fresh, cleared width x height 32-bit section selected into memoryDc.
platform::ScopedBitmap NewFrameSection(HDC memoryDc, int width, int height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    platform::ScopedBitmap section(::CreateDIBSection(memoryDc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (bits) *bits = section ? pixels : nullptr;
    if (section) ::SelectObject(memoryDc, section.Get());
    return section;
}

void DrawBackdrop(Gdiplus::Graphics& graphics, Gdiplus::Image* mask) {
    if (mask) {
        graphics.DrawImage(mask, 0, 0, static_cast<INT>(mask->GetWidth()), static_cast<INT>(mask->GetHeight()));
    }
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    DrawLoadingText(graphics);
}

void DrawSpinner(Gdiplus::Graphics& graphics, int width, int height, Gdiplus::Image* spinner, float angle) {
    if (!spinner) return;
    graphics.RotateTransform(angle, Gdiplus::MatrixOrderAppend);
    graphics.TranslateTransform(static_cast<Gdiplus::REAL>(width / 2), static_cast<Gdiplus::REAL>(height / 2),
                                Gdiplus::MatrixOrderAppend);
    graphics.DrawImage(spinner, kSpinnerBox);
    graphics.ResetTransform();
}

}  // namespace

platform::ScopedBitmap DrawLoadingFrame(HDC memoryDc, int width, int height, Gdiplus::Image* mask,
                                        Gdiplus::Image* spinner, float angle, void** bits) {
    platform::ScopedBitmap section = NewFrameSection(memoryDc, width, height, bits);
    if (!section) return section;
    Gdiplus::Graphics graphics(memoryDc);
    DrawBackdrop(graphics, mask);
    DrawSpinner(graphics, width, height, spinner, angle);
    return section;
}

platform::ScopedBitmap DrawLoadingBackdrop(HDC memoryDc, int width, int height, Gdiplus::Image* mask, void** bits) {
    platform::ScopedBitmap section = NewFrameSection(memoryDc, width, height, bits);
    if (!section) return section;
    Gdiplus::Graphics graphics(memoryDc);
    DrawBackdrop(graphics, mask);
    return section;
}

platform::ScopedBitmap DrawSpinnerOverBackdrop(HDC memoryDc, int width, int height, const void* backdropBits,
                                               Gdiplus::Image* spinner, float angle, void** bits) {
    void* pixels = nullptr;
    platform::ScopedBitmap section = NewFrameSection(memoryDc, width, height, &pixels);
    if (bits) *bits = pixels;
    if (!section) return section;
    ::GdiFlush();
    std::memcpy(pixels, backdropBits, static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    Gdiplus::Graphics graphics(memoryDc);
    // The same settings the backdrop was drawn with, so the frame matches a whole redraw.
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    DrawSpinner(graphics, width, height, spinner, angle);
    return section;
}
