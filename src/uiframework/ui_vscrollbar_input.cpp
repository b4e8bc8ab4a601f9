// Pointer, timer and wheel input of the slider.
#include <cmath>

#include "uiframework/paint_manager.h"
#include "uiframework/ui_vscrollbar.h"

namespace {

constexpr UINT kHot = 0x08;
constexpr UINT kPushed = 0x10;
constexpr UINT kCaptured = 0x80;
// Snapping a dragged position to whole line steps forgives rounding noise.
constexpr double kSnapSlack = 1e-9;

}  // namespace

// HandleEvent asks this first: outside a parent that answers to "Container", or while disabled,
// the slider leaves every event to CUIControl.
bool CUIVScrollBar::HasContainerParent() const {
    return parent_ && parent_->FindInterface(L"Container") != nullptr;
}

// PtInRect leaves out the right and bottom edges, so a point on the border of two touching parts
// belongs to just one, and an empty track rectangle is never hit.
CUIVScrollBar::Part CUIVScrollBar::PartAt(POINT pt) const {
    const SliderParts parts = Parts();
    if (::PtInRect(&parts.upArrow, pt)) return PartUp;
    if (::PtInRect(&parts.downArrow, pt)) return PartDown;
    if (::PtInRect(&parts.thumb, pt)) return PartThumb;
    if (::PtInRect(&parts.trackAbove, pt)) return PartTrackAbove;
    if (::PtInRect(&parts.trackBelow, pt)) return PartTrackBelow;
    return PartNone;
}

// Calls the parent's HandleEvent directly, so value_ must already hold the new position when this
// runs.
void CUIVScrollBar::TellParent(UINT code) {
    if (!parent_) return;
    UIEvent event;
    event.type = EventScroll;
    event.sender = this;
    event.timestamp = ::GetTickCount();
    if (manager_) event.ptMouse = manager_->GetMousePos();
    event.wParam = code;
    parent_->HandleEvent(event);
}

// The parent hears of every step, even one that clamping cancels; listeners hear only of real
// changes. With the default range 0 to 10 and page 2, a step of 0.1 from 7.95 ends at 8, and the
// next one reaches the parent alone.
void CUIVScrollBar::MoveBy(double delta, UINT code) {
    const double before = value_;
    value_ = Clamped(value_ + delta);
    if (value_ != before) Invalidate();
    TellParent(code);
    if (value_ != before && manager_) manager_->SendNotify(this, NotifyValueChanged, code);
}

void CUIVScrollBar::StepHeldPart() {
    switch (held_) {
        case PartUp:
            MoveBy(-line_, ScrollLineUp);
            break;
        case PartDown:
            MoveBy(line_, ScrollLineDown);
            break;
        case PartTrackAbove:
            MoveBy(-pageStep_, ScrollPageUp);
            break;
        case PartTrackBelow:
            MoveBy(pageStep_, ScrollPageDown);
            break;
        default:
            break;
    }
}

// Measures from the press point, not from the last move, so rounding doesn't add up during a drag.
// With the default range and 80 pixels of travel, 5 pixels down give 5 * 8 / 80 = 0.5, which is
// five line steps.
void CUIVScrollBar::Drag(int y) {
    const SliderParts parts = Parts();
    const double range = maximum_ - minimum_ - page_;
    if (parts.movable <= 0 || range <= 0) return;
    double target = dragStartValue_ + static_cast<double>(y - dragStartY_) * range / parts.movable;
    if (line_ > 0) {
        // Whole line steps, rounded the way the thumb is going.
        const double steps = (target - minimum_) / line_;
        // The slack keeps noise from costing a step: 0.3 / 0.1 comes out just below 3, and a plain
        // floor would make it 2.
        const double whole = target > value_ ? std::ceil(steps - kSnapSlack) : std::floor(steps + kSnapSlack);
        target = minimum_ + whole * line_;
    }
    // Rounding up can pass the end, so the clamp comes last: with a largest position of 8 and a
    // line of 3, 7.5 snaps to 9 and comes back to 8.
    target = Clamped(target);
    if (target == value_) return;
    value_ = target;
    Invalidate();
    TellParent(ScrollThumbPosition);
    if (manager_) manager_->SendNotify(this, NotifyValueChanged, ScrollThumbPosition);
}

// PartNone is -1 and matches no index, so passing it clears the hot bit of every part.
void CUIVScrollBar::SetHot(Part part) {
    bool changed = false;
    for (int i = 0; i < kPartCount; ++i) {
        const UINT wanted = i == part ? (partState_[i] | kHot) : (partState_[i] & ~kHot);
        changed = changed || wanted != partState_[i];
        partState_[i] = wanted;
    }
    if (changed) Invalidate();
}

void CUIVScrollBar::HandleEvent(UIEvent& event) {
    if (!HasContainerParent() || !IsEnabled()) {
        CUIControl::HandleEvent(event);
        return;
    }
    switch (event.type) {
        case EventButtonDown:
        case EventDoubleClick: {
            held_ = PartAt(event.ptMouse);
            // PartNone can't index partState_, so a press outside the parts leaves here and goes
            // to the base class.
            if (held_ == PartNone) break;
            partState_[held_] |= kPushed | kCaptured;
            if (held_ == PartThumb) {
                dragStartY_ = event.ptMouse.y;
                dragStartValue_ = value_;
            } else {
                StepHeldPart();
            }
            // The timer also runs while the thumb is held, but StepHeldPart does nothing for that
            // part.
            StartTimer(kRepeatTimerId, kRepeatMs);
            Invalidate();
            return;
        }
        case EventTimer:
            if (event.wParam != kRepeatTimerId) break;
            if (held_ == PartNone) {
                StopTimer(kRepeatTimerId);
            } else {
                StepHeldPart();
            }
            return;
        case EventMouseMove:
            if (held_ == PartThumb) {
                Drag(event.ptMouse.y);
            } else if (held_ == PartNone) {
                SetHot(PartAt(event.ptMouse));
            }
            return;
        case EventMouseLeave:
            if (held_ == PartNone) SetHot(PartNone);
            return;
        case EventButtonUp:
            StopTimer(kRepeatTimerId);
            // The bits must be cleared before held_ is reset, since held_ is the index.
            if (held_ != PartNone) partState_[held_] &= ~(kPushed | kCaptured);
            held_ = PartNone;
            SetHot(PartAt(event.ptMouse));
            Invalidate();
            return;
        case EventMouseWheel:
            if (event.wParam == 1) {
                MoveBy(line_, ScrollLineDown);
            } else {
                MoveBy(-line_, ScrollLineUp);
            }
            return;
        default:
            break;
    }
    CUIControl::HandleEvent(event);
}
