// Composes picture strips: the fill colour, the base picture, the icon in the three
// coloured frames and once more in grey in the disabled frame, then the texts.
// One painter serves one thread: GDI+ objects are not shared between threads.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "mainwindow/picture_workers/strip_layout.h"
#include "platform/scoped_win.h"
#include "uiframework/gdiplus_include.h"

namespace mainwindow {

class StripPainter {
public:
    // `dc` measures the font (the main window's DC); `font` is the framework's text
    // font, or null for an equal one of the painter's own (Tahoma, 12 pixels, from
    // the default GUI font). The base picture comes from `pictureModule`.
    StripPainter(const StripGeometry& geometry, HDC dc, HFONT font, HMODULE pictureModule);
    StripPainter(const StripPainter&) = delete;
    StripPainter& operator=(const StripPainter&) = delete;
    ~StripPainter();

    // A null icon leaves the icon places showing the base picture.
    std::unique_ptr<Gdiplus::Bitmap> ComposeItem(Gdiplus::Bitmap* icon, const std::wstring& name,
                                                 int32_t totalPrice) const;
    // An empty caption draws no text.
    std::unique_ptr<Gdiplus::Bitmap> ComposeChampion(Gdiplus::Bitmap* icon, const std::wstring& caption) const;
    // The fill and the base picture alone: what every strip starts from.
    std::unique_ptr<Gdiplus::Bitmap> ComposeBase() const { return ComposeBackground(nullptr); }

private:
    // Fill, base picture and icons; null when GDI+ cannot make the canvas.
    std::unique_ptr<Gdiplus::Bitmap> ComposeBackground(Gdiplus::Bitmap* icon) const;
    // The text once per frame, each frame one frame width further right.
    void DrawTexts(Gdiplus::Graphics& graphics, const std::wstring& text, const Gdiplus::REAL (&rect)[4],
                   const Gdiplus::Color (&colours)[kStripFrames], const Gdiplus::StringFormat& format) const;

    StripGeometry geometry_;
    platform::ScopedFont ownFont_;
    std::unique_ptr<Gdiplus::Font> font_;
    std::unique_ptr<Gdiplus::Bitmap> basePicture_;
};

// The colour matrix that turns every pixel into its luminance
// 0.3 R + 0.59 G + 0.11 B on all three channels and keeps its alpha.
Gdiplus::ColorMatrix GreyColourMatrix();

}  // namespace mainwindow
