// What the skinned frame and the skinned dialog share: the paint manager with
// its root layout, the registered panels, control creation at absolute
// positions, the window's outline, the grey layer that covers the window
// while it is disabled, and the window's place in its thread's message loop.
#pragma once
#include <windows.h>

#include <vector>

#include "platform/window/message_loop.h"
#include "uiframework/paint_manager.h"
#include "uiframework/ui_button.h"
#include "uiframework/ui_dialog_layout.h"
#include "uiframework/ui_label.h"
#include "uiframework/wnd_layer.h"

// Sent by a skinned window to itself when its enabled state changes.
constexpr UINT WM_SKIN_ENABLE_CHANGED = 1591;
// The window timer that retries a pending overlay update.
constexpr UINT_PTR kOverlayTimerId = 60000;

// How a window shows its overlay.
struct OverlayBehaviour {
    UINT retryMs;           // while the disabled window is still the foreground window
    bool activate;          // shown with activation (the frame) or without (dialogs)
    bool behindForeground;  // placed in z-order just below the foreground window
};

class CSkinWindowBase {
public:
    CSkinWindowBase(const CSkinWindowBase&) = delete;
    CSkinWindowBase& operator=(const CSkinWindowBase&) = delete;

    // A new control with id, rectangle, the decimal id as name and text (when
    // given), added to the panel at exactly that rectangle (usePanel) or to
    // the root. Null while the window has no root.
    CUIButton* CreateButton(int id, int left, int top, int right, int bottom, const wchar_t* text = nullptr,
                            BOOL usePanel = FALSE);
    CUILabel* CreateLabel(int id, int left, int top, int right, int bottom, const wchar_t* text = nullptr,
                          BOOL usePanel = FALSE);
    // Null while there is no root.
    CUIControl* FindControl(int id);
    // Panels are sub-layouts that CreateButton and CreateLabel can add to
    // (registering one does not add it to the tree).
    void AddPanel(CDialogLayoutUI* panel);
    CDialogLayoutUI* FindPanel(const RECT& rect) const;

    CUIPaintManager& Manager() { return manager_; }
    CDialogLayoutUI* Root() const { return root_; }
    HWND OverlayWindow() const;
    BOOL IsOverlayPending() const { return overlayPending_; }
    BYTE OverlayAlpha() const { return overlayAlpha_; }
    // 0: no overlay is made by the next shape.
    void SetOverlayAlpha(BYTE alpha) { overlayAlpha_ = alpha; }
    // Shows the overlay while the window is disabled (once another window is
    // in front of it), hides it otherwise.
    void UpdateOverlay();

protected:
    CSkinWindowBase(INotifyUI* listener, OverlayBehaviour behaviour);
    ~CSkinWindowBase();

    // Makes the program's own module current, creates the root layout, hands
    // the window to the manager and places the root over the client area (so
    // that controls added later keep the rectangles given in code).
    void Attach(HWND wnd);
    // The window is going: it leaves the message loop; its overlay went with it.
    void Detach();
    void JoinMessageLoop(CMessageFilter* filter, CIdleHandler* idleHandler);
    void LeaveMessageLoop();

    // The polygon of four corner lists on the client rectangle (see
    // window_shape.h); fewer than five points change nothing.
    void ApplyCornerShape(const std::vector<POINT>& topLeft, const std::vector<POINT>& topRight,
                          const std::vector<POINT>& bottomRight, const std::vector<POINT>& bottomLeft);
    // Gives the window the region and makes a new overlay with overlayRegion
    // (both are taken over; null regions are ignored).
    void ApplyShape(HRGN windowRegion, HRGN overlayRegion);

    // WM_SKIN_ENABLE_CHANGED.
    LRESULT OnEnableChanged(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    // WM_TIMER with the overlay timer: retry, or stop the timer.
    void OnOverlayTimer();

private:
    template <typename T>
    T* AddControl(T* control, int id, const RECT& rect, const wchar_t* text, BOOL usePanel);
    void CloseOverlay();

    CUIPaintManager manager_;
    INotifyUI* listener_;
    OverlayBehaviour behaviour_;
    HWND wnd_ = nullptr;
    CDialogLayoutUI* root_ = nullptr;  // owned by the manager
    std::vector<CDialogLayoutUI*> panels_;
    CUIWndLayer* overlay_ = nullptr;  // deletes itself with its window
    BYTE overlayAlpha_ = 80;
    BOOL overlayPending_ = FALSE;
    CMessageLoop* loop_ = nullptr;
    CMessageFilter* filter_ = nullptr;
    CIdleHandler* idleHandler_ = nullptr;
};
