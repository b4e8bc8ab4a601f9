#include "uiframework/ui_vscrollbar.h"

#include <cmath>
#include <cwchar>

#include "platform/scoped_win.h"
#include "uiframework/paint_manager.h"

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
        if (std::wcsstr(value, L"center")) textFlags_ |= DT_CENTER;
        if (std::wcsstr(value, L"right")) textFlags_ |= DT_RIGHT;
    } else {
        CUIControl::SetAttribute(name, value);
    }
}

SIZE CUIVScrollBar::Measure(int, int) {
    SIZE size{fixedWidth_, 12};
    if (manager_) {
        HDC dc = manager_->GetHostDC();
        HFONT font = manager_->GetFont(1);
        if (dc && font) {
            platform::ScopedSelect select(dc, font);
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

RECT CUIVScrollBar::ThumbRect() const {
    const double span = maximum_ - minimum_;
    const int trackHeight = pos_.bottom - pos_.top;
    if (span <= 0 || trackHeight <= 0) return RECT{};
    double share = page_ / span;
    if (share > 1) share = 1;
    const int thumbHeight = static_cast<int>(trackHeight * share);
    const int top = pos_.top + static_cast<int>((value_ - minimum_) / span * trackHeight);
    return RECT{pos_.left, top, pos_.right, top + thumbHeight};
}

void CUIVScrollBar::Paint(HDC dc, const RECT& paintRect) {
    RECT area;
    if (!::IntersectRect(&area, &paintRect, &pos_)) return;
    COLORREF track = RGB(238, 238, 238);
    COLORREF thumb = RGB(140, 140, 140);
    if (manager_) {
        track = manager_->GetColor(3);
        thumb = manager_->GetColor(15);
    }
    platform::ScopedBrush trackBrush(::CreateSolidBrush(track));
    ::FillRect(dc, &pos_, trackBrush.Get());
    const RECT thumbRect = ThumbRect();
    if (!::IsRectEmpty(&thumbRect)) {
        platform::ScopedBrush thumbBrush(::CreateSolidBrush(thumb));
        ::FillRect(dc, &thumbRect, thumbBrush.Get());
    }
}

double CUIVScrollBar::Clamped(double value) const {
    const double highest = maximum_ - page_;
    if (value > highest) value = highest;
    if (value < minimum_) value = minimum_;
    return value;
}

int CUIVScrollBar::GetScrollPos() const {
    return static_cast<int>(std::lround(value_));
}

void CUIVScrollBar::SetScrollPos(int pos) {
    value_ = Clamped(pos);
    Invalidate();
}

void CUIVScrollBar::GetScrollRange(int* minimum, int* maximum) const {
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
    pageStep_ = page;
    value_ = Clamped(value_);
    Invalidate();
}

int CUIVScrollBar::GetLineSize() const {
    return static_cast<int>(std::lround(line_));
}

void CUIVScrollBar::SetLineSize(int line) {
    line_ = line;
}
