#include "uiframework/skin_window_core.h"

#include "platform/scoped_win.h"
#include "uiframework/framework_resources.h"

namespace {
// The layer deletes itself when its window ends; one whose window never came
// to be is deleted here.
class OverlayLayer final : public CUIWndLayer {
public:
    ~OverlayLayer() override = default;
};
}  // namespace

SkinWindowCore::SkinWindowCore(INotifyUI* listener, OverlayBehaviour behaviour)
    : listener_(listener), behaviour_(behaviour) {}

SkinWindowCore::~SkinWindowCore() {
    // The manager deletes the tree; the overlay goes with the window.
    overlay_ = nullptr;
}

void SkinWindowCore::Attach(HWND wnd) {
    wnd_ = wnd;
    SetResourceModule(::GetModuleHandleW(nullptr));
    root_ = new CDialogLayoutUI();
    manager_.AttachWindow(wnd);
    manager_.SetRoot(root_);
    manager_.AddNotifier(listener_);
    RECT client{};
    ::GetClientRect(wnd, &client);
    root_->SetPos(client);
}

void SkinWindowCore::Detach() {
    // Owned windows are destroyed before their owner: the overlay is gone.
    overlay_ = nullptr;
    overlayPending_ = FALSE;
}

CUIControl* SkinWindowCore::FindControl(int id) {
    return root_ ? manager_.FindControlById(id) : nullptr;
}

void SkinWindowCore::AddPanel(CDialogLayoutUI* panel) {
    if (panel) panels_.push_back(panel);
}

CDialogLayoutUI* SkinWindowCore::FindPanel(const RECT& rect) const {
    for (CDialogLayoutUI* panel : panels_) {
        const RECT pos = panel->GetPos();
        if (::EqualRect(&pos, &rect)) return panel;
    }
    return nullptr;
}

HWND SkinWindowCore::OverlayWindow() const {
    return overlay_ ? overlay_->GetHWND() : nullptr;
}

void SkinWindowCore::CloseOverlay() {
    if (overlay_) overlay_->Close();
    overlay_ = nullptr;
}

void SkinWindowCore::ApplyShape(HRGN windowRegion, HRGN overlayRegion) {
    platform::ScopedRegion ownedOverlayRegion(overlayRegion);
    if (!wnd_) {
        if (windowRegion) ::DeleteObject(windowRegion);
        return;
    }
    // The system owns the region from here on.
    if (windowRegion && !::SetWindowRgn(wnd_, windowRegion, TRUE)) ::DeleteObject(windowRegion);
    if (overlayAlpha_ == 0) return;
    CloseOverlay();
    RECT windowRect{};
    ::GetWindowRect(wnd_, &windowRect);
    auto* layer = new OverlayLayer();
    if (!layer->Create(wnd_, windowRect, overlayAlpha_)) {
        // Creation fails only before the window's first message (the layer's
        // own handlers never refuse it), so no final message ended the object.
        delete layer;
        return;
    }
    overlay_ = layer;
    if (ownedOverlayRegion && ::SetWindowRgn(layer->GetHWND(), ownedOverlayRegion.Get(), FALSE)) {
        ownedOverlayRegion.Release();
    }
}

void SkinWindowCore::UpdateOverlay() {
    if (!wnd_) return;
    // While the disabled window is still in front, wait until the window that
    // disabled it (a dialog) has come to the front, so the layer goes under it.
    if (!::IsWindowEnabled(wnd_) && ::GetForegroundWindow() == wnd_) {
        overlayPending_ = TRUE;
        ::SetTimer(wnd_, kOverlayTimerId, behaviour_.retryMs, nullptr);
        return;
    }
    overlayPending_ = FALSE;
    HWND layer = OverlayWindow();
    if (!layer || !::IsWindow(layer)) return;
    if (::IsWindowEnabled(wnd_) || !::IsWindowVisible(wnd_)) {
        overlay_->Show(false, false);
        return;
    }
    HWND foreground = ::GetForegroundWindow();
    RECT windowRect{};
    ::GetWindowRect(wnd_, &windowRect);
    const int width = windowRect.right - windowRect.left;
    const int height = windowRect.bottom - windowRect.top;
    const bool otherInFront = foreground && foreground != wnd_ && foreground != layer;
    if (behaviour_.behindForeground) {
        ::SetWindowPos(layer, otherInFront ? foreground : HWND_TOP, windowRect.left, windowRect.top, width, height,
                       SWP_NOACTIVATE | SWP_SHOWWINDOW);
    } else {
        ::MoveWindow(layer, windowRect.left, windowRect.top, width, height, FALSE);
        overlay_->Show(true, behaviour_.activate);
    }
    if (otherInFront) ::SetForegroundWindow(foreground);
}

void SkinWindowCore::OnEnableChanged() {
    overlayPending_ = FALSE;
    if (wnd_) ::KillTimer(wnd_, kOverlayTimerId);
    UpdateOverlay();
}

void SkinWindowCore::OnOverlayTimer() {
    if (overlayPending_) {
        UpdateOverlay();
    } else if (wnd_) {
        ::KillTimer(wnd_, kOverlayTimerId);
    }
}
