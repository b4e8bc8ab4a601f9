/*
 * Gives a window a vertical scroll bar in its non-client area, drawn by whoever receives its
 * notifications. Attach registers a state for the window and puts KitProc in front of its
 * procedure; KitProc reserves a strip at the right, hit-tests it and turns presses, drags and
 * timer ticks into WM_VSCROLL messages to the window. The window is expected to answer through
 * SetScrollPos or SetScrollInfo, which clamp and store the values the next drawing uses. Drawing
 * lays out the parts and sends a WM_NOTIFY for each one into an off-screen surface. The state
 * lives until WM_NCDESTROY, and calls for an unattached window fail or return zeros.
 */
#include "thumblist/scroll_kit.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "platform/offscreen_surface.h"
#include "platform/scoped_win.h"
#include "thumblist/scroll_kit_geometry.h"

namespace scrollkit {

namespace {

// The timer runs on the owner's window, so this id must differ from the owner's own timers; ticks
// with other ids are passed on to it.
constexpr UINT_PTR kRepeatTimer = 0x5CB1;
// The longer first wait lets a short click make a single step; holding on then repeats about 20
// times a second.
constexpr UINT kFirstRepeatDelayMs = 350;
constexpr UINT kRepeatIntervalMs = 50;

// One per attached window, allocated by Attach and freed in WM_NCDESTROY. The registry's mutex
// protects the list of states, not the fields in them.
struct KitState {
    HWND wnd = nullptr;
    WNDPROC previousProc = nullptr;
    int flags = kNotifyParent;
    int style = kStyleCustomDraw;
    int barWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    int arrowLength = ::GetSystemMetrics(SM_CYVSCROLL);
    int minThumb = 8;
    bool visible = false;
    UINT disabledArrows = 0;  // ESB_DISABLE_UP / ESB_DISABLE_DOWN bits
    ScrollValues values;

    // Pointer interaction.
    int hotPart = kNoPart;
    bool leaveTracked = false;
    // kNoPart when nothing is held, otherwise an SB_ part code. Much of the press handling is
    // decided by this field alone.
    int pressedPart = kNoPart;
    bool pressedInside = false;
    // Meaningful only while the thumb is held; ThumbPosition then prefers it to the stored
    // position.
    int trackPos = 0;
    // Distance from the thumb's top to the point where it was grabbed, so the thumb does not jump
    // under the pointer.
    int grabOffset = 0;

    // The bar is composed here before it goes to the screen.
    platform::OffscreenSurface composeSurface;
};

LRESULT CALLBACK KitProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The kit's windows and their states. A window property would do, but under Wine
// every property lookup is a trip to the window server, and the kit is asked on
// every message its window gets; the same goes for the system's subclassing
// helpers, so the kit subclasses by replacing the window procedure.
class KitRegistry {
public:
    // The lock ends with the search, so the returned pointer stays valid only until the window's
    // WM_NCDESTROY frees the state.
    KitState* Find(HWND wnd) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (KitState* state : states_)
            if (state->wnd == wnd) return state;
        return nullptr;
    }
    void Add(KitState* state) {
        std::lock_guard<std::mutex> lock(mutex_);
        states_.push_back(state);
    }
    // Takes the state off the list without freeing it; the caller still owns it.
    void Remove(KitState* state) {
        std::lock_guard<std::mutex> lock(mutex_);
        states_.erase(std::remove(states_.begin(), states_.end(), state), states_.end());
    }

private:
    std::mutex mutex_;
    std::vector<KitState*> states_;
};

KitRegistry& Kits() {
    static KitRegistry registry;
    return registry;
}

KitState* StateOf(HWND wnd) {
    return wnd ? Kits().Find(wnd) : nullptr;
}

// Any bar but SB_VERT gives null, which the exported functions report as failure or zero.
KitState* VerticalState(HWND wnd, int bar) {
    return bar == SB_VERT ? StateOf(wnd) : nullptr;
}

// GetWindowDC/ReleaseDC pair.
class WindowDc {
public:
    explicit WindowDc(HWND wnd) : wnd_(wnd), dc_(::GetWindowDC(wnd)) {}
    ~WindowDc() {
        if (dc_) ::ReleaseDC(wnd_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC Get() const { return dc_; }

private:
    HWND wnd_;
    HDC dc_;
};

// The result is in window coordinates: the strip between the client area's right edge and the
// window's. With the window at screen x 100 and 400 wide, a client edge at 483 and a 17 wide bar,
// it runs from 383 to 400. A hidden bar gives an empty rectangle, which is neither hit nor
// painted.
RECT ComputeBarRect(const KitState& s) {
    if (!s.visible) return RECT{};
    RECT window{};
    RECT client{};
    ::GetWindowRect(s.wnd, &window);
    ::GetClientRect(s.wnd, &client);
    ::MapWindowPoints(s.wnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const int left = client.right - window.left;
    const int right = std::min<int>(left + s.barWidth, window.right - window.left);
    return RECT{left, client.top - window.top, right, client.bottom - window.top};
}

// A held thumb is shown where the pointer put it, even if the owner stores another position
// meanwhile.
int ThumbPosition(const KitState& s) {
    return s.pressedPart == SB_THUMBTRACK ? s.trackPos : s.values.pos;
}

BarLayout LayoutIn(const KitState& s, const RECT& bar) {
    return LayoutBar(bar, s.arrowLength, s.minThumb, s.values, ThumbPosition(s));
}

POINT ScreenToWindow(HWND wnd, POINT screen) {
    RECT window{};
    ::GetWindowRect(wnd, &window);
    return POINT{screen.x - window.left, screen.y - window.top};
}

bool ArrowDisabled(const KitState& s, int part) {
    return (part == SB_LINEUP && (s.disabledArrows & ESB_DISABLE_UP)) ||
           (part == SB_LINEDOWN && (s.disabledArrows & ESB_DISABLE_DOWN));
}

// The order of the tests sets the priority: disabled, then pressed, then hot. A held arrow or
// track looks pressed only with the pointer on it, while a held thumb keeps the look wherever the
// pointer goes. Nothing is hot during a press.
UINT PartState(const KitState& s, int part) {
    if (!IsScrollable(s.values) || ArrowDisabled(s, part)) return CDIS_DISABLED;
    if (s.pressedPart == part && (s.pressedInside || part == SB_THUMBTRACK)) return CDIS_SELECTED;
    if (s.pressedPart == kNoPart && s.hotPart == part) return CDIS_HOT;
    return 0;
}

HWND NotifyTarget(const KitState& s) {
    return (s.flags & kNotifySelf) ? s.wnd : ::GetParent(s.wnd);
}

// The message must be sent, not posted: the structure is on the stack and the device context is
// only lent for the call. The answer is ignored, so no default drawing follows.
void SendDraw(const KitState& s, HWND target, HDC dc, DWORD stage, const RECT& rect, int part) {
    CustomDraw cd{};
    cd.header.hwndFrom = s.wnd;
    cd.header.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(s.wnd));
    cd.header.code = kCustomDrawCode;
    cd.drawStage = stage;
    cd.dc = dc;
    cd.part = rect;
    cd.partCode = static_cast<UINT>(part);
    cd.partState = stage == CDDS_PREPAINT ? 0 : PartState(s, part);
    cd.bar = SB_VERT;
    ::SendMessageW(target, WM_NOTIFY, cd.header.idFrom, reinterpret_cast<LPARAM>(&cd));
}

// Composes the bar off screen from the owner's part drawings, then shows it at once,
// so a dragged thumb never flickers through half-drawn parts.
void PaintBar(KitState& s, HDC windowDc) {
    const RECT bar = ComputeBarRect(s);
    const int width = bar.right - bar.left;
    const int height = bar.bottom - bar.top;
    const HWND target = NotifyTarget(s);
    if (width <= 0 || height <= 0 || !target || s.style != kStyleCustomDraw) return;

    const HDC memory = s.composeSurface.Reserve(windowDc, width, height);
    if (!memory) return;
    {
        // The surface starts at 0,0, so parts are laid out without the bar's offset in the window;
        // the final copy adds it.
        const RECT local{0, 0, width, height};
        const BarLayout layout = LayoutIn(s, local);
        SendDraw(s, target, memory, CDDS_PREPAINT, local, kNoPart);
        const struct {
            const RECT& rect;
            int part;
        } parts[] = {{layout.trackAbove, SB_PAGEUP},
                     {layout.trackBelow, SB_PAGEDOWN},
                     {layout.upArrow, SB_LINEUP},
                     {layout.downArrow, SB_LINEDOWN},
                     {layout.thumb, SB_THUMBTRACK}};
        for (const auto& p : parts) {
            // With the thumb at the very top, for instance, the track above it has no height and
            // is not announced.
            if (p.rect.bottom <= p.rect.top) continue;
            if (p.part == SB_THUMBTRACK && !layout.hasThumb) continue;
            SendDraw(s, target, memory, CDDS_ITEMPREPAINT, p.rect, p.part);
        }
        ::BitBlt(windowDc, bar.left, bar.top, width, height, memory, 0, 0, SRCCOPY);
    }
}

// Draws at once through the window's device context, because WM_PAINT covers the client area only.
// A hidden window is skipped and gets its bar with a later WM_NCPAINT.
void Redraw(KitState& s) {
    if (!::IsWindowVisible(s.wnd)) return;
    WindowDc dc(s.wnd);
    if (dc.Get()) PaintBar(s, dc.Get());
}

void Request(KitState& s, WPARAM request) {
    ::SendMessageW(s.wnd, WM_VSCROLL, request, 0);
}

// Makes the system send WM_NCCALCSIZE again, where the bar's strip is cut off. Without it a new
// width or visibility would not reach the client area until some other frame change.
void RecalcFrame(HWND wnd) {
    ::SetWindowPos(wnd, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// An arrow or track press scrolls immediately and starts the repeat timer. A thumb press only
// records where it was grabbed; its requests come from FollowPointer.
void BeginPress(KitState& s, POINT windowPt) {
    const BarLayout layout = LayoutIn(s, ComputeBarRect(s));
    const int part = HitPart(layout, windowPt);
    if (part == kNoPart || !IsScrollable(s.values) || ArrowDisabled(s, part)) return;
    s.pressedPart = part;
    s.pressedInside = true;
    ::SetCapture(s.wnd);
    if (part == SB_THUMBTRACK) {
        s.trackPos = s.values.pos;
        // A thumb at 40 grabbed at 46 gives an offset of 6; with the pointer at 66 its top is then
        // wanted at 60.
        s.grabOffset = windowPt.y - layout.thumb.top;
        Redraw(s);
        return;
    }
    Redraw(s);
    Request(s, MAKEWPARAM(part, 0));
    ::SetTimer(s.wnd, kRepeatTimer, kFirstRepeatDelayMs, nullptr);
}

void FollowPointer(KitState& s, POINT windowPt) {
    const BarLayout layout = LayoutIn(s, ComputeBarRect(s));
    if (s.pressedPart == SB_THUMBTRACK) {
        const int pos = PositionForThumbTop(layout, s.values, windowPt.y - s.grabOffset);
        if (pos == s.trackPos) return;
        // Stored before the request, since the owner's answer may redraw the bar and ask for the
        // tracking position.
        s.trackPos = pos;
        // The message has room for 16 bits of the position; GetScrollInfo with SIF_TRACKPOS
        // returns the full value.
        Request(s, MAKEWPARAM(SB_THUMBTRACK, static_cast<WORD>(pos)));
        Redraw(s);
        return;
    }
    // Leaving a held arrow or track pauses its repeats without ending the press; coming back
    // resumes them.
    const bool inside = HitPart(layout, windowPt) == s.pressedPart;
    if (inside != s.pressedInside) {
        s.pressedInside = inside;
        Redraw(s);
    }
}

// Setting the same timer id again replaces the long first delay with the short interval.
void Repeat(KitState& s) {
    ::SetTimer(s.wnd, kRepeatTimer, kRepeatIntervalMs, nullptr);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    // The thumb moves under a held track press: stop once it reaches the pointer.
    FollowPointer(s, ScreenToWindow(s.wnd, cursor));
    if (s.pressedInside) Request(s, MAKEWPARAM(s.pressedPart, 0));
}

void EndPress(KitState& s) {
    if (s.pressedPart == kNoPart) return;
    const int part = s.pressedPart;
    // Cleared before the capture is released: ReleaseCapture brings WM_CAPTURECHANGED, which calls
    // EndPress again, and that inner call must find nothing pressed.
    s.pressedPart = kNoPart;
    ::KillTimer(s.wnd, kRepeatTimer);
    if (::GetCapture() == s.wnd) ::ReleaseCapture();
    // The press is over by now, so the final position comes from trackPos, which still holds the
    // last drag value.
    if (part == SB_THUMBTRACK) Request(s, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(s.trackPos)));
    Request(s, MAKEWPARAM(SB_ENDSCROLL, 0));
    Redraw(s);
}

void SetHot(KitState& s, int part) {
    // Moves within one part cost no redraw.
    if (part == s.hotPart) return;
    s.hotPart = part;
    Redraw(s);
}

POINT ClientToWindow(HWND wnd, LPARAM lParam) {
    // The signed macros keep coordinates left of or above the client area negative, as they can be
    // under capture.
    POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ::ClientToScreen(wnd, &pt);
    return ScreenToWindow(wnd, pt);
}

// Cases that return 0 are consumed by the bar; those that break go on to the previous procedure.
LRESULT CALLBACK KitProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    KitState* state = StateOf(wnd);
    if (!state) return ::DefWindowProcW(wnd, msg, wParam, lParam);
    KitState& s = *state;
    switch (msg) {
        case WM_NCCALCSIZE: {
            // The previous procedure works out the client area first and the bar takes its strip
            // from the result: a right edge of 400 becomes 383 for a 17 wide bar. The lower limit
            // keeps a very narrow window from getting a negative width.
            const LRESULT result = ::CallWindowProcW(s.previousProc, wnd, msg, wParam, lParam);
            if (s.visible) {
                RECT& rc =
                    wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : *reinterpret_cast<RECT*>(lParam);
                rc.right = std::max(rc.left, rc.right - s.barWidth);
            }
            return result;
        }
        case WM_NCPAINT: {
            ::CallWindowProcW(s.previousProc, wnd, msg, wParam, lParam);
            Redraw(s);
            return 0;
        }
        case WM_NCHITTEST: {
            const POINT pt = ScreenToWindow(wnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            const RECT bar = ComputeBarRect(s);
            // This answer makes the system deliver the mouse as non-client messages carrying
            // HTVSCROLL, on which the press and hot-tracking cases depend.
            if (::PtInRect(&bar, pt)) return HTVSCROLL;
            break;
        }
        case WM_NCLBUTTONDOWN:
        // A fast second click arrives as a double-click and must count as another press. Returning
        // 0 keeps the default procedure from starting its own scroll tracking.
        case WM_NCLBUTTONDBLCLK:
            if (wParam != HTVSCROLL) break;
            BeginPress(s, ScreenToWindow(wnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
            return 0;
        case WM_NCMOUSEMOVE: {
            if (wParam != HTVSCROLL) {
                SetHot(s, kNoPart);
                break;
            }
            // Leave tracking ends with each WM_NCMOUSELEAVE and is requested again here; a failed
            // request is retried on the next move.
            if (!s.leaveTracked) {
                TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE | TME_NONCLIENT, wnd, 0};
                s.leaveTracked = ::TrackMouseEvent(&tme) != FALSE;
            }
            const POINT pt = ScreenToWindow(wnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            SetHot(s, HitPart(LayoutIn(s, ComputeBarRect(s)), pt));
            return 0;
        }
        case WM_NCMOUSELEAVE:
            s.leaveTracked = false;
            SetHot(s, kNoPart);
            return 0;
        case WM_MOUSEMOVE:
            // The capture taken by BeginPress turns bar movement into client mouse messages.
            // Without a press they belong to the window.
            if (s.pressedPart == kNoPart) break;
            FollowPointer(s, ClientToWindow(wnd, lParam));
            return 0;
        case WM_LBUTTONUP:
            if (s.pressedPart == kNoPart) break;
            EndPress(s);
            return 0;
        case WM_CAPTURECHANGED:
            // Capture lost to another window ends the press, so the timer does not go on
            // scrolling.
            if (reinterpret_cast<HWND>(lParam) != wnd) EndPress(s);
            break;
        case WM_TIMER:
            if (wParam != kRepeatTimer) break;
            if (s.pressedPart == kNoPart || s.pressedPart == SB_THUMBTRACK)
                ::KillTimer(wnd, kRepeatTimer);
            else
                Repeat(s);
            return 0;
        case WM_NCDESTROY: {
            ::KillTimer(wnd, kRepeatTimer);
            Kits().Remove(state);
            // The return expression reads s.previousProc before this owner frees the state at the
            // end of the scope.
            const std::unique_ptr<KitState> owned(state);
            // Someone who subclassed after the kit keeps their procedure.
            if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(wnd, GWLP_WNDPROC)) == &KitProc)
                ::SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s.previousProc));
            return ::CallWindowProcW(s.previousProc, wnd, msg, wParam, lParam);
        }
        default:
            break;
    }
    return ::CallWindowProcW(s.previousProc, wnd, msg, wParam, lParam);
}

}  // namespace

// Returns false for an invalid window, one already attached, or when memory or the procedure swap
// fails.
bool Attach(HWND wnd, int flags) {
    if (!::IsWindow(wnd) || StateOf(wnd)) return false;
    auto* state = new (std::nothrow) KitState;
    if (!state) return false;
    state->wnd = wnd;
    state->flags = flags;
    // Registered before the swap, as KitProc looks its state up from the first message on.
    Kits().Add(state);
    state->previousProc =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&KitProc)));
    if (!state->previousProc) {
        Kits().Remove(state);
        delete state;
        return false;
    }
    // The system must not draw or track a bar of its own in the band the kit owns.
    const LONG_PTR style = ::GetWindowLongPtrW(wnd, GWL_STYLE);
    // The style bit decides whether the bar starts visible, so it has to be read before it is
    // cleared.
    state->visible = (style & WS_VSCROLL) != 0;
    ::SetWindowLongPtrW(wnd, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_VSCROLL));
    RecalcFrame(wnd);
    return true;
}

bool IsAttached(HWND wnd) {
    return StateOf(wnd) != nullptr;
}

bool SetBarStyle(HWND wnd, int bar, int style) {
    KitState* s = VerticalState(wnd, bar);
    if (!s || style != kStyleCustomDraw) return false;
    s->style = style;
    return true;
}

bool SetArrowLength(HWND wnd, int bar, int length) {
    KitState* s = VerticalState(wnd, bar);
    if (!s || length < 0) return false;
    s->arrowLength = length;
    Redraw(*s);
    return true;
}

bool SetBarWidth(HWND wnd, int bar, int width) {
    KitState* s = VerticalState(wnd, bar);
    if (!s || width < 0) return false;
    // The width changes the client area, so the frame is recalculated; arrow length and thumb size
    // only need a redraw.
    s->barWidth = width;
    RecalcFrame(wnd);
    return true;
}

bool SetMinThumbSize(HWND wnd, int bar, int size) {
    KitState* s = VerticalState(wnd, bar);
    if (!s || size < 0) return false;
    s->minThumb = size;
    Redraw(*s);
    return true;
}

bool ShowBar(HWND wnd, int bar, bool show) {
    KitState* s = VerticalState(wnd, bar);
    if (!s) return false;
    if (s->visible != show) {
        s->visible = show;
        RecalcFrame(wnd);
    }
    return true;
}

bool EnableArrows(HWND wnd, int bar, UINT arrows) {
    KitState* s = VerticalState(wnd, bar);
    if (!s) return false;
    // Replaces both bits at once: passing 0 enables both arrows again.
    s->disabledArrows = arrows & ESB_DISABLE_BOTH;
    Redraw(*s);
    return true;
}

// Range, page and position are applied in this order because each is limited by the ones before
// it. Returns the position now stored, whereas SetScrollPos returns the previous one.
int SetScrollInfo(HWND wnd, int bar, const SCROLLINFO& info, bool redraw) {
    KitState* s = VerticalState(wnd, bar);
    if (!s) return 0;
    ScrollValues& v = s->values;
    if (info.fMask & SIF_RANGE) {
        v.min = info.nMin;
        v.max = std::max(info.nMin, info.nMax);
    }
    // A page holds at most the whole range: for 0 to 999 a page of 1200 becomes 1000.
    if (info.fMask & SIF_PAGE) v.page = static_cast<int>(std::min<UINT>(info.nPage, v.max - v.min + 1));
    if (info.fMask & SIF_POS) v.pos = info.nPos;
    // Done even when no position was given, since a shorter range or larger page can leave the old
    // one out of bounds.
    v.pos = ClampPosition(v, v.pos);
    if (redraw) Redraw(*s);
    return v.pos;
}

bool GetScrollInfo(HWND wnd, int bar, SCROLLINFO* info) {
    KitState* s = VerticalState(wnd, bar);
    if (!s || !info) return false;
    // Fills only the fields named in the mask and leaves the others as the caller set them.
    if (info->fMask & SIF_RANGE) {
        info->nMin = s->values.min;
        info->nMax = s->values.max;
    }
    if (info->fMask & SIF_PAGE) info->nPage = static_cast<UINT>(s->values.page);
    if (info->fMask & SIF_POS) info->nPos = s->values.pos;
    if (info->fMask & SIF_TRACKPOS) info->nTrackPos = ThumbPosition(*s);
    return true;
}

int SetScrollPos(HWND wnd, int bar, int pos, bool redraw) {
    KitState* s = VerticalState(wnd, bar);
    if (!s) return 0;
    const int previous = s->values.pos;
    // While the thumb is held this changes the stored position but not the one drawn.
    s->values.pos = ClampPosition(s->values, pos);
    if (redraw) Redraw(*s);
    return previous;
}

int GetScrollPos(HWND wnd, int bar) {
    KitState* s = VerticalState(wnd, bar);
    return s ? s->values.pos : 0;
}

// In window coordinates; empty for a hidden bar or an unattached window.
RECT BarRect(HWND wnd) {
    KitState* s = StateOf(wnd);
    return s ? ComputeBarRect(*s) : RECT{};
}

}  // namespace scrollkit
