// Painting of the thumbnail list: the grid of picture cells and the scroll-bar
// parts the kit asks for.
#include <algorithm>

#include "thumblist/list_thum.h"
#include "thumblist/scroll_kit.h"
#include "thumblist/strip_bitmap.h"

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
    platform::OffscreenSurface composed;
    const HDC dc = composed.Reserve(windowDc.Get(), width, height);
    if (!dc) return;
    {
        // Transparent skin pixels show the list's background colour.
        platform::ScopedBrush brush(::CreateSolidBrush(background_));
        const RECT all{0, 0, width, height};
        ::FillRect(dc, &all, brush.Get());
        Gdiplus::Graphics graphics(dc);
        graphics.DrawImage(skin_.get(), Gdiplus::Rect(0, 0, width, height), 0, 0, width, height, Gdiplus::UnitPixel);
    }
    skinSurface_ = std::move(composed);
    scrollParts_.Clear();
}

LRESULT CListThum::DrawScrollPart(const NMHDR* header) {
    if (!wnd_ || !::IsWindowVisible(wnd_)) return 0;
    const auto& cd = *reinterpret_cast<const scrollkit::CustomDraw*>(header);
    if (cd.bar == -2) return CDRF_SKIPDEFAULT;
    if (cd.drawStage == CDDS_PREPAINT) return CDRF_SKIPDEFAULT;
    if (cd.bar == SB_BOTH) return CDRF_SKIPDEFAULT;
    if (cd.bar != SB_VERT) return CDRF_DODEFAULT;
    if (!skinSurface_.Dc()) return CDRF_SKIPDEFAULT;  // no skin: parts stay undrawn

    const int w = barWidth_;
    const int l = arrowLength_;
    const int column = cd.partState == CDIS_HOT ? 1 : cd.partState == CDIS_SELECTED ? 2 : 0;
    const int x = column * w;
    const HDC dc = cd.dc;
    const HDC src = skinSurface_.Dc();
    const RECT& r = cd.part;
    const int partWidth = r.right - r.left;
    const int partHeight = r.bottom - r.top;
    // Each part is the skin stretched to the part's size; the stretched picture is
    // kept until that size changes. The track parts above and below the thumb
    // change height on every step, so the track is kept stretched to the whole bar
    // and each track part copies its top rows.
    auto stretchRow = [&](int row) {
        return [src, x, w, l, row](HDC to, int width, int height) {
            ::StretchBlt(to, 0, 0, width, height, src, x, row * l, w, l, SRCCOPY);
        };
    };
    auto thumb = [src, x, w, l](HDC to, int width, int height) {
        ::SetStretchBltMode(to, HALFTONE);
        ::SetBrushOrgEx(to, 0, 0, nullptr);
        ::StretchBlt(to, 0, 0, width, 2, src, x, 3 * l, w, 2, SRCCOPY);
        ::StretchBlt(to, 0, 2, width, height - 4, src, x, 5 * l, w, l, SRCCOPY);
        ::StretchBlt(to, 0, height - 2, width, 2, src, x, 4 * l - 2, w, 2, SRCCOPY);
        ::StretchBlt(to, 0, (height - l) / 2, width, l, src, x, 4 * l, w, l, SRCCOPY);
    };
    // Without a cache (no memory for it) the part is drawn straight into place.
    auto direct = [&](const ScrollPartCache::Draw& draw) {
        const int saved = ::SaveDC(dc);
        ::SetViewportOrgEx(dc, r.left, r.top, nullptr);
        draw(dc, partWidth, partHeight);
        ::RestoreDC(dc, saved);
    };
    const int key = static_cast<int>(cd.partCode) * 3 + column;
    switch (cd.partCode) {
        case SB_LINEUP:
        case SB_LINEDOWN: {
            const auto draw = stretchRow(cd.partCode == SB_LINEUP ? 0 : 1);
            if (!scrollParts_.Copy(dc, r.left, r.top, key, partWidth, partHeight, partHeight, draw)) direct(draw);
            break;
        }
        case SB_PAGEUP:
        case SB_PAGEDOWN: {
            const int trackKey = static_cast<int>(SB_PAGEUP) * 3 + column;
            const int whole = std::max(partHeight, clientHeight_);
            if (!scrollParts_.Copy(dc, r.left, r.top, trackKey, partWidth, whole, partHeight, stretchRow(2)))
                direct(stretchRow(2));
            break;
        }
        case SB_THUMBTRACK:
            if (!scrollParts_.Copy(dc, r.left, r.top, key, partWidth, partHeight, partHeight, thumb)) direct(thumb);
            break;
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

    // The band is composed off screen and shown with one copy: drawn on the window,
    // every picture would be a trip of its own to the display (under Wine, to the
    // X server), and nothing half-drawn ever shows.
    const int width = clip.right - clip.left;
    const int height = clip.bottom - clip.top;
    const HDC buffer = paintBuffer_.Reserve(dc, width, height, clientWidth_, clientHeight_);
    if (!buffer) {
        PaintInto(dc, clip, range, false);
        return;
    }
    WindowOrigin bufferOrigin(buffer, clip.left, clip.top);
    PaintInto(buffer, clip, range, true);
    ::BitBlt(dc, clip.left, clip.top, width, height, buffer, clip.left, clip.top, SRCCOPY);
}

void CListThum::PaintInto(HDC target, const RECT& clip, ThumbRange range, bool fresh) {
    platform::ScopedBrush brush(::CreateSolidBrush(background_));
    if (fresh) {
        // A buffer holds nothing of this band yet: cells start as background too.
        ::FillRect(target, &clip, brush.Get());
    } else {
        // Background everywhere but the cells: pictures then land on what was
        // there, so nothing ever flashes.
        platform::ScopedRegion background(::CreateRectRgnIndirect(&clip));
        for (int i = range.first; i < range.end; ++i) {
            const RECT& cell = items_[i]->cell;
            platform::ScopedRegion cellRegion(::CreateRectRgnIndirect(&cell));
            ::CombineRgn(background.Get(), background.Get(), cellRegion.Get(), RGN_DIFF);
        }
        ::FillRgn(target, background.Get(), brush.Get());
    }
    CellCanvas canvas(target);
    for (int i = range.first; i < range.end; ++i) {
        if (!items_[i]) break;
        DrawEntry(canvas, *items_[i]);
    }
}

CListThum::CellCanvas::CellCanvas(HDC target) : target_(target), scratch_(::CreateCompatibleDC(target)) {}

CListThum::CellCanvas::~CellCanvas() = default;

HDC CListThum::CellCanvas::Gdi() {
    // What GDI+ has drawn must be on the context before GDI draws over it.
    if (graphics_) graphics_->Flush(Gdiplus::FlushIntentionSync);
    return target_;
}

Gdiplus::Graphics& CListThum::CellCanvas::Plus() {
    if (!graphics_) graphics_.emplace(target_);
    return *graphics_;
}

void CListThum::DrawEntry(CellCanvas& canvas, ThumbItem& item) {
    if (overlay_ && item.state == kThumbNormal) item.overlayState = kOverlayNormal;
    if (!item.picture) {
        if (placeholder_) placeholder_(canvas.Plus(), item.cell, item);
        return;
    }
    Gdiplus::Image* picture = item.picture.get();
    const int frameWidth = static_cast<int>(picture->GetWidth()) / 4;
    const int frameHeight = static_cast<int>(picture->GetHeight());
    // A strip in a DIB section is copied by GDI: under Wine a GDI+ draw of a
    // picture converts or blends it anew every time, and a scroll step or a
    // category switch draws tens of them.
    const auto* strip = dynamic_cast<const thumbstrip::StripBitmap*>(picture);
    if (strip && canvas.Scratch()) {
        const RECT source{item.state * frameWidth, 0, (item.state + 1) * frameWidth, frameHeight};
        thumbstrip::DrawStrip(canvas.Gdi(), canvas.Scratch(), *strip, item.cell, source);
    } else {
        const Gdiplus::Rect cell(item.cell.left, item.cell.top, item.cell.right - item.cell.left,
                                 item.cell.bottom - item.cell.top);
        canvas.Plus().DrawImage(picture, cell, item.state * frameWidth, 0, frameWidth, frameHeight, Gdiplus::UnitPixel);
    }
    if (overlay_ && item.state != kThumbNormal && overlayPicture_ && frameWidth > 0 && frameHeight > 0)
        DrawOverlayButton(canvas.Plus(), item, frameWidth, frameHeight);
    ++paintedEntries_;
}

void CListThum::DrawOverlayButton(Gdiplus::Graphics& graphics, const ThumbItem& item, int frameWidth, int frameHeight) {
    // The button belongs in the strip's first three frames, one frame pitch apart,
    // never in the disabled frame. It is drawn over the cell where those copies
    // fall inside the frame shown, instead of into a copy of the strip per paint.
    const int cellWidth = item.cell.right - item.cell.left;
    const int cellHeight = item.cell.bottom - item.cell.top;
    const float scaleX = static_cast<float>(cellWidth) / static_cast<float>(frameWidth);
    const float scaleY = static_cast<float>(cellHeight) / static_cast<float>(frameHeight);
    const int buttonWidth = static_cast<int>(overlayPicture_->GetWidth()) / 4;
    const int buttonHeight = static_cast<int>(overlayPicture_->GetHeight());
    const int sourceX = item.overlayState * buttonWidth;
    const int shownLeft = item.state * frameWidth;
    const Gdiplus::Rect cell(item.cell.left, item.cell.top, cellWidth, cellHeight);
    bool clipped = false;
    for (int frame = 0; frame < 3; ++frame) {
        const int left = overlayRect_.left + frame * kOverlayFramePitch;
        const int right = overlayRect_.right + frame * kOverlayFramePitch;
        if (right <= shownLeft || left >= shownLeft + frameWidth) continue;
        if (!clipped && (left < shownLeft || right > shownLeft + frameWidth)) {
            graphics.SetClip(cell);
            clipped = true;
        }
        const Gdiplus::RectF target(static_cast<float>(item.cell.left) + static_cast<float>(left - shownLeft) * scaleX,
                                    static_cast<float>(item.cell.top) + static_cast<float>(overlayRect_.top) * scaleY,
                                    static_cast<float>(right - left) * scaleX,
                                    static_cast<float>(overlayRect_.bottom - overlayRect_.top) * scaleY);
        graphics.DrawImage(overlayPicture_.get(), target, static_cast<float>(sourceX), 0.0f,
                           static_cast<float>(buttonWidth), static_cast<float>(buttonHeight), Gdiplus::UnitPixel);
    }
    if (clipped) graphics.ResetClip();
}
