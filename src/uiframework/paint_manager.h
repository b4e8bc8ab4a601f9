// One paint manager serves each framework window: it owns the window's control
// tree, turns the window's messages into events for the right control (mouse
// capture, hover, focus and Tab order, keys, shortcuts, timers, tooltips),
// paints the tree through an off-screen bitmap and hands the controls'
// notifications to the window's listeners.
//
// The host window calls HandleMessage for every message before its own
// handling and returns `result` when it answers TRUE; its message-loop filter
// calls PreTranslateAll.
#pragma once
#include <windows.h>
// commctrl.h needs windows.h first.
#include <commctrl.h>

#include <array>
#include <memory>

#include "platform/offscreen_surface.h"
#include "platform/scoped_win.h"
#include "uiframework/gdiplus_include.h"
#include "uiframework/gdiplus_session.h"
#include "uiframework/std_arrays.h"
#include "uiframework/std_string.h"
#include "uiframework/ui_control.h"
#include "uiframework/ui_events.h"

// Posted to the host to delete replaced roots once the messages that may still
// use them have been handled.
constexpr UINT WM_UI_DELETE_LATER = 0x8001;

class CUIPaintManager {
public:
    CUIPaintManager();
    ~CUIPaintManager();
    CUIPaintManager(const CUIPaintManager&) = delete;
    CUIPaintManager& operator=(const CUIPaintManager&) = delete;

    // Serves hwnd from now on: keeps its device context and joins the list of
    // all managers.
    void AttachWindow(HWND hwnd);
    // The new root takes over; the old one is deleted when the host has handled
    // the messages queued so far.
    BOOL SetRoot(CUIControl* root);
    CUIControl* GetRoot() const { return root_; }
    // Listeners are called in registration order; FALSE when already registered.
    BOOL AddNotifier(INotifyUI* listener);
    // The sender's OnNotify, then every listener.
    void SendNotify(CUIControl* control, UINT type, WPARAM wParam = 0, LPARAM lParam = 0);

    CUIControl* FindControlByName(const wchar_t* name);
    CUIControl* FindControlById(int id);
    // The visible, enabled control under pt (client coordinates), or null.
    CUIControl* FindControlAt(POINT pt) const;

    CUIControl* GetFocus() const { return focus_; }
    void SetFocusedControl(CUIControl* control);
    void MoveFocus(BOOL forward);

    BOOL StartTimer(CUIControl* control, UINT timerId, UINT elapse);
    BOOL StopTimer(CUIControl* control, UINT timerId);

    // Repaint rect, without a layout pass.
    void Invalidate(const RECT& rect);
    // A layout pass and a repaint of the whole window.
    void InvalidateAll();
    // Forgets a control that is going away (hover, pressed, key-down target,
    // focus and its timers).
    void ReleaseControl(CUIControl* control);
    // Attaches control and its subtree to this manager (parent null: the
    // control's current parent) and empties the name map.
    BOOL AttachSubtree(CUIControl* control, CUIControl* parent);
    // Empties the name map and forgets the focused control without events.
    void ResetNameMap();

    // The four faces of the default button look (normal, hot, pushed, disabled);
    // the first is also the root layout's background picture.
    void LoadPictures(UINT normalId, UINT hotId, UINT pushedId, UINT disabledId, HMODULE module);
    Gdiplus::Bitmap* GetPicture(int index) const;

    HFONT GetFont(int index) const;
    HPEN GetPen(int index) const;
    COLORREF GetColor(int index) const;
    BOOL GetColorPair(int index, COLORREF* first, COLORREF* second) const;
    TEXTMETRICW GetTextMetrics(int index) const;
    POINT GetMousePos() const { return mousePos_; }
    BOOL GetCueState() const { return showCues_; }
    HWND GetHostWindow() const { return hostWindow_; }
    HDC GetHostDC() const { return hostDC_; }
    HWND GetTooltipWindow() const { return tooltipWindow_; }

    BOOL HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Keyboard pre-translation (Return, Escape, Tab, Alt, Alt shortcuts); TRUE
    // when the message is consumed.
    BOOL TranslateKey(UINT msg, WPARAM wParam, LPARAM lParam);
    // Offers a queued message to the manager of its window (or of its parent,
    // for a child window); TRUE when one consumed it.
    static BOOL PreTranslateAll(MSG* msg);

private:
    struct TimerRecord {
        CUIControl* control;
        UINT timerId;
        HWND host;
        UINT nativeId;
    };

    bool HostExists() const;
    void SendEvent(CUIControl* target, UINT type, CUIControl* sender, WPARAM wParam = 0, LPARAM lParam = 0,
                   WORD key = 0);
    void SendEventWithKeyState(CUIControl* target, UINT type, CUIControl* sender, WPARAM wParam, LPARAM lParam,
                               WORD key, WORD keyState);
    void EmptyNameMap();
    void BuildNameMap();
    void DeleteReplacedRoots();
    TimerRecord* FindTimerByNativeId(UINT nativeId) const;
    bool NativeIdInUse(UINT nativeId) const;
    void KillTimersOf(CUIControl* control);

    // Message handlers (paint_manager_*.cpp).
    void OnPaint();
    void OnPrintClient(HDC dc, LPARAM flags);
    void OnMouseMove(WPARAM wParam, LPARAM lParam);
    void OnLeftButtonDown(WPARAM wParam, LPARAM lParam);
    void OnLeftButtonUp(WPARAM wParam, LPARAM lParam);
    void OnDoubleClick(WPARAM wParam, LPARAM lParam);
    BOOL OnRightButtonDown(WPARAM wParam, LPARAM lParam);
    void OnWheel(int delta, LPARAM lParam);
    BOOL OnMouseHover(LPARAM lParam);
    void OnMouseLeave();
    BOOL OnSetCursor(WPARAM wParam);
    void OnTimer(WPARAM nativeId);
    void OnClose();
    void HideTooltip();
    BOOL ActivateShortcut(wchar_t ch);

    // Declared first so it is shut down last: every picture below is gone by then.
    GdiplusSession gdiplus_;
    // Shared: a window that gives one picture for several states (as the main
    // window does, an 800 x 600 one) decodes it once.
    std::array<std::shared_ptr<Gdiplus::Bitmap>, 4> pictures_;
    HWND hostWindow_ = nullptr;
    HDC hostDC_ = nullptr;
    platform::OffscreenSurface offscreen_;
    HWND tooltipWindow_ = nullptr;
    TOOLINFOW toolInfo_{};
    CStdString tooltipText_;  // toolInfo_ points into it
    CUIControl* root_ = nullptr;
    CUIControl* focus_ = nullptr;
    CUIControl* hover_ = nullptr;
    CUIControl* pressed_ = nullptr;
    CUIControl* keyDownTarget_ = nullptr;
    POINT mousePos_{-1, -1};
    SIZE minTrackSize_{140, 200};
    UINT wheelMessage_ = 0;
    UINT timerCounter_ = 4096;
    BOOL firstLayoutPending_ = TRUE;
    BOOL needsLayout_ = FALSE;
    BOOL focusNextPending_ = FALSE;
    BOOL useOffscreen_ = TRUE;
    BOOL tracking_ = FALSE;
    BOOL showCues_ = FALSE;
    // Cleared by the destructor: a listener may end the window, and with it this
    // manager, while a notification is still being handed out.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    CStdPtrArray listeners_;
    CStdPtrArray nameMap_;
    CStdPtrArray timers_;
    CStdPtrArray deleteLater_;
};

// keyState bits (UIKeyState) from the current keyboard and mouse button state.
WORD CurrentKeyState();
