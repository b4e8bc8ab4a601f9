/*
 * Draws the loading overlay's pixels, either as one complete frame or as a kept frame that is
 * patched on each tick. Both ways share the same backdrop and spinner drawing. With LoadingFrames,
 * Prepare must succeed before DrawSpinnerFrame has anything to draw on; it keeps a clean backdrop
 * beside the visible frame, and each tick copies a square of it over the old spinner before the
 * new one is drawn.
 */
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

// Only the horizontal alignment is centred: the box runs from x 0 to 800, so the text is centred
// on x 400 and starts at the box's top, y 350.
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
    // From 360 the angles run 324, 288 and so on down to 36; the next step would give 0 and
    // becomes 360, so a turn takes ten ticks.
    angle -= static_cast<float>(kSpinnerStepDegrees);
    return angle <= 0.0f ? kSpinnerStartAngle : angle;
}

namespace {

// A fresh, cleared width x height 32-bit section selected into memoryDc.
platform::ScopedBitmap NewFrameSection(HDC memoryDc, int width, int height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A positive height makes the rows bottom-up, which the row arithmetic in DrawSpinnerFrame
    // relies on.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    platform::ScopedBitmap section(::CreateDIBSection(memoryDc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (bits) *bits = section ? pixels : nullptr;
    // The bitmap selected before is not handed back, so a caller who wants to restore it must
    // fetch it before this call.
    if (section) ::SelectObject(memoryDc, section.Get());
    return section;
}

void DrawBackdrop(Gdiplus::Graphics& graphics, Gdiplus::Image* mask) {
    if (mask) {
        // Passing the size in pixels keeps GDI+ from scaling the picture by its stored resolution;
        // it is not stretched to the overlay either.
        graphics.DrawImage(mask, 0, 0, static_cast<INT>(mask->GetWidth()), static_cast<INT>(mask->GetHeight()));
    }
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    DrawLoadingText(graphics);
}

void DrawSpinner(Gdiplus::Graphics& graphics, int width, int height, Gdiplus::Image* spinner, float angle) {
    if (!spinner) return;
    // With appended transforms the picture turns about the origin first and is then moved to the
    // centre. The other order would swing it around the overlay's top-left corner.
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
    // Created after the section is selected, because it draws into the bitmap the context holds at
    // that time.
    Gdiplus::Graphics graphics(memoryDc);
    DrawBackdrop(graphics, mask);
    DrawSpinner(graphics, width, height, spinner, angle);
    return section;
}

bool LoadingFrames::Prepare(HDC compatibleDc, int width, int height, Gdiplus::Image* mask) {
    // At an unchanged size the mask argument is not looked at; another picture takes effect only
    // after Release or a change of size.
    if (frame_ && size_.cx == width && size_.cy == height) return true;
    Release();
    backdropDc_.Reset(::CreateCompatibleDC(compatibleDc));
    frameDc_.Reset(::CreateCompatibleDC(compatibleDc));
    if (!backdropDc_ || !frameDc_) return false;
    void* backdropBits = nullptr;
    backdrop_ = NewFrameSection(backdropDc_.Get(), width, height, &backdropBits);
    frame_ = NewFrameSection(frameDc_.Get(), width, height, &frameBits_);
    if (!backdrop_ || !frame_) {
        Release();
        return false;
    }
    backdropBits_ = static_cast<const BYTE*>(backdropBits);
    size_ = SIZE{width, height};
    {
        // The inner scope ends the GDI+ drawing before the flush and the direct read of the pixels
        // below.
        Gdiplus::Graphics graphics(backdropDc_.Get());
        DrawBackdrop(graphics, mask);
    }
    ::GdiFlush();
    // Both sections have the same size and row order, so one copy of the whole block fills the
    // frame. RowBytes needs size_, which is set above.
    std::memcpy(frameBits_, backdropBits_, RowBytes() * static_cast<size_t>(height));
    drawn_ = false;
    return true;
}

// In an 800 x 600 overlay the square spans x 354 to 446 and y 254 to 346. Its top row, 254, lies
// at memory row 345, and each row copies 368 bytes. Clipping to the frame keeps the copy in bounds
// when the overlay is smaller than the square. Without a prepared frame the answer is an empty
// rectangle.
RECT LoadingFrames::DrawSpinnerFrame(Gdiplus::Image* spinner, float angle) {
    const RECT whole{0, 0, size_.cx, size_.cy};
    if (!frame_) return RECT{};
    // Around the centre, wide enough for the spinner's box at any angle.
    RECT square{size_.cx / 2 - kSpinnerReach, size_.cy / 2 - kSpinnerReach, size_.cx / 2 + kSpinnerReach,
                size_.cy / 2 + kSpinnerReach};
    ::IntersectRect(&square, &square, &whole);
    ::GdiFlush();
    // The section is bottom-up: row y of the picture is row height - 1 - y in memory.
    const size_t offset = static_cast<size_t>(square.left) * 4;
    const size_t length = static_cast<size_t>(square.right - square.left) * 4;
    for (int y = square.top; y < square.bottom; ++y) {
        const size_t row = static_cast<size_t>(size_.cy - 1 - y) * RowBytes();
        // Restoring the backdrop wipes the previous spinner; otherwise the turned pictures would
        // pile up on each other.
        std::memcpy(static_cast<BYTE*>(frameBits_) + row + offset, backdropBits_ + row + offset, length);
    }
    {
        Gdiplus::Graphics graphics(frameDc_.Get());
        // The settings the backdrop's last step left, as in a whole redraw.
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
        DrawSpinner(graphics, size_.cx, size_.cy, spinner, angle);
    }
    ::GdiFlush();
    const bool first = !drawn_;
    drawn_ = true;
    return first ? whole : square;
}

void LoadingFrames::Release() {
    // Each context goes before its section, which stays selected into it.
    frameDc_.Reset();
    frame_.Reset();
    backdropDc_.Reset();
    backdrop_.Reset();
    // The pixel memory belonged to the sections just freed, so the pointers go with them.
    frameBits_ = nullptr;
    backdropBits_ = nullptr;
    size_ = SIZE{0, 0};
    drawn_ = false;
}
