// Keyboard: focus, Tab order, Return/Escape, Alt cues and shortcuts.
#include <cwchar>

#include "uiframework/framework_state.h"
#include "uiframework/paint_manager.h"

namespace {

// Moves the keyboard focus and acts on dialog keys before they are dispatched to a window.
// PreTranslateAll finds the manager that a queued message belongs to, and TranslateKey decides
// whether the key is used up. Tab order and Alt shortcuts are both worked out by walking the
// visible, enabled controls with a callback that keeps its progress in a small struct and returns
// a control to stop. MoveFocus ends in SetFocusedControl, which calls out to controls and
// listeners and therefore checks focus_ again after each event.
struct FocusWalk {
    CUIControl* current;
    CUIControl* last;
    bool passed;
    bool forward;
};

// With tab stops A, B, C and B current, a forward walk marks B as passed and returns C; a backward
// walk returns A on reaching B. Backward from A there is nothing to return yet, so the walk runs
// on and leaves C in last, which MoveFocus uses to wrap. With no current control the first tab
// stop is returned.
CUIControl* NextTabStop(CUIControl* control, void* data) {
    auto& walk = *static_cast<FocusWalk*>(data);
    if (control == walk.current) {
        if (walk.forward) {
            walk.passed = true;
            return nullptr;
        }
        return walk.last;  // the tab stop before the current one, if any
    }
    if (control->GetInputFlags() & FlagTabStop) {
        walk.last = control;
        if (walk.passed || !walk.current) return control;
    }
    return nullptr;
}

wchar_t UpperCase(wchar_t ch) {
    // CharUpperW takes a single character in place of a pointer when the high part is zero, and
    // returns it the same way.
    return static_cast<wchar_t>(reinterpret_cast<UINT_PTR>(::CharUpperW(reinterpret_cast<LPWSTR>(ch))));
}

struct ShortcutWalk {
    wchar_t ch;
    bool found;
};

// A label's shortcut selects the next non-label control of the walk.
CUIControl* ShortcutTarget(CUIControl* control, void* data) {
    auto& walk = *static_cast<ShortcutWalk*>(data);
    const wchar_t shortcut = control->GetShortcut();
    // Stays set over the following labels until a control that can take the focus turns up. A
    // button with a shortcut of its own is returned at once.
    if (shortcut && UpperCase(shortcut) == walk.ch) walk.found = true;
    const wchar_t* type = control->GetTypeName();
    // Tested after the match, so this type drops its own shortcut as well as one carried over from
    // an earlier label.
    if (std::wcsstr(type, L"ListMenuLabelElementUI")) walk.found = false;
    if (std::wcsstr(type, L"Label")) return nullptr;
    return walk.found ? control : nullptr;
}

constexpr UINT kWalkFlags = VisitVisible | VisitEnabled | VisitMeFirst;

}  // namespace

// Null is ignored, so this cannot be used to clear the focus.
void CUIPaintManager::SetFocusedControl(CUIControl* control) {
    if (!control || control == focus_) return;
    if (focus_) {
        CUIControl* old = focus_;
        SendEvent(old, EventKillFocus, control);
        // If the handler has already moved the focus or removed the control, the notification
        // would be out of date and is skipped.
        if (focus_ == old) SendNotify(old, NotifyKillFocus);
        focus_ = nullptr;
    }
    // Checked only after the old control's handlers have run, since they may hide or disable the
    // new one. In that case nothing has the focus.
    if (control->GetManager() != this || !control->IsVisible() || !control->IsEnabled()) return;
    focusNextPending_ = FALSE;
    focus_ = control;
    SendEvent(control, EventSetFocus, control);
    if (focus_ == control) SendNotify(control, NotifySetFocus);
}

void CUIPaintManager::MoveFocus(BOOL forward) {
    if (needsLayout_ && forward) {
        // The move waits for the layout pass of the next paint.
        focusNextPending_ = TRUE;
        if (hostWindow_) ::InvalidateRect(hostWindow_, nullptr, FALSE);
        return;
    }
    if (root_) {
        FocusWalk walk{focus_, nullptr, false, forward != FALSE};
        CUIControl* found = root_->VisitControls(&NextTabStop, &walk, kWalkFlags);
        if (!found) {
            // Forward from the last stop starts again at the first; backward from the first takes
            // the last one seen. Without any other stop found is null and the focus stays.
            if (forward) {
                FocusWalk wrap{nullptr, nullptr, false, true};
                found = root_->VisitControls(&NextTabStop, &wrap, kWalkFlags);
            } else {
                found = walk.last;
            }
        }
        SetFocusedControl(found);
    }
    focusNextPending_ = FALSE;
}

BOOL CUIPaintManager::ActivateShortcut(wchar_t ch) {
    if (!root_) return FALSE;
    ShortcutWalk walk{UpperCase(ch), false};
    CUIControl* target = root_->VisitControls(&ShortcutTarget, &walk, kWalkFlags);
    if (!target) return FALSE;
    target->TakeFocus();
    target->Invoke();
    return TRUE;
}

BOOL CUIPaintManager::TranslateKey(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_KEYDOWN:
            if (wParam == VK_RETURN) {
                CUIControl* ok = FindControlByName(L"ok");
                // Return belongs to the focused control if that is the ok control itself or asks
                // for Return.
                if (ok && ok != focus_ && (!focus_ || !(focus_->GetInputFlags() & FlagWantsReturn))) {
                    ok->Invoke();
                    return TRUE;
                }
            } else if (wParam == VK_ESCAPE) {
                if (CUIControl* cancel = FindControlByName(L"cancel")) {
                    cancel->Invoke();
                    return TRUE;
                }
            }
            return FALSE;
        case WM_KEYUP:
            // Tab acts on release, and its key-down passes through unused. Shift reverses the
            // direction.
            if (wParam != VK_TAB) return FALSE;
            MoveFocus(::GetKeyState(VK_SHIFT) < 0 ? FALSE : TRUE);
            showCues_ = TRUE;
            return TRUE;
        case WM_SYSKEYDOWN:
            if (wParam == VK_MENU && !showCues_) {
                showCues_ = TRUE;
                ::InvalidateRect(hostWindow_, nullptr, FALSE);
            }
            SendEvent(focus_, EventSysKey, nullptr, wParam, lParam, static_cast<WORD>(wParam));
            // Not consumed, so the system still sees the Alt key.
            return FALSE;
        case WM_SYSCHAR:
            return ActivateShortcut(static_cast<wchar_t>(wParam));
        default:
            return FALSE;
    }
}

BOOL CUIPaintManager::PreTranslateAll(MSG* msg) {
    if (!msg || !msg->hwnd) return FALSE;
    // GetParent would return the owner of a popup window, so only real child windows are matched
    // through their parent. Just one level is tried: a child of a child of the host is not found.
    const bool isChild = (::GetWindowLongW(msg->hwnd, GWL_STYLE) & WS_CHILD) != 0;
    HWND parent = isChild ? ::GetParent(msg->hwnd) : nullptr;
    CStdPtrArray& managers = FrameworkState::Get().Managers();
    for (int i = 0; i < managers.GetSize(); ++i) {
        auto* manager = static_cast<CUIPaintManager*>(managers[i]);
        HWND host = manager->hostWindow_;
        if (!host || (host != msg->hwnd && host != parent)) continue;
        if (manager->TranslateKey(msg->message, msg->wParam, msg->lParam)) return TRUE;
    }
    return FALSE;
}
