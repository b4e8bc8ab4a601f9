/*
 * Holds what skinned frames and dialogs share: the manager with its root layout, membership in the
 * thread's message loop, the window's outline and the overlay shown while the window is disabled.
 * Attach must come first, as it sets wnd_ and root_, which control creation and shaping depend on;
 * Detach drops the loop and the overlay when the window ends. ApplyShape creates the overlay along
 * with the outline. Later changes of the enabled state reach UpdateOverlay, which shows or hides
 * it, or retries by timer while the disabled window is still in front.
 */
#include "uiframework/skin_window_base.h"

#include "platform/scoped_win.h"
#include "platform/window/app_module.h"
#include "uiframework/framework_resources.h"
#include "uiframework/window_shape.h"

namespace {
// The layer deletes itself when its window ends; one whose window never came
// to be is deleted here.
class OverlayLayer final : public CUIWndLayer {
public:
    ~OverlayLayer() override = default;
};

constexpr size_t kMinShapePoints = 5;
}  // namespace

CSkinWindowBase::CSkinWindowBase(INotifyUI* listener, OverlayBehaviour behaviour)
    : listener_(listener), behaviour_(behaviour) {}

CSkinWindowBase::~CSkinWindowBase() {
    // The manager deletes the tree; the overlay goes with the window.
    LeaveMessageLoop();
}

void CSkinWindowBase::Attach(HWND wnd) {
    wnd_ = wnd;
    SetResourceModule(::GetModuleHandleW(nullptr));
    // root_ stays a plain pointer for adding controls; the manager owns the tree.
    root_ = new CDialogLayoutUI();
    manager_.AttachWindow(wnd);
    manager_.SetRoot(root_);
    manager_.AddNotifier(listener_);
    RECT client{};
    ::GetClientRect(wnd, &client);
    // Gives the root its size now, before the first layout pass in OnPaint.
    root_->SetPos(client);
}

void CSkinWindowBase::Detach() {
    LeaveMessageLoop();
    // Owned windows are destroyed before their owner: the overlay is gone.
    overlay_ = nullptr;
    overlayPending_ = FALSE;
}

void CSkinWindowBase::JoinMessageLoop(CMessageFilter* filter, CIdleHandler* idleHandler) {
    CAppModule* module = CAppModule::Current();
    // The loop is remembered so that the filter and idle handler are later removed from the same
    // one they were added to. With no loop nothing is registered.
    loop_ = module ? module->GetMessageLoop() : nullptr;
    if (!loop_) return;
    filter_ = filter;
    idleHandler_ = idleHandler;
    if (filter_) loop_->AddMessageFilter(filter_);
    if (idleHandler_) loop_->AddIdleHandler(idleHandler_);
}

void CSkinWindowBase::LeaveMessageLoop() {
    // Both Detach and the destructor call this; clearing loop_ turns the second call into a no-op.
    if (!loop_) return;
    if (filter_) loop_->RemoveMessageFilter(filter_);
    if (idleHandler_) loop_->RemoveIdleHandler(idleHandler_);
    loop_ = nullptr;
    filter_ = nullptr;
    idleHandler_ = nullptr;
}

// Takes ownership of the control: it goes into the tree, or is deleted when there is no root yet,
// in which case the caller gets null.
template <typename T>
T* CSkinWindowBase::AddControl(T* control, int id, const RECT& rect, const wchar_t* text, BOOL usePanel) {
    if (!root_) {
        delete control;
        return nullptr;
    }
    control->SetID(id);
    control->SetPos(rect);
    // The control can also be found by name, which is its id in decimal: 1001 becomes "1001".
    control->SetName(DecimalText(id));
    if (text) control->SetText(text);
    // A panel is chosen when its rectangle equals the control's exactly; otherwise the control
    // goes to the root.
    CDialogLayoutUI* panel = usePanel ? FindPanel(rect) : nullptr;
    static_cast<IContainerUI*>(panel ? panel : root_)->Add(control);
    return control;
}

CUIButton* CSkinWindowBase::CreateButton(int id, int left, int top, int right, int bottom, const wchar_t* text,
                                         BOOL usePanel) {
    return AddControl(new CUIButton(), id, RECT{left, top, right, bottom}, text, usePanel);
}

CUILabel* CSkinWindowBase::CreateLabel(int id, int left, int top, int right, int bottom, const wchar_t* text,
                                       BOOL usePanel) {
    return AddControl(new CUILabel(), id, RECT{left, top, right, bottom}, text, usePanel);
}

void CSkinWindowBase::ApplyCornerShape(const std::vector<POINT>& topLeft, const std::vector<POINT>& topRight,
                                       const std::vector<POINT>& bottomRight, const std::vector<POINT>& bottomLeft) {
    if (!wnd_) return;
    RECT client{};
    ::GetClientRect(wnd_, &client);
    const std::vector<POINT> polygon = ShapePolygon(client, CornerLists{topLeft, topRight, bottomRight, bottomLeft});
    if (polygon.size() < kMinShapePoints) return;
    const int count = static_cast<int>(polygon.size());
    // Two equal regions are needed because SetWindowRgn hands a region to the system, so one
    // handle cannot serve both the window and the overlay.
    ApplyShape(::CreatePolygonRgn(polygon.data(), count, WINDING), ::CreatePolygonRgn(polygon.data(), count, WINDING));
}

LRESULT CSkinWindowBase::OnEnableChanged(UINT, WPARAM, LPARAM, BOOL& handled) {
    // A new change of state replaces any retry still waiting, and UpdateOverlay decides afresh
    // from the current state.
    overlayPending_ = FALSE;
    if (wnd_) ::KillTimer(wnd_, kOverlayTimerId);
    UpdateOverlay();
    handled = TRUE;
    return 0;
}

CUIControl* CSkinWindowBase::FindControl(int id) {
    return root_ ? manager_.FindControlById(id) : nullptr;
}

void CSkinWindowBase::AddPanel(CDialogLayoutUI* panel) {
    // Panels are referenced, not owned. With equal rectangles the one added first is found.
    if (panel) panels_.push_back(panel);
}

CDialogLayoutUI* CSkinWindowBase::FindPanel(const RECT& rect) const {
    for (CDialogLayoutUI* panel : panels_) {
        const RECT pos = panel->GetPos();
        if (::EqualRect(&pos, &rect)) return panel;
    }
    return nullptr;
}

HWND CSkinWindowBase::OverlayWindow() const {
    return overlay_ ? overlay_->GetHWND() : nullptr;
}

void CSkinWindowBase::CloseOverlay() {
    if (overlay_) overlay_->Close();
    // The layer deletes itself when its window ends, so the pointer is dropped and not deleted.
    overlay_ = nullptr;
}

// Takes ownership of both regions on every path. The window gets its outline even when no overlay
// is wanted.
void CSkinWindowBase::ApplyShape(HRGN windowRegion, HRGN overlayRegion) {
    platform::ScopedRegion ownedOverlayRegion(overlayRegion);
    if (!wnd_) {
        if (windowRegion) ::DeleteObject(windowRegion);
        return;
    }
    // The system owns the region from here on.
    if (windowRegion && !::SetWindowRgn(wnd_, windowRegion, TRUE)) ::DeleteObject(windowRegion);
    // An alpha of 0 means no overlay. It is read here, so it has to be set before the window is
    // shaped.
    if (overlayAlpha_ == 0) return;
    // The overlay is made anew with each shape, at the window's present size, instead of reshaping
    // the old one.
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
    // Once SetWindowRgn succeeds the system owns the region, so the wrapper must let go of it; on
    // failure the wrapper deletes it.
    if (ownedOverlayRegion && ::SetWindowRgn(layer->GetHWND(), ownedOverlayRegion.Get(), FALSE)) {
        ownedOverlayRegion.Release();
    }
}

void CSkinWindowBase::UpdateOverlay() {
    if (!wnd_) return;
    // While the disabled window is still in front, wait until the window that
    // disabled it (a dialog) has come to the front, so the layer goes under it.
    if (!::IsWindowEnabled(wnd_) && ::GetForegroundWindow() == wnd_) {
        // The timer keeps firing into OnOverlayTimer, which calls back here until the foreground
        // has changed or the window is enabled.
        overlayPending_ = TRUE;
        ::SetTimer(wnd_, kOverlayTimerId, behaviour_.retryMs, nullptr);
        return;
    }
    // The timer itself is not stopped here; its next tick finds nothing pending and stops it.
    overlayPending_ = FALSE;
    HWND layer = OverlayWindow();
    if (!layer || !::IsWindow(layer)) return;
    // An enabled window needs no dimming, and a hidden one must not leave its layer on the screen.
    if (::IsWindowEnabled(wnd_) || !::IsWindowVisible(wnd_)) {
        overlay_->Show(false, false);
        return;
    }
    HWND foreground = ::GetForegroundWindow();
    RECT windowRect{};
    ::GetWindowRect(wnd_, &windowRect);
    const int width = windowRect.right - windowRect.left;
    const int height = windowRect.bottom - windowRect.top;
    // True for a window such as the dialog that disabled this one, which has to stay above the
    // layer.
    const bool otherInFront = foreground && foreground != wnd_ && foreground != layer;
    // Passing the foreground window as the insertion point places the layer directly beneath it,
    // without activating the layer.
    if (behaviour_.behindForeground) {
        ::SetWindowPos(layer, otherInFront ? foreground : HWND_TOP, windowRect.left, windowRect.top, width, height,
                       SWP_NOACTIVATE | SWP_SHOWWINDOW);
    } else {
        ::MoveWindow(layer, windowRect.left, windowRect.top, width, height, FALSE);
        overlay_->Show(true, behaviour_.activate);
    }
    // Showing the layer may have changed the activation, so the window that was in front gets it
    // back.
    if (otherInFront) ::SetForegroundWindow(foreground);
}

void CSkinWindowBase::OnOverlayTimer() {
    if (overlayPending_) {
        UpdateOverlay();
    } else if (wnd_) {
        ::KillTimer(wnd_, kOverlayTimerId);
    }
}
