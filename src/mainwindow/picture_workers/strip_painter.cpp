/*
 * Composes four-frame strips in memory: first the fill, base picture and icons, then the texts on
 * top. ComposeItem and ComposeChampion both start from ComposeBackground and pass its canvas to
 * DrawTexts, differing in text boxes, alignment and colours. The base picture and font are
 * prepared once in the constructor and reused for every strip. A missing icon, base picture or
 * font just leaves that part out; null comes back when the canvas or its Graphics cannot be made.
 */
#include "mainwindow/picture_workers/strip_painter.h"

#include "mainwindow/picture_workers/caption_fit.h"
#include "uiframework/framework_resources.h"

namespace mainwindow {
namespace {

Gdiplus::Color Rgb(const BYTE (&rgb)[3]) {
    return Gdiplus::Color(255, rgb[0], rgb[1], rgb[2]);
}

// The framework's first font: the default GUI font with the face Tahoma, 12 pixels.
HFONT MakeTextFont() {
    // Starts from the stock font's own description, so that weight, character set and the other
    // fields carry over and only face and height are replaced.
    LOGFONTW font{};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
    lstrcpynW(font.lfFaceName, L"Tahoma", LF_FACESIZE);
    // A negative height asks for the character height without internal leading; a positive one
    // would mean the cell height and give smaller letters.
    font.lfHeight = -12;
    return ::CreateFontIndirectW(&font);
}

}  // namespace

Gdiplus::ColorMatrix GreyColourMatrix() {
    const Gdiplus::REAL r = 0.3f, g = 0.59f, b = 0.11f;
    return Gdiplus::ColorMatrix{{
        {r, r, r, 0, 0},
        {g, g, g, 0, 0},
        {b, b, b, 0, 0},
        {0, 0, 0, 1, 0},
        {0, 0, 0, 0, 1},
    }};
}

StripPainter::StripPainter(const StripGeometry& geometry, HDC dc, HFONT font, HMODULE pictureModule)
    : geometry_(geometry) {
    LoadPngPicture(basePicture_, geometry.basePicture, pictureModule);
    // A font passed in stays the caller's; one made here is held by ownFont_.
    if (!font) {
        ownFont_.Reset(MakeTextFont());
        font = ownFont_.Get();
    }
    if (font && dc) {
        font_ = std::make_unique<Gdiplus::Font>(dc, font);
        // A font GDI+ rejects is dropped, so DrawTexts has only the pointer to test.
        if (font_->GetLastStatus() != Gdiplus::Ok) font_.reset();
    }
}

StripPainter::~StripPainter() = default;

std::unique_ptr<Gdiplus::Bitmap> StripPainter::ComposeBackground(Gdiplus::Bitmap* icon) const {
    // The fill covers every pixel, so a fresh canvas looks exactly like one that
    // starts as a copy of the base picture, and saves a decode per strip.
    auto canvas = std::make_unique<Gdiplus::Bitmap>(geometry_.width, geometry_.height, PixelFormat32bppARGB);
    if (canvas->GetLastStatus() != Gdiplus::Ok) return nullptr;
    Gdiplus::Graphics graphics(canvas.get());
    if (graphics.GetLastStatus() != Gdiplus::Ok) return nullptr;

    const Gdiplus::Rect whole(0, 0, geometry_.width, geometry_.height);
    Gdiplus::SolidBrush fill(Rgb(kStripFill));
    graphics.FillRectangle(&fill, whole);
    // Drawn into the full strip rectangle, so a base picture of another size is stretched to fit.
    if (basePicture_) graphics.DrawImage(basePicture_.get(), whole);
    if (!icon) return canvas;

    const INT size = geometry_.iconSize;
    // Covers the first three frames. Item icons land at x = 7, 169 and 331; the last frame is left
    // for the grey copy below.
    for (int frame = 0; frame < kStripFrames - 1; ++frame) {
        graphics.DrawImage(icon,
                           Gdiplus::Rect(geometry_.iconX + frame * geometry_.frameWidth, geometry_.iconY, size, size));
    }
    const Gdiplus::ColorMatrix grey = GreyColourMatrix();
    Gdiplus::ImageAttributes greyed;
    greyed.SetColorMatrix(&grey);
    // The disabled frame's icon: 7 + 3 * 162 = 493 for items, 3 + 3 * 72 = 219 for champions.
    const Gdiplus::Rect disabled(geometry_.iconX + (kStripFrames - 1) * geometry_.frameWidth, geometry_.iconY, size,
                                 size);
    // Image attributes need the overload with a source rectangle; giving it the icon's full pixel
    // size scales the whole icon into the square, as in the other frames.
    graphics.DrawImage(icon, disabled, 0, 0, static_cast<INT>(icon->GetWidth()), static_cast<INT>(icon->GetHeight()),
                       Gdiplus::UnitPixel, &greyed);
    return canvas;
}

void StripPainter::DrawTexts(Gdiplus::Graphics& graphics, const std::wstring& text, const Gdiplus::REAL (&rect)[4],
                             const Gdiplus::Color (&colours)[kStripFrames], const Gdiplus::StringFormat& format) const {
    if (!font_ || text.empty()) return;
    // One line inside the box: a name too wide for it is cut with an ellipsis
    // instead of wrapping onto a second line outside the box.
    const std::wstring fitted = FitOnOneLine(graphics, *font_, format, text, rect[2]);
    // The box is equally wide in every frame, so the text fitted once serves all four. Item names
    // start at x = 36, 198, 360 and 522.
    for (int frame = 0; frame < kStripFrames; ++frame) {
        Gdiplus::SolidBrush brush(colours[frame]);
        const Gdiplus::RectF area(rect[0] + static_cast<Gdiplus::REAL>(frame * geometry_.frameWidth), rect[1], rect[2],
                                  rect[3]);
        graphics.DrawString(fitted.c_str(), static_cast<INT>(fitted.size()), font_.get(), area, &format, &brush);
    }
}

std::unique_ptr<Gdiplus::Bitmap> StripPainter::ComposeItem(Gdiplus::Bitmap* icon, const std::wstring& name,
                                                           int32_t totalPrice) const {
    std::unique_ptr<Gdiplus::Bitmap> canvas = ComposeBackground(icon);
    if (!canvas) return nullptr;
    Gdiplus::Graphics graphics(canvas.get());
    Gdiplus::StringFormat format(Gdiplus::StringFormatFlagsNoWrap);
    format.SetAlignment(Gdiplus::StringAlignmentNear);
    const Gdiplus::Color names[kStripFrames] = {Rgb(kNameColours[0]), Rgb(kNameColours[1]), Rgb(kNameColours[2]),
                                                Rgb(kNameColours[3])};
    const Gdiplus::Color price = Rgb(kPriceColour);
    // Unlike the name, the price keeps its colour in the selected frame.
    const Gdiplus::Color prices[kStripFrames] = {price, price, price, price};
    DrawTexts(graphics, name, kItemNameRect, names, format);
    DrawTexts(graphics, std::to_wstring(totalPrice), kItemPriceRect, prices, format);
    return canvas;
}

std::unique_ptr<Gdiplus::Bitmap> StripPainter::ComposeChampion(Gdiplus::Bitmap* icon,
                                                               const std::wstring& caption) const {
    std::unique_ptr<Gdiplus::Bitmap> canvas = ComposeBackground(icon);
    if (!canvas) return nullptr;
    Gdiplus::Graphics graphics(canvas.get());
    Gdiplus::StringFormat format(Gdiplus::StringFormatFlagsNoWrap);
    // The caption box runs from x = -3 to 76 in a 72-pixel frame, so its centre, 36.5, falls
    // almost exactly on the frame's middle.
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    const Gdiplus::Color names[kStripFrames] = {Rgb(kNameColours[0]), Rgb(kNameColours[1]), Rgb(kNameColours[2]),
                                                Rgb(kNameColours[3])};
    // An empty caption, as ChampionCaption returns for a name without a bracket, draws nothing and
    // leaves picture and background alone.
    DrawTexts(graphics, caption, kChampionCaptionRect, names, format);
    return canvas;
}

}  // namespace mainwindow
