/*
 * Covers the owner's rectangle with a layered popup showing a mask picture and a turning spinner.
 * Create opens the window, OnCreate starts a timer, and each tick advances angle_ and has Redraw
 * compose a frame in frames_ and hand it to the system with per-pixel alpha. Close ends the timer
 * and the window and releases the frames, while the two pictures loaded by the constructor stay
 * for another Create.
 */
#include "dialogs/dlg_mask.h"

#include "dialogs/loading_frame.h"
#include "platform/scoped_win.h"
#include "uiframework/framework_resources.h"

CDlgMask::CDlgMask() : angle_(kSpinnerStartAngle) {
    LoadPngPicture(mask_, kMaskPicture, nullptr);
    LoadPngPicture(spinner_, kSpinnerPicture, nullptr);
}

CDlgMask::~CDlgMask() {
    // The window must not outlive the object its messages go to.
    if (Handle()) DestroyWindow();
}

WindowClassInfo CDlgMask::GetWndClassInfo() const {
    WindowClassInfo info;
    info.name = L"RecItemLoadingMask";
    return info;
}

// An existing window is kept as it is, whatever owner is passed. Without an owner the rectangle is
// empty, and Redraw then has nothing to draw.
bool CDlgMask::Create(HWND owner) {
    if (Handle()) return true;
    RECT rect{};
    if (owner) ::GetWindowRect(owner, &rect);
    return CWindowImpl::Create(owner, &rect, L"mask", WS_POPUP | WS_VISIBLE, WS_EX_LAYERED, 0) != nullptr;
}

void CDlgMask::Close() {
    if (!Handle()) return;
    ::KillTimer(Handle(), kSpinTimerId);
    ::ShowWindow(Handle(), SW_HIDE);
    DestroyWindow();
    // Released only after the window is gone, when no further tick can draw into them.
    frames_.Release();
}

LRESULT CDlgMask::OnCreate(UINT, WPARAM, LPARAM, BOOL&) {
    ::SetTimer(Handle(), kSpinTimerId, kSpinIntervalMs, nullptr);
    return 0;
}

LRESULT CDlgMask::OnTimer(UINT, WPARAM wParam, LPARAM, BOOL&) {
    if (wParam == kSpinTimerId) {
        // Close does not reset the angle, so a mask opened again continues from where the spinner
        // stopped.
        angle_ = NextSpinnerAngle(angle_);
        Redraw();
    }
    return 0;
}

void CDlgMask::Redraw() {
    HWND wnd = Handle();
    RECT client{};
    ::GetClientRect(wnd, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (width <= 0 || height <= 0) return;

    platform::ScopedGetDc windowDc(wnd);
    // On failure the tick is dropped and the window keeps the frame it had.
    if (!frames_.Prepare(windowDc.Get(), width, height, mask_.get())) return;
    // Only the spinner's square changes from one tick to the next, and only that
    // part is handed over again.
    const RECT changed = frames_.DrawSpinnerFrame(spinner_.get(), angle_);
    // UpdateLayeredWindowIndirect expects the destination in screen coordinates.
    POINT topLeft{client.left, client.top};
    ::ClientToScreen(wnd, &topLeft);
    const LONG_PTR exStyle = ::GetWindowLongPtrW(wnd, GWL_EXSTYLE);
    // The update call fails on a window without this style, so it is put back if it has been lost.
    if (!(exStyle & WS_EX_LAYERED)) ::SetWindowLongPtrW(wnd, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    SIZE size{width, height};
    POINT source{0, 0};
    // A constant alpha of 255 leaves the transparency entirely to the frame's own alpha channel.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    UPDATELAYEREDWINDOWINFO update{sizeof(update)};
    update.hdcDst = windowDc.Get();
    update.pptDst = &topLeft;
    update.psize = &size;
    update.hdcSrc = frames_.FrameDc();
    update.pptSrc = &source;
    update.pblend = &blend;
    update.dwFlags = ULW_ALPHA;
    // Like the other pointers in the structure, this refers to a local that must live until the
    // call returns.
    update.prcDirty = &changed;
    ::UpdateLayeredWindowIndirect(wnd, &update);
}
