// What the skinned frame and the skinned dialog share: the paint manager with
// its root layout, the registered panels, control creation at absolute
// positions, and the grey layer that covers the window while it is disabled.
#pragma once
#include <windows.h>

#include <vector>

#include "uiframework/paint_manager.h"
#include "uiframework/ui_dialog_layout.h"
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

class SkinWindowCore {
public:
    SkinWindowCore(INotifyUI* listener, OverlayBehaviour behaviour);
    ~SkinWindowCore();
    SkinWindowCore(const SkinWindowCore&) = delete;
    SkinWindowCore& operator=(const SkinWindowCore&) = delete;

    // Makes the program's own module current, creates the root layout, hands
    // the window to the manager and places the root over the client area (so
    // that controls added later keep the rectangles given in code).
    void Attach(HWND wnd);
    // The window is going: the overlay went with it (it is owned by the window).
    void Detach();

    CUIPaintManager& Manager() { return manager_; }
    CDialogLayoutUI* Root() const { return root_; }
    HWND Window() const { return wnd_; }

    // A new control with id, rectangle, the decimal id as name and text (when
    // given), added to the panel at exactly that rectangle (usePanel) or to
    // the root. Null when the window has no root yet.
    template <typename T>
    T* CreateControl(int id, const RECT& rect, const wchar_t* text, BOOL usePanel) {
        if (!root_) return nullptr;
        T* control = new T();
        control->SetID(id);
        control->SetPos(rect);
        control->SetName(DecimalText(id));
        if (text) control->SetText(text);
        CDialogLayoutUI* panel = usePanel ? FindPanel(rect) : nullptr;
        static_cast<IContainerUI*>(panel ? panel : root_)->Add(control);
        return control;
    }
    CUIControl* FindControl(int id);
    void AddPanel(CDialogLayoutUI* panel);
    CDialogLayoutUI* FindPanel(const RECT& rect) const;

    // Gives the window the region and makes a new overlay with overlayRegion
    // (both are taken over; null regions are ignored).
    void ApplyShape(HRGN windowRegion, HRGN overlayRegion);
    void UpdateOverlay();
    void OnEnableChanged();
    // WM_TIMER with the overlay timer: retry, or stop the timer.
    void OnOverlayTimer();

    CUIWndLayer* Overlay() const { return overlay_; }
    HWND OverlayWindow() const;
    BYTE OverlayAlpha() const { return overlayAlpha_; }
    void SetOverlayAlpha(BYTE alpha) { overlayAlpha_ = alpha; }
    BOOL IsOverlayPending() const { return overlayPending_; }

private:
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
};
