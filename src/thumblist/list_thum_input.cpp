// Pointer, wheel, keyboard and scroll handling of the thumbnail list.
#include <cstdlib>

#include "thumblist/list_thum.h"
#include "thumblist/scroll_kit.h"

namespace {

// A press must travel this far (on either axis) before it becomes a drag.
constexpr int kDragDistance = 5;

// The right and bottom edges lie outside, so a point on the edge shared by two touching rectangles
// belongs to just one of them.
bool Contains(const RECT& r, POINT pt) {
    return pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom;
}

void SetCursorShape(LPCWSTR shape) {
    ::SetCursor(::LoadCursorW(nullptr, shape));
}

}  // namespace

bool CListThum::InCell(const ThumbItem& item, POINT content) const {
    return Contains(item.cell, content);
}

// The button rectangle is relative to the cell's top left corner. With a cell at left 100 and a
// button from 10 to 30, content x from 110 to 129 counts as the button.
bool CListThum::InOverlay(const ThumbItem& item, POINT content) const {
    const RECT button{item.cell.left + overlayRect_.left, item.cell.top + overlayRect_.top,
                      item.cell.left + overlayRect_.right, item.cell.top + overlayRect_.bottom};
    return Contains(button, content);
}

bool CListThum::InView(POINT client) const {
    // With the capture the list also sees points outside itself; above and below it
    // they would land on rows scrolled out of view.
    return client.x >= 0 && client.x < clientWidth_ && client.y >= 0 && client.y < clientHeight_;
}

// Takes content coordinates and does not ask whether the cell is on the screen; the first match
// wins. Gaps between cells and an empty list give -1.
int CListThum::IndexAt(POINT content) const {
    for (int i = 0; i < GetItemCount(); ++i)
        if (InCell(*items_[i], content)) return i;
    return -1;
}

int CListThum::HitTest(POINT client) const {
    return InView(client) ? IndexAt(ToContent(client)) : -1;
}

void CListThum::PostHover(const ThumbItem& item) {
    POINT origin{0, 0};
    ::ClientToScreen(wnd_, &origin);
    const int x = origin.x + item.cell.left;
    // Cells are kept in content coordinates: a bottom of 500 at scrollY_ 300 lies 200 below the
    // client origin.
    const int y = origin.y + item.cell.bottom - scrollY_;
    // Cut to 16 bits, a negative screen coordinate survives if the receiver reads the word as
    // signed: -5 travels as 0xFFFB.
    Notify(WM_THUMB_HOVER, item.tag, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)), true);
}

void CListThum::SendHideHover() {
    Notify(WM_THUMB_HOVER, 0, 0, false);
}

// Visits every entry instead of hit-testing one, so the entry the pointer left cools down in the
// same pass that heats the new one. Changes are gathered in a flag and lead to a single
// invalidation at the end.
void CListThum::OnPointerMove(UINT msg, WPARAM keys, POINT client) {
    // A tracking request is used up when the leave message comes. OnLeave clears the flag, and the
    // next move arms it again.
    if (!leaveArmed_) {
        TRACKMOUSEEVENT tme{sizeof(tme), TME_HOVER | TME_LEAVE, wnd_, 0};
        ::TrackMouseEvent(&tme);
        leaveArmed_ = true;
    }
    if (hoverFocus_ && ::GetFocus() != wnd_) ::SetFocus(wnd_);

    const POINT content = ToContent(client);
    const bool inView = InView(client);
    const bool forcedReport = msg == WM_THUMB_REHOVER;
    bool changed = false;
    bool overEntry = false;
    bool overCell = false;
    for (const auto& entry : items_) {
        ThumbItem& item = *entry;
        // A point outside the view counts as outside every cell, so a captured pointer above the
        // list still cools the hot entry. Selected and disabled entries keep their state.
        if (!inView || !InCell(item, content)) {
            if (item.state == kThumbHot) {
                item.state = kThumbNormal;
                changed = true;
            }
            continue;
        }
        if (overlay_) {
            if (InOverlay(item, content)) {
                // A pressed button stays pressed while the pointer moves within it; leaving it for
                // the rest of the cell resets it.
                if (item.overlayState != kOverlayHot && item.overlayState != kOverlayPressed) {
                    item.overlayState = kOverlayHot;
                    changed = true;
                }
                SetCursorShape(IDC_HAND);
            } else {
                if (item.overlayState != kOverlayNormal) {
                    item.overlayState = kOverlayNormal;
                    changed = true;
                }
                SetCursorShape(IDC_ARROW);
            }
        }
        if (item.state == kThumbNormal) {
            item.state = kThumbHot;
            changed = true;
        }
        overCell = true;
        if (DragWanted(keys, content)) SendDragStart();
        // Move messages can repeat the same point, which would report the same hover again. After
        // a wheel step the point is unchanged but the grid is not, hence the forced report.
        if (client.x != lastHover_.x || client.y != lastHover_.y || forcedReport) {
            if (hoverNotify_) PostHover(item);
            lastHover_ = client;
        }
        if (hoverNotify_) overEntry = true;
    }
    // A pointer that left the list in one jump (moves arriving late are merged into
    // the last one) still drags the item pressed in it.
    if (!overCell && ::GetCapture() == wnd_ && DragWanted(keys, content)) SendDragStart();
    if (changed) InvalidateAll();
    if (hoverNotify_ && !overEntry) SendHideHover();
}

// The keys must equal MK_LBUTTON exactly, so Shift, Ctrl or a second button held down prevents a
// drag, as does the 0 passed by OnWheel. Distance is measured in content coordinates: from a press
// at x 100, 104 is too near and 105 is enough.
bool CListThum::DragWanted(WPARAM keys, POINT content) const {
    return drag_ && keys == MK_LBUTTON &&
           (std::abs(content.x - pressPoint_.x) >= kDragDistance ||
            std::abs(content.y - pressPoint_.y) >= kDragDistance);
}

// The dragged entry is the one under the press, not the one under the pointer now. As the press
// point is in content coordinates, scrolling in between does not change the answer; a press in a
// gap drags nothing.
void CListThum::SendDragStart() {
    const int pressed = IndexAt(pressPoint_);
    if (pressed >= 0) Notify(WM_THUMB_DRAG, items_[pressed]->tag, static_cast<LPARAM>(-1), false);
}

// Stores the press point for the later drag test and shows the button as pressed. Selection waits
// for OnLeftUp.
void CListThum::OnLeftDown(POINT client) {
    pressPoint_ = ToContent(client);
    const int hit = HitTest(client);
    // Until the button comes up the moves are ours, wherever the pointer goes, so
    // that a drag cannot slip out of the list before its first move is seen.
    if (drag_ && hit >= 0) ::SetCapture(wnd_);
    if (hit >= 0 && overlay_) {
        ThumbItem& item = *items_[hit];
        if (InOverlay(item, pressPoint_)) {
            item.overlayState = kOverlayPressed;
            SetCursorShape(IDC_HAND);
        } else {
            item.overlayState = kOverlayNormal;
            SetCursorShape(IDC_ARROW);
        }
        Repaint(-1);
    }
    ::SetFocus(wnd_);
}

// Sets the states only; callers keep selected_ in step themselves. An index that matches no entry,
// such as -1, leaves nothing selected, and disabled entries are passed over.
void CListThum::SelectIndex(int index) {
    for (int i = 0; i < GetItemCount(); ++i) {
        ThumbItem& item = *items_[i];
        if (item.state == kThumbDisabled) continue;
        item.state = i == index ? kThumbSelected : kThumbNormal;
    }
}

// The cell under the release is what gets selected, wherever the press was. OnRightDown borrows
// this path to select its entry.
void CListThum::OnLeftUp(POINT client) {
    if (::GetCapture() == wnd_) ::ReleaseCapture();
    if (!InView(client)) return;
    const POINT content = ToContent(client);
    for (int i = 0; i < GetItemCount(); ++i) {
        ThumbItem& item = *items_[i];
        if (!InCell(item, content) || item.state == kThumbDisabled) continue;
        SelectIndex(i);
        // The whole view is redrawn because the entry losing the selection may be in another cell.
        // The later button change touches this cell alone.
        Repaint(-1);
        Notify(WM_THUMB_CLICK, item.tag, item.position, true);
        // OnArrowKey uses selected_ as an index into items_, so an entry's position has to equal
        // its index.
        selected_ = item.position;
        if (overlay_) {
            if (InOverlay(item, content)) {
                item.overlayState = kOverlayHot;
                SetCursorShape(IDC_HAND);
                Notify(WM_THUMB_ACTION, item.tag, 0, true);
            } else {
                item.overlayState = kOverlayNormal;
                SetCursorShape(IDC_ARROW);
            }
            Repaint(i);
        }
        return;
    }
}

void CListThum::OnDoubleClick(POINT client) {
    if (!overlay_) return;
    const int hit = HitTest(client);
    // A double-click on the button itself was already reported by its button-ups.
    if (hit >= 0 && !InOverlay(*items_[hit], ToContent(client))) Notify(WM_THUMB_ACTION, items_[hit]->tag, 0, true);
}

// The left-up path runs first, so the entry is already selected when the menu message goes out.
// Disabled entries are not selected but still report the menu.
void CListThum::OnRightDown(POINT client) {
    OnLeftUp(client);
    pressPoint_ = ToContent(client);
    for (const auto& item : items_)
        if (InCell(*item, pressPoint_)) Notify(WM_THUMB_MENU, item->tag, item->position, true);
}

void CListThum::OnLeave() {
    for (const auto& item : items_)
        if (item->state == kThumbHot) item->state = kThumbNormal;
    Repaint(-1);
    leaveArmed_ = false;
    if (hoverNotify_) SendHideHover();
}

// Only the sign of the delta counts: 120 and 360 both move one row. The scroll is sent, not
// posted, so it is finished before the hover is worked out again.
void CListThum::OnWheel(short delta) {
    if (clientHeight_ < contentHeight_) {
        if (delta > 0)
            ::SendMessageW(wnd_, WM_VSCROLL, SB_LINEUP, 0);
        else if (delta < 0)
            ::SendMessageW(wnd_, WM_VSCROLL, SB_LINEDOWN, 0);
    }
    // The grid moved under a still pointer: let the hot entry and tooltip follow.
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ::ScreenToClient(wnd_, &cursor);
    OnPointerMove(WM_THUMB_REHOVER, 0, cursor);
}

// Line and page requests both step one row. Requests not listed, such as SB_ENDSCROLL, change
// nothing.
void CListThum::OnVScroll(int request, int thumbPos) {
    int step = 0;
    switch (request) {
        case SB_LINEDOWN:
        case SB_PAGEDOWN:
            step = layout_.PitchY();
            break;
        case SB_LINEUP:
        case SB_PAGEUP:
            step = -layout_.PitchY();
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            // The thumb position is absolute and is turned into a step: at scrollY_ 300 a thumb at
            // 450 gives 150.
            step = thumbPos - scrollY_;
            break;
        default:
            return;
    }
    const int position = ClampScroll(scrollY_, step, contentHeight_, clientHeight_);
    if (position == scrollY_) return;
    const int change = position - scrollY_;
    // The new position must be stored before UpdateWindow, because painting shifts its origin by
    // it. Going from 300 to 450 moves the pixels up by 150 and leaves the bottom 150 to be
    // painted.
    scrollY_ = position;
    scrollkit::SetScrollPos(wnd_, SB_VERT, scrollY_, true);
    ::ScrollWindow(wnd_, 0, -change, nullptr, nullptr);
    // The row that came into view is drawn now, as part of the step: the player
    // sees the whole step at once, and the paint does not wait behind other messages.
    ::UpdateWindow(wnd_);
}

// Works like the vertical case but drives the system's own bar, since the kit handles SB_VERT
// alone. A page here is a full client width.
void CListThum::OnHScroll(int request, int thumbPos) {
    int step = 0;
    switch (request) {
        case SB_LINERIGHT:
            step = layout_.PitchX();
            break;
        case SB_LINELEFT:
            step = -layout_.PitchX();
            break;
        case SB_PAGERIGHT:
            step = clientWidth_;
            break;
        case SB_PAGELEFT:
            step = -clientWidth_;
            break;
        case SB_THUMBTRACK:
            step = thumbPos - scrollX_;
            break;
        default:
            return;
    }
    const int position = ClampScroll(scrollX_, step, contentWidth_, clientWidth_);
    if (position == scrollX_) return;
    const int change = position - scrollX_;
    scrollX_ = position;
    ::SetScrollPos(wnd_, SB_HORZ, scrollX_, TRUE);
    ::ScrollWindow(wnd_, -change, 0, nullptr, nullptr);
    ::UpdateWindow(wnd_);
}

void CListThum::OnArrowKey(UINT key) {
    const int c = layout_.Columns();
    int index = selected_;
    switch (key) {
        case VK_LEFT:
            index -= 1;
            break;
        case VK_UP:
            index -= c;
            break;
        case VK_RIGHT:
            index += 1;
            break;
        case VK_DOWN:
            index += c;
            break;
        default:
            return;
    }
    const int last = GetItemCount() - 1;
    // The order of the two clamps matters for an empty list: last is -1, so the index goes to 0
    // and then back to -1. With 4 columns and 10 entries, up from 2 gives -2 and ends at 0, down
    // from 8 gives 12 and ends at 9.
    index = index < 0 ? 0 : index;
    index = index > last ? last : index;
    selected_ = index;

    // Page requests step one row in OnVScroll, so a key press scrolls by one row at most.
    const ThumbRange visible = VisibleRange(layout_, scrollY_, scrollY_ + clientHeight_, GetItemCount());
    if (selected_ < visible.first)
        ::SendMessageW(wnd_, WM_VSCROLL, SB_PAGEUP, 0);
    else if (selected_ > visible.end)
        ::SendMessageW(wnd_, WM_VSCROLL, SB_PAGEDOWN, 0);

    SelectIndex(selected_);
    Repaint(-1);
}
