/*
 * Draws a cell in two layers. The constructor picks the item or champion geometry and has a
 * StripPainter compose one bitmap in which the frames lie side by side; Draw copies out the frame
 * for the state and then lets GDI write the texts over it. Draw changes no member, so one object
 * can serve many cells of its kind.
 */
#include "mainwindow/strip_placeholder.h"

#include <algorithm>

#include "mainwindow/picture_workers/strip_painter.h"
#include "platform/scoped_win.h"

namespace mainwindow {
namespace {

// Turns a {left, top, width, height} box relative to the cell into an absolute RECT. Fractions are
// cut off: in a cell at left 100, a box left of 8.7 gives 108.
RECT TextBox(const RECT& cell, const Gdiplus::REAL (&box)[4]) {
    const LONG left = cell.left + static_cast<LONG>(box[0]);
    const LONG top = cell.top + static_cast<LONG>(box[1]);
    return RECT{left, top, left + static_cast<LONG>(box[2]), top + static_cast<LONG>(box[3])};
}

}  // namespace

StripPlaceholder::StripPlaceholder(Kind kind, HDC dc, HFONT font, HMODULE pictureModule)
    : kind_(kind), geometry_(kind == Kind::Item ? kItemStrip : kChampionStrip), font_(font) {
    const StripPainter painter(geometry_, dc, font, pictureModule);
    base_ = painter.ComposeBase();
}

StripPlaceholder::~StripPlaceholder() = default;

void StripPlaceholder::Draw(Gdiplus::Graphics& graphics, const RECT& cell, int state, const std::wstring& first,
                            const std::wstring& second) const {
    // The clamped value picks both the source column and the name colour.
    const int frame = std::clamp(state, 0, kStripFrames - 1);
    // Without a base the texts are still drawn.
    if (base_) {
        graphics.DrawImage(base_.get(),
                           Gdiplus::Rect(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top),
                           frame * geometry_.frameWidth, 0, geometry_.frameWidth, geometry_.height, Gdiplus::UnitPixel);
    }
    // GDI draws the texts: one line each, cut with an ellipsis, like the strips'.
    const HDC dc = graphics.GetHDC();
    if (!dc) return;
    {
        // RestoreDC below takes back the clip, font, background mode and colour.
        const int saved = ::SaveDC(dc);
        // Text ends at the cell's edge, as in the strip's own frame.
        ::IntersectClipRect(dc, cell.left, cell.top, cell.right, cell.bottom);
        if (font_) ::SelectObject(dc, font_);
        ::SetBkMode(dc, TRANSPARENT);
        const UINT oneLine = DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
        const BYTE(&name)[3] = kNameColours[frame];
        ::SetTextColor(dc, RGB(name[0], name[1], name[2]));
        if (kind_ == Kind::Champion) {
            RECT box = TextBox(cell, kChampionCaptionRect);
            ::DrawTextW(dc, first.c_str(), static_cast<int>(first.size()), &box, oneLine | DT_CENTER | DT_VCENTER);
        } else {
            RECT box = TextBox(cell, kItemNameRect);
            ::DrawTextW(dc, first.c_str(), static_cast<int>(first.size()), &box, oneLine | DT_LEFT | DT_TOP);
            ::SetTextColor(dc, RGB(kPriceColour[0], kPriceColour[1], kPriceColour[2]));
            box = TextBox(cell, kItemPriceRect);
            ::DrawTextW(dc, second.c_str(), static_cast<int>(second.size()), &box, oneLine | DT_LEFT | DT_TOP);
        }
        ::RestoreDC(dc, saved);
    }
    // GDI+ allows no other call on the graphics between GetHDC and this release.
    graphics.ReleaseHDC(dc);
}

}  // namespace mainwindow
