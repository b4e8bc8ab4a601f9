// The paint manager's tree, listeners, name map and message dispatch.
#include "uiframework/paint_manager.h"

#include <windowsx.h>

#include "uiframework/framework_resources.h"
#include "uiframework/framework_state.h"

namespace {

// Window messages enter through HandleMessage, which answers them itself or passes them to a
// handler, and input reaches the controls as events built by SendEventWithKeyState. Controls
// report back through SendNotify. Name searches use an open-addressing hash table that is built by
// the first search and emptied when SetRoot or AttachSubtree changes the tree. Hover, pressed,
// key-down target and focus are plain pointers shared between the handlers, so a control has to
// pass through ReleaseControl before it dies. AttachWindow must come first, since HandleMessage
// ignores messages while there is no live host window.
CUIControl* CountControl(CUIControl*, void* data) {
    ++*static_cast<int*>(data);
    return nullptr;
}

CUIControl* ThisControl(CUIControl* control, void*) {
    return control;
}

// Takes the characters from last to first, and the unsigned arithmetic simply wraps on long names.
// For "ok" the hash is 107 ('k'), then 107 * 33 + 111 = 3642. Case counts, so "OK" hashes
// differently.
UINT32 NameHash(const wchar_t* text) {
    UINT32 hash = 0;
    for (int i = static_cast<int>(::lstrlenW(text)) - 1; i >= 0; --i) hash = hash * 33 + text[i];
    return hash;
}

// Linear probing: the control takes the first free slot from its hash onwards, wrapping at the
// end. Of two controls with one name, the one visited first gets the earlier slot and is the one a
// search finds. The null return keeps the walk going.
CUIControl* InsertIntoNameMap(CUIControl* control, void* data) {
    auto& map = *static_cast<CStdPtrArray*>(data);
    const CStdString name = control->GetName();
    if (name.IsEmpty()) return nullptr;
    const int size = map.GetSize();
    // With 11 slots, "ok" starts at 3642 % 11 = 1. FindControlByName must compute the same start,
    // or it would miss entries.
    const int start = static_cast<int>(NameHash(name) % static_cast<UINT32>(size));
    for (int probe = 0; probe < size; ++probe) {
        const int slot = (start + probe) % size;
        if (!map[slot]) {
            map.SetAt(slot, control);
            break;
        }
    }
    return nullptr;  // a full table leaves the control out
}

}  // namespace

WORD CurrentKeyState() {
    WORD state = 0;
    // GetKeyState sets the high bit while a key is down, which makes the SHORT negative.
    if (::GetKeyState(VK_RBUTTON) < 0) state |= KeyStateRButton;
    if (::GetKeyState(VK_LBUTTON) < 0) state |= KeyStateLButton;
    if (::GetKeyState(VK_SHIFT) < 0) state |= KeyStateShift;
    if (::GetKeyState(VK_CONTROL) < 0) state |= KeyStateControl;
    if (::GetKeyState(VK_MENU) < 0) state |= KeyStateAlt;
    return state;
}

CUIPaintManager::CUIPaintManager() {
    FrameworkState& state = FrameworkState::Get();
    // The tables are shared by all managers, so only the first one fills them.
    if (!state.TablesFilled()) state.FillTables();
    wheelMessage_ = ::RegisterWindowMessageW(L"MSWHEEL_ROLLMSG");
}

// The alive flag falls first, so that a SendNotify still on the stack stops before it touches the
// listeners. The control trees go next, while the timer list, pictures and device context still
// exist for them.
CUIPaintManager::~CUIPaintManager() {
    *alive_ = false;
    DeleteReplacedRoots();
    CUIControl* root = root_;
    // Cleared before the delete, so that a lookup made while the controls are being destroyed
    // finds no tree instead of a half-deleted one.
    root_ = nullptr;
    delete root;
    for (int i = 0; i < timers_.GetSize(); ++i) {
        auto* record = static_cast<TimerRecord*>(timers_[i]);
        // The host window may already be gone, and its timers with it; the record still has to be
        // freed.
        if (record->host && ::IsWindow(record->host)) ::KillTimer(record->host, record->nativeId);
        delete record;
    }
    timers_.Empty();
    if (tooltipWindow_ && ::IsWindow(tooltipWindow_)) ::DestroyWindow(tooltipWindow_);
    offscreen_.Reset();
    if (hostDC_) ::ReleaseDC(hostWindow_, hostDC_);
    CStdPtrArray& managers = FrameworkState::Get().Managers();
    const int index = managers.Find(this);
    // Leaving the shared list keeps PreTranslateAll from calling a deleted manager. The index is
    // negative when no window was ever attached.
    if (index >= 0) managers.Remove(index);
    for (auto& picture : pictures_) picture.reset();
}

void CUIPaintManager::AttachWindow(HWND hwnd) {
    // Has to run before hostWindow_ changes, because the device context is given back to the
    // window it came from.
    if (hostDC_) ::ReleaseDC(hostWindow_, hostDC_);
    hostWindow_ = hwnd;
    hostDC_ = hwnd ? ::GetDC(hwnd) : nullptr;
    CStdPtrArray& managers = FrameworkState::Get().Managers();
    if (managers.Find(this) < 0) managers.Add(this);
}

bool CUIPaintManager::HostExists() const {
    return hostWindow_ && ::IsWindow(hostWindow_);
}

// The old tree is parked in deleteLater_ and not deleted at once, since the call may come from an
// event handler of one of its own controls.
BOOL CUIPaintManager::SetRoot(CUIControl* root) {
    if (!root || root == root_) return FALSE;
    hover_ = pressed_ = keyDownTarget_ = nullptr;
    EmptyNameMap();
    if (root_) {
        deleteLater_.Add(root_);
        ::PostMessageW(hostWindow_, WM_UI_DELETE_LATER, 0, 0);
    }
    root_ = root;
    // The next paint lays out the new tree, and focusNextPending_ leaves a focus move waiting for
    // that layout.
    needsLayout_ = firstLayoutPending_ = focusNextPending_ = TRUE;
    return AttachSubtree(root_, nullptr);
}

// Runs for the posted message and from the destructor. Emptying the list means that a second
// posted message finds nothing left to delete twice.
void CUIPaintManager::DeleteReplacedRoots() {
    for (int i = 0; i < deleteLater_.GetSize(); ++i) delete static_cast<CUIControl*>(deleteLater_[i]);
    deleteLater_.Empty();
}

BOOL CUIPaintManager::AddNotifier(INotifyUI* listener) {
    if (!listener || listeners_.Find(listener) >= 0) return FALSE;
    return listeners_.Add(listener);
}

void CUIPaintManager::SendNotify(CUIControl* control, UINT type, WPARAM wParam, LPARAM lParam) {
    UINotification notification;
    notification.type = type;
    notification.sender = control;
    notification.timestamp = ::GetTickCount();
    notification.ptMouse = mousePos_;
    notification.wParam = wParam;
    notification.lParam = lParam;
    // This copy keeps the flag readable after the manager is gone. The loop tests it before each
    // use of listeners_, because the sender's OnNotify or any listener may have destroyed the
    // manager.
    const std::shared_ptr<bool> alive = alive_;
    if (control) control->OnNotify(notification);
    for (int i = 0; *alive && i < listeners_.GetSize(); ++i) {
        static_cast<INotifyUI*>(listeners_[i])->Notify(notification);
    }
}

void CUIPaintManager::EmptyNameMap() {
    nameMap_.Empty();
}

// Walks the tree twice, once to count and once to insert. The table gets a tenth more slots than
// there are controls: 25 controls give 27 slots, while 9 give just 9. Needs a root, which
// FindControlByName checks.
void CUIPaintManager::BuildNameMap() {
    int count = 0;
    root_->VisitControls(&CountControl, &count, 0);
    const int size = count + count / 10;
    if (size <= 0 || !nameMap_.Resize(size)) return;
    root_->VisitControls(&InsertIntoNameMap, &nameMap_, 0);
}

CUIControl* CUIPaintManager::FindControlByName(const wchar_t* name) {
    if (!root_ || !name) return nullptr;
    if (nameMap_.IsEmpty()) BuildNameMap();
    const int size = nameMap_.GetSize();
    // Without a table there is nothing to search, and the modulo below would divide by zero.
    if (size == 0) return nullptr;
    const int start = static_cast<int>(NameHash(name) % static_cast<UINT32>(size));
    for (int probe = 0; probe < size; ++probe) {
        auto* control = static_cast<CUIControl*>(nameMap_[(start + probe) % size]);
        // An empty slot ends the search: insertion would have used it, so the name cannot lie
        // further on.
        if (!control) return nullptr;
        if (control->GetName() == name) return control;
    }
    return nullptr;
}

// Ids share the name table: the id is searched for as text, so it matches a control that has that
// text as its name.
CUIControl* CUIPaintManager::FindControlById(int id) {
    return FindControlByName(DecimalText(id));
}

// ThisControl accepts the first control it is offered, so the flags do all the choosing. It
// ignores the point, which travels as the walk's data for the hit test.
CUIControl* CUIPaintManager::FindControlAt(POINT pt) const {
    if (!root_) return nullptr;
    return root_->VisitControls(&ThisControl, &pt, VisitVisible | VisitEnabled | VisitHitTest);
}

// A hidden window is painted whole when it shows, so marking parts of it is
// wasted work: each mark is a trip to the window server, and building a face of
// a hundred controls made some thousands of them.
void CUIPaintManager::Invalidate(const RECT& rect) {
    if (hostWindow_ && ::IsWindowVisible(hostWindow_)) ::InvalidateRect(hostWindow_, &rect, FALSE);
}

void CUIPaintManager::InvalidateAll() {
    // Set even for a hidden window, so that its first paint after showing lays the tree out.
    needsLayout_ = TRUE;
    if (hostWindow_ && ::IsWindowVisible(hostWindow_)) ::InvalidateRect(hostWindow_, nullptr, FALSE);
}

// Handlers that call out to controls or listeners compare these pointers afterwards; finding one
// cleared tells them that the control is gone.
void CUIPaintManager::ReleaseControl(CUIControl* control) {
    if (hover_ == control) hover_ = nullptr;
    if (pressed_ == control) pressed_ = nullptr;
    if (keyDownTarget_ == control) keyDownTarget_ = nullptr;
    // A control that goes away must not stay focused or keep timers that would
    // later deliver events to it.
    if (focus_ == control) focus_ = nullptr;
    KillTimersOf(control);
}

BOOL CUIPaintManager::AttachSubtree(CUIControl* control, CUIControl* parent) {
    if (!control) return FALSE;
    control->AttachManager(this, parent ? parent : control->GetParent());
    // The table knows nothing of the new names; the next search rebuilds it.
    EmptyNameMap();
    return TRUE;
}

void CUIPaintManager::ResetNameMap() {
    EmptyNameMap();
    focus_ = nullptr;
}

// States with the same id share one bitmap. Ids 10, 10, 12, 10 decode twice: slots 1 and 3 take
// the picture of slot 0, and slot 2 gets its own. Only slots already refilled in this call are
// compared, so an old picture is never carried over.
void CUIPaintManager::LoadPictures(UINT normalId, UINT hotId, UINT pushedId, UINT disabledId, HMODULE module) {
    const UINT ids[4] = {normalId, hotId, pushedId, disabledId};
    for (int i = 0; i < 4; ++i) {
        pictures_[i].reset();
        for (int earlier = 0; earlier < i && !pictures_[i]; ++earlier) {
            if (ids[earlier] == ids[i]) pictures_[i] = pictures_[earlier];
        }
        if (pictures_[i]) continue;
        std::unique_ptr<Gdiplus::Bitmap> decoded;
        LoadPngPicture(decoded, ids[i], module);
        pictures_[i] = std::move(decoded);
    }
}

// The manager keeps ownership, and a later LoadPictures may free the bitmap. An index outside 0 to
// 3 gives null.
Gdiplus::Bitmap* CUIPaintManager::GetPicture(int index) const {
    return index >= 0 && index < 4 ? pictures_[index].get() : nullptr;
}

HFONT CUIPaintManager::GetFont(int index) const {
    return FrameworkState::Get().GetFont(index);
}

HPEN CUIPaintManager::GetPen(int index) const {
    return FrameworkState::Get().GetPen(index);
}

COLORREF CUIPaintManager::GetColor(int index) const {
    return FrameworkState::Get().GetColor(index);
}

BOOL CUIPaintManager::GetColorPair(int index, COLORREF* first, COLORREF* second) const {
    return FrameworkState::Get().GetColorPair(index, first, second);
}

TEXTMETRICW CUIPaintManager::GetTextMetrics(int index) const {
    return FrameworkState::Get().GetTextMetrics(index, hostDC_);
}

void CUIPaintManager::SendEvent(CUIControl* target, UINT type, CUIControl* sender, WPARAM wParam, LPARAM lParam,
                                WORD key) {
    // Samples the keys now. The mouse handlers pass on the flags that came with their message
    // instead.
    SendEventWithKeyState(target, type, sender, wParam, lParam, key, CurrentKeyState());
}

void CUIPaintManager::SendEventWithKeyState(CUIControl* target, UINT type, CUIControl* sender, WPARAM wParam,
                                            LPARAM lParam, WORD key, WORD keyState) {
    // Lets callers pass focus_, hover_ or pressed_ without checking them first.
    if (!target) return;
    UIEvent event;
    event.type = type;
    event.sender = sender;
    event.timestamp = ::GetTickCount();
    // The last position a mouse handler stored, which need not be where the cursor is now.
    event.ptMouse = mousePos_;
    event.key = key;
    event.keyState = keyState;
    event.wParam = wParam;
    event.lParam = lParam;
    target->HandleEvent(event);
}

// TRUE means that result is the final answer. Many cases return FALSE after doing their work, so
// that the host's own handling still follows.
BOOL CUIPaintManager::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (!HostExists()) return FALSE;
    result = 0;
    switch (msg) {
        case WM_SIZE:
            SendEvent(focus_, EventWindowSize, nullptr);
            needsLayout_ = TRUE;
            return TRUE;
        case WM_PAINT:
            OnPaint();
            return TRUE;
        case WM_CLOSE:
            OnClose();
            return FALSE;
        case WM_ERASEBKGND:
            result = 1;  // the off-screen copy covers every pixel
            return TRUE;
        case WM_SETCURSOR:
            if (!OnSetCursor(wParam)) return FALSE;
            result = TRUE;
            return TRUE;
        case WM_GETMINMAXINFO:
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = POINT{minTrackSize_.cx, minTrackSize_.cy};
            return FALSE;
        case WM_DRAWITEM:
            // wParam is zero when a menu sent the message, and then there is no control window.
            // Otherwise the message goes back to the window it came from under another number, and
            // that window's answer becomes the result.
            if (wParam == 0) return FALSE;
            result = ::SendMessageW(reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem, 0x202B, wParam, lParam);
            return TRUE;
        case WM_MEASUREITEM:
            if (wParam == 0) return FALSE;
            // This struct carries only a control id, no window handle, so the window has to be
            // looked up.
            result = ::SendMessageW(
                ::GetDlgItem(hostWindow_, static_cast<int>(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->CtlID)),
                0x202C, wParam, lParam);
            return TRUE;
        case WM_NOTIFY:
            if (lParam) result = ::SendMessageW(reinterpret_cast<NMHDR*>(lParam)->hwndFrom, 0x204E, wParam, lParam);
            return TRUE;
        case WM_COMMAND:
            // Menu and accelerator commands (no control window) stay with the host.
            if (!lParam || !::IsWindow(reinterpret_cast<HWND>(lParam))) return FALSE;
            result = ::SendMessageW(reinterpret_cast<HWND>(lParam), 0x2111, wParam, lParam);
            return TRUE;
        // Read-only and disabled edit windows send the static variant. Both are forwarded as
        // WM_CTLCOLOREDIT, so the child needs to handle only one message.
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
            ::SetTextColor(reinterpret_cast<HDC>(wParam), GetColor(34));
            result = ::SendMessageW(reinterpret_cast<HWND>(lParam), WM_CTLCOLOREDIT, wParam, lParam);
            return TRUE;
        case WM_KEYDOWN:
            SendEvent(focus_, EventKeyDown, nullptr, wParam, lParam, static_cast<WORD>(wParam));
            // Stored after the event, so a handler that moves the focus also moves the coming
            // key-up. Later focus changes do not redirect it.
            keyDownTarget_ = focus_;
            return FALSE;
        case WM_KEYUP:
            SendEvent(keyDownTarget_, EventKeyUp, nullptr, wParam, lParam, static_cast<WORD>(wParam));
            keyDownTarget_ = nullptr;
            return FALSE;
        case WM_CHAR:
            SendEvent(focus_, EventChar, nullptr, wParam, lParam, static_cast<WORD>(wParam));
            return FALSE;
        case WM_TIMER:
            OnTimer(wParam);
            return FALSE;
        case WM_VSCROLL:
            if (lParam) {
                // The scroll bar window carries its control as a window property. If it is
                // missing, the pointer is null and SendEvent does nothing.
                auto* control = static_cast<CUIControl*>(::GetPropW(reinterpret_cast<HWND>(lParam), L"WndX"));
                SendEvent(control, EventScroll, nullptr, wParam, lParam);
            }
            return FALSE;
        case WM_MOUSEMOVE:
            OnMouseMove(wParam, lParam);
            return FALSE;
        case WM_LBUTTONDOWN:
            OnLeftButtonDown(wParam, lParam);
            return FALSE;
        case WM_LBUTTONUP:
            OnLeftButtonUp(wParam, lParam);
            return FALSE;
        case WM_LBUTTONDBLCLK:
            OnDoubleClick(wParam, lParam);
            return FALSE;
        case WM_RBUTTONDOWN:
            return OnRightButtonDown(wParam, lParam);
        case WM_MOUSEHOVER:
            return OnMouseHover(lParam);
        case WM_MOUSELEAVE:
            OnMouseLeave();
            return FALSE;
        case WM_PRINTCLIENT:
            OnPrintClient(reinterpret_cast<HDC>(wParam), lParam);
            return FALSE;
        case WM_UI_DELETE_LATER:
            DeleteReplacedRoots();
            return FALSE;
        case WM_MOUSEWHEEL:
            OnWheel(GET_WHEEL_DELTA_WPARAM(wParam), lParam);
            return FALSE;
        default:
            // Registration yields zero on failure, and WM_NULL is zero too, hence the first test.
            // This message carries the delta in the whole of wParam, not in its high word.
            if (wheelMessage_ && msg == wheelMessage_) OnWheel(static_cast<int>(wParam), lParam);
            return FALSE;
    }
}
