// A grid cell whose strip has not arrived yet, drawn from its record: the strip's
// base picture (the frame of the cell's state) with the record's texts on one line
// each, in the strip's places and colours. The base is composed once per grid.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "mainwindow/picture_workers/strip_layout.h"
#include "uiframework/gdiplus_include.h"

namespace mainwindow {

class StripPlaceholder {
public:
    enum class Kind { Item, Champion };
    // `font` is the strips' text font; `dc` measures it.
    StripPlaceholder(Kind kind, HDC dc, HFONT font, HMODULE pictureModule);
    StripPlaceholder(const StripPlaceholder&) = delete;
    StripPlaceholder& operator=(const StripPlaceholder&) = delete;
    ~StripPlaceholder();

    // Draws into `cell` (coordinates of the graphics' device context) the state's
    // frame of the base and the texts: for items the name and the price line, for
    // champions the caption alone (`second` is ignored).
    void Draw(Gdiplus::Graphics& graphics, const RECT& cell, int state, const std::wstring& first,
              const std::wstring& second) const;

private:
    Kind kind_;
    StripGeometry geometry_;
    HFONT font_;
    std::unique_ptr<Gdiplus::Bitmap> base_;
};

}  // namespace mainwindow
