/*
 * Works out the layout of a vertical scroll bar, paints it and keeps its value within range. The
 * layout is a pure calculation from the position, the range, the page and the value; it is done
 * anew whenever it is needed, so it cannot lag behind the fields. Setters that change the range,
 * the page or the position clamp the value again before they invalidate the control. Values are
 * held as doubles and rounded to whole numbers only when they are read through the integer
 * getters.
 */
#include "uiframework/ui_vscrollbar.h"

#include <cmath>
#include <cwchar>

#include "platform/scoped_win.h"
#include "uiframework/control_faces.h"
#include "uiframework/framework_state.h"
#include "uiframework/paint_manager.h"
#include "uiframework/ui_drawing.h"

namespace {
// Least thumb length in pixels, so that a tiny page still leaves something to grab; a shorter
// track limits it further.
constexpr int kMinThumb = 8;
}  // namespace

const wchar_t* CUIVScrollBar::GetTypeName() const {
    return L"SliderCtrlUI";
}

UINT CUIVScrollBar::GetInputFlags() const {
    return FlagTabStop | FlagWantsCursor;
}

void CUIVScrollBar::SetAttribute(const wchar_t* name, const wchar_t* value) {
    if (!name || !value) return;
    if (std::wcscmp(name, L"width") == 0) {
        fixedWidth_ = _wtoi(value);
    } else if (std::wcscmp(name, L"align") == 0) {
        // Searching for substrings lets one value name several alignments. Bits are only added, so
        // an earlier alignment stays set.
        if (std::wcsstr(value, L"center")) textFlags_ |= DT_CENTER;
        if (std::wcsstr(value, L"right")) textFlags_ |= DT_RIGHT;
    } else {
        CUIControl::SetAttribute(name, value);
    }
}

SIZE CUIVScrollBar::Measure(int, int) {
    // Without a paint manager the height stays at 12. With one it becomes the height of font 1
    // plus 12, so a font height of 16 and a vertical padding of 2 give 16 + 12 + 4 = 32.
    SIZE size{fixedWidth_, 12};
    if (manager_) {
        HDC dc = manager_->GetHostDC();
        HFONT font = manager_->GetFont(1);
        if (dc && font) {
            platform::ScopedSelect select(dc, font);
            // A fixed width of 0 means that the width follows the text.
            if (fixedWidth_ == 0 && !text_.IsEmpty()) {
                SIZE extent{};
                ::GetTextExtentPoint32W(dc, text_, text_.GetLength(), &extent);
                size.cx = extent.cx;
            }
        }
        size.cy = manager_->GetTextMetrics(1).tmHeight + 12;
    }
    size.cx += 2 * paddingX_;
    size.cy += 2 * paddingY_;
    return size;
}

// Example: a bar 16 wide and 200 high, range 0 to 100, page 20, value 40. The arrows take 16 each
// and leave a track of 168. The thumb is 168 * 20 / 100 = 33 long, so it can move by 135. The
// value is half of the usable range of 80, which gives an offset of 67.5, rounded to 68, and a
// thumb from 84 to 117.
SliderParts ComputeSliderParts(const RECT& pos, double minimum, double maximum, double page, double value) {
    SliderParts parts;
    const int width = pos.right - pos.left;
    const int height = pos.bottom - pos.top;
    if (width <= 0 || height <= 0) return parts;
    // Arrows are square until the bar gets too short, then they share the height: 20 wide and 30
    // high gives two arrows of 15 and no track.
    const int arrow = width < height / 2 ? width : height / 2;
    parts.upArrow = RECT{pos.left, pos.top, pos.right, pos.top + arrow};
    parts.downArrow = RECT{pos.left, pos.bottom - arrow, pos.right, pos.bottom};
    const int trackTop = pos.top + arrow;
    const int trackLength = height - 2 * arrow;
    const double span = maximum - minimum;
    // A page that covers the whole span, or an empty span, keeps this full length, and the thumb
    // cannot move.
    int thumbLength = trackLength;
    if (span > 0 && page < span) {
        thumbLength = static_cast<int>(trackLength * page / span);
        if (thumbLength < kMinThumb) thumbLength = kMinThumb;
        if (thumbLength > trackLength) thumbLength = trackLength;
    }
    parts.movable = trackLength - thumbLength;
    // The highest value is maximum - page, not maximum, so the thumb touches the lower arrow
    // exactly there.
    const double range = span - page;
    int offset = 0;
    if (range > 0 && parts.movable > 0)
        offset = static_cast<int>(std::lround((value - minimum) / range * parts.movable));
    // The value need not be clamped by the caller; one outside the range puts the thumb at the
    // nearer end.
    if (offset < 0) offset = 0;
    if (offset > parts.movable) offset = parts.movable;
    parts.thumb = RECT{pos.left, trackTop + offset, pos.right, trackTop + offset + thumbLength};
    parts.trackAbove = RECT{pos.left, trackTop, pos.right, parts.thumb.top};
    parts.trackBelow = RECT{pos.left, parts.thumb.bottom, pos.right, trackTop + trackLength};
    return parts;
}

SliderParts CUIVScrollBar::Parts() const {
    return ComputeSliderParts(pos_, minimum_, maximum_, page_, value_);
}

RECT CUIVScrollBar::ThumbRect() const {
    return Parts().thumb;
}

void CUIVScrollBar::Paint(HDC dc, const RECT& paintRect) {
    RECT area;
    if (!::IntersectRect(&area, &paintRect, &pos_)) return;
    const SliderParts parts = Parts();
    // Track, then arrows and thumb in the default button look with their states.
    FillColorIndex(dc, manager_, pos_, 3);
    // Added to each part's own state, so all of them look disabled together.
    const UINT disabled = IsEnabled() ? 0u : static_cast<UINT>(FaceDisabled);
    DrawButtonFace(dc, manager_, parts.upArrow, partState_[PartUp] | disabled);
    DrawButtonFace(dc, manager_, parts.downArrow, partState_[PartDown] | disabled);
    if (!::IsRectEmpty(&parts.thumb)) DrawButtonFace(dc, manager_, parts.thumb, partState_[PartThumb] | disabled);
    // The arrows' glyphs: small triangles in colour 15.
    platform::ScopedBrush glyph(::CreateSolidBrush(FrameworkState::Get().GetColor(15)));
    // Brush and pen are declared before their selections. Locals are destroyed in reverse order,
    // so both selections end while the objects still exist.
    platform::ScopedPen outline(::CreatePen(PS_SOLID, 1, FrameworkState::Get().GetColor(15)));
    platform::ScopedSelect selectBrush(dc, glyph.Get());
    platform::ScopedSelect selectPen(dc, outline.Get());
    for (const bool up : {true, false}) {
        const RECT& r = up ? parts.upArrow : parts.downArrow;
        const int cx = (r.left + r.right) / 2;
        const int cy = (r.top + r.bottom) / 2;
        const int half = (r.right - r.left) / 4;
        // A bar narrower than 4 pixels has no room for a glyph.
        if (half < 1) continue;
        // Screen y grows downwards, so -1 puts the tip above the base. With a width of 16, half is
        // 4: the up arrow has its base at cy + 2 and its tip at cy - 2.
        const int dir = up ? -1 : 1;
        const POINT triangle[3] = {
            {cx - half, cy - dir * half / 2}, {cx + half, cy - dir * half / 2}, {cx, cy + dir * half / 2}};
        ::Polygon(dc, triangle, 3);
    }
}

double CUIVScrollBar::Clamped(double value) const {
    const double highest = maximum_ - page_;
    // The minimum is tested last and so wins when the page exceeds the range: with 0 to 100 and a
    // page of 120, the value 50 first becomes -20 and then 0.
    if (value > highest) value = highest;
    if (value < minimum_) value = minimum_;
    return value;
}

int CUIVScrollBar::GetScrollPos() const {
    return static_cast<int>(std::lround(value_));
}

void CUIVScrollBar::SetScrollPos(int pos) {
    // With a range of 0 to 100 and a page of 20, a position of 95 is stored as 80.
    value_ = Clamped(pos);
    Invalidate();
}

void CUIVScrollBar::GetScrollRange(int* minimum, int* maximum) const {
    // Either pointer may be null when the caller wants only one end.
    if (minimum) *minimum = static_cast<int>(std::lround(minimum_));
    if (maximum) *maximum = static_cast<int>(std::lround(maximum_));
}

void CUIVScrollBar::SetScrollRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    value_ = Clamped(value_);
    Invalidate();
}

int CUIVScrollBar::GetPageSize() const {
    return static_cast<int>(std::lround(page_));
}

void CUIVScrollBar::SetPageSize(int page) {
    page_ = page;
    // The page size doubles as the step for paging. A larger page also lowers the highest value,
    // so the value is clamped again: in 0 to 100, going from page 10 to 20 moves 90 to 80.
    pageStep_ = page;
    value_ = Clamped(value_);
    Invalidate();
}

int CUIVScrollBar::GetLineSize() const {
    return static_cast<int>(std::lround(line_));
}

void CUIVScrollBar::SetLineSize(int line) {
    // The line size affects neither the layout nor the limits, so there is nothing to clamp or
    // repaint.
    line_ = line;
}
