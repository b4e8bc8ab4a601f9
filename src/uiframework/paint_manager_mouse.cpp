// Mouse input: hover tracking, capture, clicks, the wheel and tooltips.
#include <cstdlib>

#include "uiframework/framework_resources.h"
#include "uiframework/paint_manager.h"
// windowsx.h needs windows.h first.
#include <windowsx.h>

namespace {
// Turns mouse messages into events for the control under the pointer. A press stores the control
// in pressed_, and moves and the release then go there wherever the pointer is; otherwise moves go
// to hover_, which OnMouseMove keeps up to date. tracking_ is set while a TrackMouseEvent request
// is open, and OnMouseHover or OnMouseLeave ends it. Handlers may remove controls, so the shared
// pointers are cleared before an event or compared after a call. PointOf keeps coordinates signed,
// as they turn negative left of or above the window.
POINT PointOf(LPARAM lParam) {
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}
}  // namespace

void CUIPaintManager::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    if (!tracking_) {
        // Used until the first tip has created the tooltip window; after that its own initial
        // delay applies.
        DWORD hoverTime = 1000;
        if (tooltipWindow_) {
            hoverTime = static_cast<DWORD>(::SendMessageW(tooltipWindow_, TTM_GETDELAYTIME, TTDT_INITIAL, 0));
        }
        TRACKMOUSEEVENT track{sizeof(track), TME_HOVER | TME_LEAVE, hostWindow_, hoverTime};
        ::TrackMouseEvent(&track);
        // A request is good for one hover, so the flag keeps each further move from restarting the
        // wait.
        tracking_ = TRUE;
    }
    mousePos_ = PointOf(lParam);
    CUIControl* control = FindControlAt(mousePos_);
    if (control && control->GetManager() != this) return;
    if (control != hover_ && hover_) {
        CUIControl* left = hover_;
        // Cleared before the event, so that a nested mouse move cannot send the same control a
        // second leave.
        hover_ = nullptr;
        SendEvent(left, EventMouseLeave, control);
        HideTooltip();
    }
    if (control != hover_ && control) {
        hover_ = control;
        SendEvent(control, EventMouseEnter, nullptr);
    }
    // A pressed control keeps getting moves while the pointer is over another one, as a drag
    // needs. With neither set, the target is null and no event is sent.
    CUIControl* target = pressed_ ? pressed_ : hover_;
    SendEventWithKeyState(target, EventMouseMove, nullptr, wParam, lParam, 0, LOWORD(wParam));
}

void CUIPaintManager::OnLeftButtonDown(WPARAM wParam, LPARAM lParam) {
    mousePos_ = PointOf(lParam);
    CUIControl* control = FindControlAt(mousePos_);
    if (!control || control->GetManager() != this || control == root_) return;
    // Set before TakeFocus so that ReleaseControl can clear it if the control is removed
    // meanwhile.
    pressed_ = control;
    control->TakeFocus();
    if (pressed_ != control) return;  // a focus listener removed it
    SendEventWithKeyState(control, EventButtonDown, nullptr, wParam, lParam, 0, LOWORD(wParam));
    ::SetCapture(hostWindow_);
}

void CUIPaintManager::OnLeftButtonUp(WPARAM wParam, LPARAM lParam) {
    mousePos_ = PointOf(lParam);
    if (!pressed_) return;
    ::ReleaseCapture();
    CUIControl* released = pressed_;
    // Cleared before the event, so that a handler that closes the window does not make OnClose
    // send a second button-up.
    pressed_ = nullptr;
    SendEventWithKeyState(released, EventButtonUp, nullptr, wParam, lParam, 0, LOWORD(wParam));
}

void CUIPaintManager::OnDoubleClick(WPARAM wParam, LPARAM lParam) {
    mousePos_ = PointOf(lParam);
    CUIControl* control = FindControlAt(mousePos_);
    if (!control || control->GetManager() != this) return;
    // Windows sends the double click in place of the second button-down, so the press is recorded
    // here for the button-up that follows.
    pressed_ = control;
    SendEventWithKeyState(control, EventDoubleClick, nullptr, wParam, lParam, 0, LOWORD(wParam));
}

BOOL CUIPaintManager::OnRightButtonDown(WPARAM wParam, LPARAM lParam) {
    ::SetFocus(nullptr);
    mousePos_ = PointOf(lParam);
    CUIControl* control = FindControlAt(mousePos_);
    if (!control || control->GetManager() != this) return FALSE;
    // TRUE ends the message here, without an event.
    if (control == root_) return TRUE;
    pressed_ = control;
    control->TakeFocus();
    if (pressed_ != control) return FALSE;
    SendEventWithKeyState(control, EventRightButtonDown, nullptr, wParam, lParam, 0, LOWORD(wParam));
    return FALSE;
}

// The mouse move sent at the end brings the hover up to date, since scrolling may have put another
// control under a pointer that did not move.
void CUIPaintManager::OnWheel(int delta, LPARAM lParam) {
    if (!focus_) return;
    const WPARAM towardsUser = delta < 0 ? 1 : 0;
    SendEvent(focus_, EventMouseWheel, nullptr, towardsUser, lParam);
    // One scroll step for every started 40 units: three for a notch of 120.
    const int steps = (std::abs(delta) + 39) / 40;
    // A delta of -50 gives (50 + 39) / 40 = 2 events. focus_ is tested each time because a handler
    // may have removed the control.
    for (int i = 0; i < steps && focus_; ++i) SendEvent(focus_, EventScroll, nullptr, towardsUser, 0);
    ::SendMessageW(hostWindow_, WM_MOUSEMOVE, 0, MAKELPARAM(mousePos_.x, mousePos_.y));
}

BOOL CUIPaintManager::OnSetCursor(WPARAM wParam) {
    // The message carries no position, so the cursor is read directly; mousePos_ stays as it was.
    POINT pt;
    ::GetCursorPos(&pt);
    ::ScreenToClient(hostWindow_, &pt);
    CUIControl* control = FindControlAt(pt);
    if (!control || !(control->GetInputFlags() & FlagWantsCursor) || !::IsWindowEnabled(hostWindow_)) return FALSE;
    SendEvent(control, EventSetCursor, nullptr, wParam, 0);
    return TRUE;
}

// Lets controls finish a hover or press that would otherwise stay open, then gives the keyboard to
// the owner window, if there is one.
void CUIPaintManager::OnClose() {
    SendEvent(hover_, EventMouseLeave, hover_);
    SendEvent(pressed_, EventButtonUp, pressed_);
    HWND owner = ::GetWindow(hostWindow_, GW_OWNER);
    if (owner) ::SetFocus(owner);
}

BOOL CUIPaintManager::OnMouseHover(LPARAM lParam) {
    // The hover message used up the tracking request, so the next move has to start another.
    tracking_ = FALSE;
    CUIControl* control = FindControlAt(PointOf(lParam));
    if (!control) return FALSE;
    // Text and area are copied before the event, because its handler may remove the control.
    const CStdString tip = control->GetToolTip();
    const RECT area = control->GetPos();
    SendEvent(hover_, EventMouseHover, control);
    if (tip.IsEmpty()) return TRUE;

    // Kept in a member, because toolInfo_ holds a bare pointer to the text and HideTooltip uses
    // toolInfo_ again later.
    tooltipText_ = ExpandStringPlaceholders(tip);
    toolInfo_ = TOOLINFOW{};
    // The size without the trailing lpReserved field, as older common controls refuse the full
    // struct.
    toolInfo_.cbSize = TTTOOLINFOW_V2_SIZE;
    toolInfo_.uFlags = TTF_IDISHWND;
    toolInfo_.hwnd = hostWindow_;
    // The host window is the only tool, so each tip replaces the text and area of the one before.
    toolInfo_.uId = reinterpret_cast<UINT_PTR>(hostWindow_);
    toolInfo_.rect = area;
    toolInfo_.hinst = GetResourceModule();
    toolInfo_.lpszText = const_cast<wchar_t*>(tooltipText_.GetData());
    if (!tooltipWindow_) {
        tooltipWindow_ = ::CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hostWindow_,
                                           nullptr, GetResourceModule(), nullptr);
        ::SendMessageW(tooltipWindow_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&toolInfo_));
    }
    ::SendMessageW(tooltipWindow_, TTM_SETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&toolInfo_));
    ::SendMessageW(tooltipWindow_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&toolInfo_));
    return TRUE;
}

void CUIPaintManager::HideTooltip() {
    if (tooltipWindow_) ::SendMessageW(tooltipWindow_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&toolInfo_));
}

void CUIPaintManager::OnMouseLeave() {
    HideTooltip();
    // A move to nowhere makes the hovered control see the mouse leave.
    if (tracking_) ::SendMessageW(hostWindow_, WM_MOUSEMOVE, 0, MAKELPARAM(-1, -1));
    // Cleared after the move is sent; earlier, OnMouseMove would start a new request with the
    // pointer already outside.
    tracking_ = FALSE;
}
