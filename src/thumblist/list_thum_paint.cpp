// Painting of the thumbnail list: the grid of picture cells and the scroll-bar
// parts the kit asks for.
#include <algorithm>

#include "thumblist/list_thum.h"
#include "thumblist/scroll_kit.h"

namespace {

// The overlay button is composed into the first three frames of a strip whose
// frames are this wide (the item grid's cell width).
constexpr int kOverlayFramePitch = 162;

// Puts a device context's window origin back on scope exit.
class WindowOrigin {
public:
    WindowOrigin(HDC dc, int x, int y) : dc_(dc) { ::SetWindowOrgEx(dc_, x, y, &previous_); }
    ~WindowOrigin() { ::SetWindowOrgEx(dc_, previous_.x, previous_.y, nullptr); }
    WindowOrigin(const WindowOrigin&) = delete;
    WindowOrigin& operator=(const WindowOrigin&) = delete;

private:
    HDC dc_;
    POINT previous_{};
};

}  // namespace

void CListThum::ComposeScrollSkin() {
    if (!skin_ || !wnd_) return;
    const int width = static_cast<int>(skin_->GetWidth());
    const int height = static_cast<int>(skin_->GetHeight());
    if (width <= 0 || height <= 0) return;
    platform::ScopedGetDc windowDc(wnd_);
    platform::ScopedMemoryDc dc(::CreateCompatibleDC(windowDc.Get()));
    platform::ScopedBitmap bitmap(::CreateCompatibleBitmap(windowDc.Get(), width, height));
    if (!dc || !bitmap) return;
    ::SelectObject(dc.Get(), bitmap.Get());
    {
        // Transparent skin pixels show the list's background colour.
        platform::ScopedBrush brush(::CreateSolidBrush(background_));
        const RECT all{0, 0, width, height};
        ::FillRect(dc.Get(), &all, brush.Get());
        Gdiplus::Graphics graphics(dc.Get());
        graphics.DrawImage(skin_.get(), Gdiplus::Rect(0, 0, width, height), 0, 0, width, height, Gdiplus::UnitPixel);
    }
    skinBitmap_ = std::move(bitmap);
    skinDc_ = std::move(dc);
}

LRESULT CListThum::DrawScrollPart(const NMHDR* header) {
    if (!wnd_ || !::IsWindowVisible(wnd_)) return 0;
    const auto& cd = *reinterpret_cast<const scrollkit::CustomDraw*>(header);
    if (cd.bar == -2) return CDRF_SKIPDEFAULT;
    if (cd.drawStage == CDDS_PREPAINT) return CDRF_SKIPDEFAULT;
    if (cd.bar == SB_BOTH) return CDRF_SKIPDEFAULT;
    if (cd.bar != SB_VERT) return CDRF_DODEFAULT;
    if (!skinDc_) return CDRF_SKIPDEFAULT;  // no skin: parts stay undrawn

    const int w = barWidth_;
    const int l = arrowLength_;
    const int column = cd.partState == CDIS_HOT ? 1 : cd.partState == CDIS_SELECTED ? 2 : 0;
    const int x = column * w;
    const HDC dc = cd.dc;
    const HDC src = skinDc_.Get();
    const RECT& r = cd.part;
    const int partWidth = r.right - r.left;
    const int partHeight = r.bottom - r.top;
    switch (cd.partCode) {
        case SB_LINEUP:
            ::StretchBlt(dc, r.left, r.top, partWidth, partHeight, src, x, 0, w, l, SRCCOPY);
            break;
        case SB_LINEDOWN:
            ::StretchBlt(dc, r.left, r.top, partWidth, partHeight, src, x, l, w, l, SRCCOPY);
            break;
        case SB_PAGEUP:
        case SB_PAGEDOWN:
            ::StretchBlt(dc, r.left, r.top, partWidth, partHeight, src, x, 2 * l, w, l, SRCCOPY);
            break;
        case SB_THUMBTRACK: {
            ::SetStretchBltMode(dc, HALFTONE);
            ::SetBrushOrgEx(dc, 0, 0, nullptr);
            ::StretchBlt(dc, r.left, r.top, partWidth, 2, src, x, 3 * l, w, 2, SRCCOPY);
            ::StretchBlt(dc, r.left, r.top + 2, partWidth, partHeight - 4, src, x, 5 * l, w, l, SRCCOPY);
            ::StretchBlt(dc, r.left, r.bottom - 2, partWidth, 2, src, x, 4 * l - 2, w, 2, SRCCOPY);
            ::StretchBlt(dc, r.left, r.top + (partHeight - l) / 2, partWidth, l, src, x, 4 * l, w, l, SRCCOPY);
            break;
        }
        default:
            break;
    }
    return CDRF_SKIPDEFAULT;
}

void CListThum::Repaint(int onlyIndex) {
    if (!wnd_) return;
    platform::ScopedGetDc dc(wnd_);
    if (!dc.Get()) return;
    if (onlyIndex >= 0) {
        // Clip to the one cell, so the background fill around it touches nothing else.
        const ThumbItem* item = GetItem(onlyIndex);
        if (!item) return;
        ::IntersectClipRect(dc.Get(), item->cell.left - scrollX_, item->cell.top - scrollY_,
                            item->cell.right - scrollX_, item->cell.bottom - scrollY_);
    }
    Paint(dc.Get(), onlyIndex);
}

void CListThum::Paint(HDC dc, int onlyIndex) {
    WindowOrigin origin(dc, scrollX_, scrollY_);
    RECT clip{};
    if (::GetClipBox(dc, &clip) == ERROR) return;

    ThumbRange range = VisibleRange(layout_, clip.top, clip.bottom, GetItemCount());
    if (onlyIndex >= 0) range = ThumbRange{onlyIndex, std::min(onlyIndex + 1, GetItemCount())};

    // Background everywhere but the cells: pictures then land on what was there, so
    // nothing ever flashes.
    platform::ScopedRegion background(::CreateRectRgnIndirect(&clip));
    for (int i = range.first; i < range.end; ++i) {
        const RECT& cell = items_[i]->cell;
        platform::ScopedRegion cellRegion(::CreateRectRgnIndirect(&cell));
        ::CombineRgn(background.Get(), background.Get(), cellRegion.Get(), RGN_DIFF);
    }
    platform::ScopedBrush brush(::CreateSolidBrush(background_));
    ::FillRgn(dc, background.Get(), brush.Get());

    Gdiplus::Graphics graphics(dc);
    for (int i = range.first; i < range.end; ++i) {
        if (!items_[i]) break;
        DrawEntry(graphics, *items_[i]);
    }
}

void CListThum::DrawEntry(Gdiplus::Graphics& graphics, ThumbItem& item) {
    if (!item.picture) return;
    Gdiplus::Image* picture = item.picture.get();
    const int frameWidth = static_cast<int>(picture->GetWidth()) / 4;
    const int frameHeight = static_cast<int>(picture->GetHeight());

    // The overlay is composed into a temporary copy so the stored strip never
    // changes; without an overlay to compose the strip is drawn as it is.
    std::unique_ptr<Gdiplus::Image> composed;
    if (overlay_ && item.state == kThumbNormal) item.overlayState = kOverlayNormal;
    if (overlay_ && item.state != kThumbNormal && overlayPicture_) {
        composed = ClonePicture(picture);
        if (composed) {
            Gdiplus::Graphics onStrip(composed.get());
            if (onStrip.GetLastStatus() == Gdiplus::Ok) {
                const int buttonWidth = static_cast<int>(overlayPicture_->GetWidth()) / 4;
                const int buttonHeight = static_cast<int>(overlayPicture_->GetHeight());
                const int sourceX = item.overlayState * buttonWidth;
                for (int frame = 0; frame < 3; ++frame) {
                    const Gdiplus::Rect target(overlayRect_.left + frame * kOverlayFramePitch, overlayRect_.top,
                                               overlayRect_.right - overlayRect_.left,
                                               overlayRect_.bottom - overlayRect_.top);
                    onStrip.DrawImage(overlayPicture_.get(), target, sourceX, 0, buttonWidth, buttonHeight,
                                      Gdiplus::UnitPixel);
                }
            }
            picture = composed.get();
        }
    }

    const Gdiplus::Rect cell(item.cell.left, item.cell.top, item.cell.right - item.cell.left,
                             item.cell.bottom - item.cell.top);
    graphics.DrawImage(picture, cell, item.state * frameWidth, 0, frameWidth, frameHeight, Gdiplus::UnitPixel);
    ++paintedEntries_;
}
