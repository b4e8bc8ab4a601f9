/*
 * Paints a label's background, borders, picture and markup text, and makes the links in it
 * clickable. Painting also lays out the links: it stores their rectangles and count, and the mouse
 * handling tests the pointer against those, so a link can be hit only once it has been painted. A
 * button released over a link goes through Invoke, which notifies the listeners. The setters store
 * a value and invalidate the label, leaving the visible change and the new link rectangles to the
 * next paint.
 */
#include "uiframework/ui_label.h"

#include <cwchar>

#include "uiframework/control_helpers.h"
#include "uiframework/framework_resources.h"
#include "uiframework/markup_text.h"
#include "uiframework/paint_manager.h"
#include "uiframework/ui_drawing.h"

namespace {

// Bit of state_ that is set by a press on a link and cleared at the next button-up the label
// handles.
constexpr UINT kLinkPressed = 0x10;
// A whole-text link narrower than this is made as wide as the label.
constexpr int kNarrowLink = 20;

// Where a picture of size (picture) goes along one side of the inner span:
// centred when it fits, else from the span's start squeezed into the span.
void PlaceAlong(LONG spanStart, LONG spanEnd, LONG picture, LONG* start, LONG* end) {
    // In a span from 0 to 100, a picture of 40 lands on 30 to 70 and one of 150 takes 0 to 100.
    // Each axis is placed by itself, so a picture too large in one direction only loses its
    // proportions.
    const LONG span = spanEnd - spanStart;
    if (picture <= span) {
        *start = spanStart + (span - picture) / 2;
        *end = *start + picture;
    } else {
        *start = spanStart;
        *end = spanEnd;
    }
}

// Looks only at the two ends of the text, so two links in a row pass as well; Paint therefore also
// asks for a link count of 1. The length test comes first and keeps the index length - 2 valid.
bool IsWholeTextOneLink(const CStdString& text) {
    const int length = text.GetLength();
    return length > 4 && text.Find(L"<a") == 0 && text.GetAt(length - 2) == L'a' && text.GetAt(length - 1) == L'>';
}

}  // namespace

CUILabel::CUILabel()
    : textColor_(RGB(0, 0, 0)),
      disabledTextColor_(RGB(167, 166, 170)),
      backColor_(NoColor),
      innerBorderColor_(NoColor),
      outerBorderColor_(NoColor) {}

CUILabel::~CUILabel() = default;

BOOL CUILabel::Invoke() {
    // When the base class refuses, no notification goes out. A label without links still returns
    // TRUE but sends nothing.
    if (!CUIControl::Invoke()) return FALSE;
    if (linkCount_ > 0 && manager_) manager_->SendNotify(this, NotifyLinkClick);
    return TRUE;
}

void CUILabel::SetText(const wchar_t* text) {
    const wchar_t shortcut = ShortcutFromText(text);
    // A text that yields no shortcut leaves the one set earlier in force.
    if (shortcut) SetShortcut(shortcut);
    CUIControl::SetText(text);
}

// Judges by the text and the picture setting, not by linkCount_, which is still 0 before the first
// paint. A label that is going to show links thus asks for cursor events from the start.
bool CUILabel::HasLinks() const {
    return MarkupHasLink(text_) || (pictureIsLink_ && text_.IsEmpty());
}

UINT CUILabel::GetInputFlags() const {
    return HasLinks() ? static_cast<UINT>(FlagWantsCursor) : 0u;
}

RECT CUILabel::GetLinkRect(int index) const {
    // An index outside the links of the last paint gives an empty rectangle.
    return index >= 0 && index < linkCount_ ? linkRects_[index] : RECT{};
}

bool CUILabel::IsOverLink(POINT pt) const {
    for (int i = 0; i < linkCount_ && i < kMaxLinks; ++i) {
        if (::PtInRect(&linkRects_[i], pt)) return true;
    }
    return false;
}

void CUILabel::HandleEvent(UIEvent& event) {
    // Focus and timer events reach the base class even while the label is hidden or disabled. The
    // remaining events are dropped in that state by the test below.
    switch (event.type) {
        case EventSetFocus:
        case EventKillFocus:
        case EventTimer:
            CUIControl::HandleEvent(event);
            return;
        default:
            break;
    }
    if (!IsVisible() || !IsEnabled()) return;
    switch (event.type) {
        case EventSetCursor:
            ::SetCursor(::LoadCursorW(nullptr, IsOverLink(CursorPointIn(manager_)) ? IDC_HAND : IDC_ARROW));
            break;
        case EventButtonDown:
            if (IsOverLink(event.ptMouse)) {
                state_ |= kLinkPressed;
                Invalidate();
            }
            break;
        case EventButtonUp:
            if (IsOverLink(event.ptMouse)) Invoke();
            state_ &= ~kLinkPressed;
            Invalidate();
            break;
        case EventMouseMove:
        case EventMouseLeave:
            // The link under the pointer is underlined.
            if (linkCount_ > 0) Invalidate();
            break;
        case EventRightButtonDown:
            if (manager_) manager_->SendNotify(this, NotifyRightClick);
            break;
        default:
            break;
    }
}

void CUILabel::SetAttribute(const wchar_t* name, const wchar_t* value) {
    if (!name || !value) return;
    if (std::wcscmp(name, L"width") == 0) {
        SetFixedWidth(_wtoi(value));
    } else if (std::wcscmp(name, L"align") == 0) {
        // The alignment bits are added to those already set and none are cleared; SetTextStyle is
        // the way to replace them.
        textFlags_ |= AlignFlagsFromValue(value);
        Invalidate();
    } else {
        CUIControl::SetAttribute(name, value);
    }
}

const wchar_t* CUILabel::GetTypeName() const {
    return L"LabelPanelUI";
}

// The offered size and the text are both ignored. The width is the fixed one, 0 until it is set,
// and the height is that of font 1 plus 4 pixels, so a font height of 16 gives 20.
SIZE CUILabel::Measure(int, int) {
    const int height = manager_ ? manager_->GetTextMetrics(1).tmHeight : 0;
    return SIZE{fixedWidth_, height + 4};
}

// Needs picture_ to be set, which Paint checks before calling.
RECT CUILabel::PictureRect(const RECT& inner) const {
    RECT placed{};
    PlaceAlong(inner.left, inner.right, static_cast<LONG>(picture_->GetWidth()), &placed.left, &placed.right);
    PlaceAlong(inner.top, inner.bottom, static_cast<LONG>(picture_->GetHeight()), &placed.top, &placed.bottom);
    return placed;
}

void CUILabel::Paint(HDC dc, const RECT& paintRect) {
    RECT visible;
    // Leaving here keeps the links of the previous paint. Past this point the whole label is
    // drawn, not just the part that needs it, so the link rectangles are always laid out from the
    // full position.
    if (!::IntersectRect(&visible, &paintRect, &pos_)) return;
    if (backColor_ != NoColor) FillColor(dc, pos_, backColor_);
    if (outerBorderColor_ != NoColor) DrawRectOutline(dc, pos_, outerBorderColor_);
    if (innerBorderColor_ != NoColor) {
        RECT inner = pos_;
        ::InflateRect(&inner, -1, -1);
        DrawRectOutline(dc, inner, innerBorderColor_);
    }

    // Links are found afresh on every paint; a label that shows none keeps none.
    bool linksLaidOut = false;
    if (picture_) {
        // Keeps the picture off the borders. The inner border lies one pixel inside the edge, so
        // it needs an inset of 2, while the outer border alone needs 1.
        RECT inner = pos_;
        if (innerBorderColor_ != NoColor) {
            ::InflateRect(&inner, -2, -2);
        } else if (outerBorderColor_ != NoColor) {
            ::InflateRect(&inner, -1, -1);
        }
        const RECT placed = PictureRect(inner);
        Gdiplus::Graphics graphics(dc);
        graphics.DrawImage(
            picture_.get(),
            Gdiplus::Rect(placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top), 0, 0,
            static_cast<INT>(picture_->GetWidth()), static_cast<INT>(picture_->GetHeight()), Gdiplus::UnitPixel);
        // With text present the links come from the text alone, even if the picture is marked as a
        // link.
        if (pictureIsLink_ && text_.IsEmpty()) {
            linkCount_ = 1;
            linkRects_[0] = placed;
            linksLaidOut = true;
        }
    }

    if (!text_.IsEmpty()) {
        // On entry to the drawing call the count is the room in linkRects_, and on return it is
        // the number of links found. It has to be reset before every call, or the last result
        // would limit this one.
        linkCount_ = kMaxLinks;
        const COLORREF color = IsEnabled() ? textColor_ : disabledTextColor_;
        RECT area = pos_;
        // Only the spaced variant fills textBounds_; with the fonts' own spacing it keeps its
        // earlier value.
        if (lineGap_ == -1) {
            DrawMarkupText(dc, manager_, area, text_, color, NoColor, linkRects_, &linkCount_, textFlags_);
        } else {
            DrawMarkupTextSpaced(dc, manager_, area, text_, color, NoColor, linkRects_, &linkCount_, textFlags_,
                                 lineGap_, &textBounds_);
        }
        linksLaidOut = true;
        // A text that is one short link is clickable over the whole width.
        if (linkCount_ == 1 && IsWholeTextOneLink(text_) && linkRects_[0].right - linkRects_[0].left < kNarrowLink) {
            linkRects_[0].left = pos_.left;
            linkRects_[0].right = pos_.right;
        }
    }
    // Without this, a label whose text or picture link was removed would still react to clicks at
    // the old places.
    if (!linksLaidOut) linkCount_ = 0;
}

void CUILabel::SetTextStyle(UINT flags) {
    // DrawText honours DT_VCENTER only together with DT_SINGLELINE, so both are added.
    if (flags & (DT_CENTER | DT_RIGHT)) flags |= DT_SINGLELINE | DT_VCENTER;
    textFlags_ = flags;
    Invalidate();
}

void CUILabel::SetFixedWidth(int width) {
    fixedWidth_ = width;
    Invalidate();
}

void CUILabel::SetTextColors(COLORREF normal, COLORREF disabled) {
    textColor_ = normal;
    // Callers can change the normal colour alone by passing NoColor here.
    if (disabled != NoColor) disabledTextColor_ = disabled;
    Invalidate();
}

void CUILabel::SetBackColor(COLORREF color) {
    backColor_ = color;
    Invalidate();
}

void CUILabel::SetOuterBorderColor(COLORREF color) {
    outerBorderColor_ = color;
    Invalidate();
}

void CUILabel::SetInnerBorderColor(COLORREF color) {
    innerBorderColor_ = color;
    Invalidate();
}

void CUILabel::SetPictureIsLink(bool isLink) {
    pictureIsLink_ = isLink;
    Invalidate();
}

void CUILabel::SetLineGap(int gap) {
    lineGap_ = gap;
    Invalidate();
}

void CUILabel::SetPicture(Gdiplus::Bitmap* picture) {
    picture_ = ClonePicture(picture);
    Invalidate();
}

BOOL CUILabel::LoadPicture(UINT id, HMODULE module, BOOL png) {
    const BOOL loaded = png ? LoadPngPicture(picture_, id, module) : LoadJpgPicture(picture_, id, module);
    // Repaints whatever the outcome, since the loader works directly on picture_.
    Invalidate();
    return loaded;
}

BOOL CUILabel::LoadPictureFile(const wchar_t* path) {
    // The old picture goes first, so a null path or an unreadable file leaves the label without
    // one and the result is FALSE.
    picture_.reset();
    if (path) {
        // A picture read from a file keeps the file open while it lives: keep a copy.
        std::unique_ptr<Gdiplus::Bitmap> fromFile(Gdiplus::Bitmap::FromFile(path));
        // FromFile can return an object whose loading failed, so the pointer alone proves nothing
        // and the status is tested too.
        if (fromFile && fromFile->GetLastStatus() == Gdiplus::Ok) picture_ = ClonePicture(fromFile.get());
    }
    Invalidate();
    return picture_ ? TRUE : FALSE;
}
