/*
 * Implements a clickable control that can also act as a check box, a radio button or a toggle,
 * depending on its kind and group. Mouse events set hot, pushed and captured bits in state_, and
 * Paint turns these, together with the checked, focused and enabled states, into a face, a picture
 * frame and a text colour. Clicks leave through Invoke, which notifies the manager. Members of a
 * group find each other by control id through the manager, so exclusive checking works only once
 * the button has one.
 */
#include "uiframework/ui_button.h"

#include <cwchar>

#include "uiframework/control_faces.h"
#include "uiframework/control_helpers.h"
#include "uiframework/framework_resources.h"
#include "uiframework/markup_text.h"
#include "uiframework/paint_manager.h"
#include "uiframework/picture_drawing.h"

namespace {
constexpr int kMeasureTextColor = 34;
}  // namespace

// The order is normal, hot, pushed, disabled, as in SetTextColors and Paint.
CUIButton::CUIButton() : textColors_{RGB(0, 0, 0), RGB(0, 0, 20), RGB(0, 0, 20), RGB(128, 128, 128)} {}

CUIButton::~CUIButton() = default;

void* CUIButton::FindInterface(const wchar_t* name) {
    // The cast must name IUIChecked before the pointer becomes void*, because SetCheck casts the
    // result straight back to IUIChecked*.
    if (name && std::wcscmp(name, L"UIChecked") == 0) return static_cast<IUIChecked*>(this);
    return CUIControl::FindInterface(name);
}

// The base class decides first; when it refuses, no click is sent.
BOOL CUIButton::Invoke() {
    if (!CUIControl::Invoke()) return FALSE;
    if (manager_) manager_->SendNotify(this, NotifyClick);
    return TRUE;
}

// Text without a shortcut leaves an earlier shortcut in place.
void CUIButton::SetText(const wchar_t* text) {
    const wchar_t shortcut = ShortcutFromText(text);
    if (shortcut) SetShortcut(shortcut);
    CUIControl::SetText(text);
}

UINT CUIButton::GetInputFlags() const {
    return FlagWantsCursor;
}

// The captured bit lasts until the button is released, while the pushed bit follows the pointer in
// and out. Kinds other than ButtonPush change their check here, on the press. A double-click takes
// the same path, so it toggles an ungrouped check box as well.
void CUIButton::OnPress(const UIEvent& event) {
    state_ |= StatePushed | StateCaptured;
    Invalidate();
    if (event.type == EventDoubleClick && IsVisible() && IsEnabled() && manager_) {
        manager_->SendNotify(this, NotifyDoubleClick);
    }
    if (kind_ == ButtonPush) return;
    if (HasGroup()) {
        // A group member is checked by a press and stays checked when pressed again.
        if (!checked_) SetCheck(1);
        // In a group each press invokes, even on a member already checked; without a group only
        // the press that checks the button does.
        if (kind_ == ButtonToggleOnPress) Invoke();
    } else {
        SetCheck(checked_ ? 0 : 1);
        if (kind_ == ButtonToggleOnPress && checked_) Invoke();
    }
}

void CUIButton::HandleEvent(UIEvent& event) {
    switch (event.type) {
        case EventSetCursor:
            if (IsEnabled() && IsOverMe(CursorPointIn(manager_))) {
                ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
                // Returning keeps the event from the base class once the hand cursor is set.
                return;
            }
            break;
        case EventButtonDown:
        case EventDoubleClick:
            if (IsEnabled() && IsOverMe(event.ptMouse)) OnPress(event);
            break;
        case EventMouseMove:
            if (state_ & StateCaptured) {
                if (IsOverMe(event.ptMouse)) {
                    state_ |= StatePushed;
                } else {
                    state_ &= ~StatePushed;
                }
                Invalidate();
            }
            break;
        case EventButtonUp:
            if (state_ & StateCaptured) {
                // Releasing outside the button sends no click, though a check changed by the press
                // stays changed. ButtonToggleOnPress is left out because OnPress has already
                // handled its click. Listeners run while the pushed and captured bits are still
                // set.
                if (IsOverMe(event.ptMouse) && kind_ != ButtonToggleOnPress) Invoke();
                state_ &= ~(StatePushed | StateCaptured);
                Invalidate();
            }
            break;
        case EventMouseEnter:
            state_ |= StateHot;
            Invalidate();
            break;
        case EventMouseLeave:
            state_ &= ~StateHot;
            Invalidate();
            break;
        default:
            break;
    }
    CUIControl::HandleEvent(event);
}

void CUIButton::SetAttribute(const wchar_t* name, const wchar_t* value) {
    if (!name || !value) return;
    if (std::wcscmp(name, L"width") == 0) {
        SetFixedWidth(_wtoi(value));
    } else if (std::wcscmp(name, L"align") == 0) {
        // The alignment bits are added to the flags already there; SetTextFlags replaces them all.
        textFlags_ |= AlignFlagsFromValue(value);
    } else {
        CUIControl::SetAttribute(name, value);
    }
}

const wchar_t* CUIButton::GetTypeName() const {
    return L"ButtonUI";
}

// Both arguments are ignored. With fixed width 80, padding 6 and 2 and a text height of 16, the
// result is 92 by 24. Without a manager the text cannot be measured and the height starts from 4.
SIZE CUIButton::Measure(int, int) {
    SIZE size{fixedWidth_, 4};
    if (manager_) {
        if (fixedWidth_ == 0) {
            RECT measured{0, 0, 9999, 20};
            DrawMarkupTextIndexed(manager_->GetHostDC(), manager_, measured, text_, kMeasureTextColor, kNoColorIndex,
                                  nullptr, nullptr, DT_CALCRECT | DT_SINGLELINE);
            size.cx = measured.right - measured.left;
        }
        size.cy = manager_->GetTextMetrics(1).tmHeight + 4;
    }
    size.cx += 2 * paddingX_;
    size.cy += 2 * paddingY_;
    return size;
}

void CUIButton::Paint(HDC dc, const RECT& paintRect) {
    RECT visible;
    if (!::IntersectRect(&visible, &paintRect, &pos_)) return;
    // The state bits are used directly as face flags, so the hot and pushed bits must have the
    // same values in both sets.
    UINT flags = state_;
    if (IsFocused()) flags |= FaceFocused;
    if (!IsEnabled()) flags |= FaceDisabled;

    // These kinds are drawn completely by DrawOptionFace; the picture, text colours, text
    // rectangle and padding below do not apply to them.
    if (kind_ == ButtonCheckBox || kind_ == ButtonRadio) {
        if (checked_) flags |= FaceChecked;
        DrawOptionFace(dc, manager_, pos_, text_, flags, textFlags_, kind_);
        return;
    }
    // A group member shows pressed only while it is checked.
    if (checked_) {
        flags |= FacePushed;
    } else if (HasGroup()) {
        flags &= ~FacePushed;
    }

    if (picture_) {
        // The picture holds four equal frames side by side: normal, hot, pushed, disabled. In one
        // 120 pixels wide, the pushed frame covers 60 to 90. Disabled wins over pushed, and pushed
        // over hot.
        const int frameWidth = static_cast<int>(picture_->GetWidth()) / 4;
        int frame = 0;
        if (flags & FaceDisabled) {
            frame = 3;
        } else if (flags & FacePushed) {
            frame = 2;
        } else if (flags & FaceHot) {
            frame = 1;
        }
        const RECT source{frame * frameWidth, 0, (frame + 1) * frameWidth, static_cast<LONG>(picture_->GetHeight())};
        DrawPictureNineGrid(dc, manager_, pos_, source, picture_.get(), false);
    } else {
        DrawButtonFace(dc, manager_, pos_, flags);
    }

    if (text_.IsEmpty()) return;
    COLORREF color = textColors_[0];
    if (flags & FaceDisabled) {
        color = textColors_[3];
    } else if (flags & FacePushed) {
        color = textColors_[2];
    } else if (flags & FaceHot) {
        color = textColors_[1];
    }
    // A right edge of 0 means that no text rectangle is set. For a button from 10 to 110 with
    // horizontal padding 5, the text gets 16 to 104.
    RECT area = textRect_.right != 0 ? textRect_ : pos_;
    ::InflateRect(&area, -1, -1);
    area.left += paddingX_;
    area.right -= paddingX_;
    area.top += paddingY_;
    area.bottom -= paddingY_;
    DrawMarkupText(dc, manager_, area, text_, color, NoColor, nullptr, nullptr, textFlags_ | DT_SINGLELINE);
}

int CUIButton::GetCheck() const {
    return checked_;
}

// Checking 102 in the group 101 to 103 clears 101 and 103. The clearing calls pass 0 and so go no
// further. No notification is sent from here; that is left to Invoke.
void CUIButton::SetCheck(int value) {
    if (value == checked_) return;
    checked_ = value;
    Invalidate();
    if (value != 1 || !manager_ || !HasGroup()) return;
    for (int id = groupFirst_; id <= groupLast_; ++id) {
        if (id == GetID()) continue;
        CUIControl* member = manager_->FindControlById(id);
        if (!member) continue;
        // The id range may include controls of other types; those without the interface are
        // skipped.
        if (auto* checkable = static_cast<IUIChecked*>(member->FindInterface(L"UIChecked"))) checkable->SetCheck(0);
    }
}

// Both ids are inclusive. Each member needs the range itself, since the one being checked clears
// the others.
void CUIButton::SetGroup(int firstId, int lastId) {
    groupFirst_ = firstId;
    groupLast_ = lastId;
}

void CUIButton::SetCheckKind(int kind) {
    kind_ = kind;
}

int CUIButton::GetCheckKind() const {
    return kind_;
}

void CUIButton::SetTextRect(int left, int top, int right, int bottom) {
    textRect_ = RECT{left, top, right, bottom};
    Invalidate();
}

void CUIButton::SetTextColors(COLORREF normal, COLORREF hot, COLORREF pushed, COLORREF disabled) {
    textColors_[0] = normal;
    textColors_[1] = hot;
    textColors_[2] = pushed;
    textColors_[3] = disabled;
    Invalidate();
}

void CUIButton::SetPicture(Gdiplus::Bitmap* picture) {
    picture_ = ClonePicture(picture);
    Invalidate();
}

// The button is repainted whether or not loading succeeded; the result tells which.
BOOL CUIButton::LoadPicture(UINT id, HMODULE module) {
    const BOOL loaded = LoadPngPicture(picture_, id, module);
    Invalidate();
    return loaded;
}

// 0 makes Measure use the text width again. Horizontal padding is added to a fixed width too.
void CUIButton::SetFixedWidth(int width) {
    fixedWidth_ = width;
}

// Padding enlarges the measured size and insets the text, while the face still fills the whole
// rectangle.
void CUIButton::SetPadding(int x, int y) {
    paddingX_ = x;
    paddingY_ = y;
    Invalidate();
}

// DT_SINGLELINE need not be included, as Paint adds it.
void CUIButton::SetTextFlags(UINT flags) {
    textFlags_ = flags;
    Invalidate();
}
