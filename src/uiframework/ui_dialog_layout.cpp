/*
 * Lays out children at recorded offsets and paints the window background beneath them. SetPos
 * drives the layout: it records the children once, lets ProcessScrollBar settle the scroll
 * position, then places the recorded ones. The records hold plain pointers to children the base
 * class owns, so removal must drop a record before the base deletes its control.
 */
#include "uiframework/ui_dialog_layout.h"

#include <algorithm>
#include <cwchar>

#include "platform/scoped_win.h"
#include "uiframework/framework_state.h"
#include "uiframework/paint_manager.h"
#include "uiframework/picture_drawing.h"

CDialogLayoutUI::~CDialogLayoutUI() {
    // The base destructor deletes the children but cannot reach this class's RemoveAll any more,
    // so the records are cleared here.
    records_.Empty();
}

void* CDialogLayoutUI::FindInterface(const wchar_t* name) {
    if (name && std::wcscmp(name, L"DialogLayout") == 0) return this;
    return CUIContainer::FindInterface(name);
}

const wchar_t* CDialogLayoutUI::GetTypeName() const {
    return L"DialogLayoutUI";
}

SIZE CDialogLayoutUI::Measure(int, int) {
    // The extent of the children as recorded; zero until the first SetPos.
    return SIZE{natural_.right - natural_.left, natural_.bottom - natural_.top};
}

void CDialogLayoutUI::SetBackColor(COLORREF color) {
    backColor_ = color;
    Invalidate();
}

bool CDialogLayoutUI::IsRecorded(const CUIControl* control) const {
    for (int i = 0; i < records_.GetSize(); ++i) {
        if (records_[i].control == control) return true;
    }
    return false;
}

void CDialogLayoutUI::RecordChildren() {
    for (int i = 0; i < children_.GetSize(); ++i) {
        auto* child = static_cast<CUIControl*>(children_[i]);
        if (!IsRecorded(child)) records_.Add(ChildRecord{child, 1, child->GetPos()});
    }
    // Starts inverted so that the first child replaces the edges. Children {20,30,120,60} and
    // {20,70,80,90} give {20,30,120,90}. Without children the height comes out as -9999, for which
    // ProcessScrollBar creates no bar.
    RECT united{9999, 9999, 0, 0};
    for (int i = 0; i < children_.GetSize(); ++i) {
        const RECT rc = static_cast<CUIControl*>(children_[i])->GetPos();
        united.left = std::min(united.left, rc.left);
        united.top = std::min(united.top, rc.top);
        united.right = std::max(united.right, rc.right);
        united.bottom = std::max(united.bottom, rc.bottom);
    }
    // Makes the records relative to the union's corner: the two children above become {0,0,100,30}
    // and {0,40,60,60}.
    for (int i = 0; i < records_.GetSize(); ++i) {
        ::OffsetRect(&records_[i].rect, -united.left, -united.top);
    }
    natural_ = united;
    needsFirstLayout_ = false;
}

void CDialogLayoutUI::SetPos(RECT rect) {
    // Skips CUIContainer::SetPos on purpose of layout: that one would stretch the first child over
    // the whole area.
    CUIControl::SetPos(rect);
    // Must come before ProcessScrollBar, which needs natural_ and may add the bar as a child.
    // Recorded later, the bar would count as content and scroll along with it.
    if (needsFirstLayout_) RecordChildren();
    ProcessScrollBar(rect, natural_.bottom - natural_.top, 20);
    for (int i = 0; i < records_.GetSize(); ++i) {
        // A record {0,40,60,60}, a layout corner at (10,10) and a scroll position of 25 give
        // {10,25,70,45}.
        RECT placed = records_[i].rect;
        ::OffsetRect(&placed, rect.left, rect.top - scrollPos_);
        records_[i].control->SetPos(placed);
    }
}

BOOL CDialogLayoutUI::Remove(CUIControl* control) {
    // The base class refuses in this case too. Without the early return, the child would stay but
    // lose its record and no longer be placed.
    if (!autoDestroy_) return FALSE;
    for (int i = 0; i < records_.GetSize(); ++i) {
        if (records_[i].control == control) {
            records_.Remove(i);
            break;
        }
    }
    return CUIContainer::Remove(control);
}

void CDialogLayoutUI::RemoveAll() {
    // Cleared first, since the base call deletes the controls the records point to.
    records_.Empty();
    CUIContainer::RemoveAll();
}

void CDialogLayoutUI::PaintBackground(HDC dc, const RECT& paintRect) {
    RECT area;
    if (!::IntersectRect(&area, &paintRect, &pos_)) return;
    HWND host = manager_ ? manager_->GetHostWindow() : nullptr;
    const bool childHost = host && (::GetWindowLongW(host, GWL_STYLE) & WS_CHILD);
    Gdiplus::Bitmap* picture = manager_ ? manager_->GetPicture(0) : nullptr;

    // A set colour takes precedence over copying the parent window. A picture, if there is one, is
    // drawn afterwards on top of either.
    if (backColor_ != NoColor) {
        platform::ScopedBrush brush(::CreateSolidBrush(backColor_));
        ::FillRect(dc, &area, brush.Get());
    } else if (childHost && !picture) {
        // A child window shows its parent through: copy what lies under it.
        HWND parent = ::GetParent(host);
        // GetWindowRect answers in screen coordinates, while the parent's dc counts from its
        // client corner. Mapping both corners turns the rectangle into the source position for the
        // copy.
        RECT hostRect;
        ::GetWindowRect(host, &hostRect);
        ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&hostRect), 2);
        platform::ScopedGetDc parentDc(parent);
        ::BitBlt(dc, 0, 0, pos_.right - pos_.left, pos_.bottom - pos_.top, parentDc.Get(), hostRect.left, hostRect.top,
                 SRCCOPY);
    }

    // The shared background serves only top-level windows whose manager has no picture of its own.
    if (!picture && host && !childHost) picture = FrameworkState::Get().WindowBackgroundPicture();
    if (!picture) return;
    const int width = static_cast<int>(picture->GetWidth());
    const int height = static_cast<int>(picture->GetHeight());
    // A picture of exactly the layout's size is drawn at the dc's origin without scaling; any
    // other size is fitted to pos_ with the whole picture as source.
    if (width == pos_.right - pos_.left && height == pos_.bottom - pos_.top) {
        DrawPictureUnscaled(dc, picture, 0, 0);
    } else {
        DrawPictureNineGrid(dc, manager_, pos_, RECT{0, 0, width, height}, picture, true);
    }
}

void CDialogLayoutUI::Paint(HDC dc, const RECT& paintRect) {
    // The background has to come first, or it would cover the children.
    PaintBackground(dc, paintRect);
    CUIContainer::Paint(dc, paintRect);
}
