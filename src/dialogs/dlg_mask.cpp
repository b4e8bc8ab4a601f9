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
    // The context goes first: the section is selected into it.
    backdropDc_.Reset();
    backdrop_.Reset();
    backdropBits_ = nullptr;
}

LRESULT CDlgMask::OnCreate(UINT, WPARAM, LPARAM, BOOL&) {
    ::SetTimer(Handle(), kSpinTimerId, kSpinIntervalMs, nullptr);
    return 0;
}

LRESULT CDlgMask::OnTimer(UINT, WPARAM wParam, LPARAM, BOOL&) {
    if (wParam == kSpinTimerId) {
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
    if (!EnsureBackdrop(windowDc.Get(), width, height)) return;
    platform::ScopedMemoryDc memoryDc(::CreateCompatibleDC(windowDc.Get()));
    if (!memoryDc) return;
    const HGDIOBJ original = ::GetCurrentObject(memoryDc.Get(), OBJ_BITMAP);
    platform::ScopedBitmap frame =
        DrawSpinnerOverBackdrop(memoryDc.Get(), width, height, backdropBits_, spinner_.get(), angle_);
    if (frame) {
        POINT topLeft{client.left, client.top};
        ::ClientToScreen(wnd, &topLeft);
        const LONG_PTR exStyle = ::GetWindowLongPtrW(wnd, GWL_EXSTYLE);
        if (!(exStyle & WS_EX_LAYERED)) ::SetWindowLongPtrW(wnd, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
        SIZE size{width, height};
        POINT source{0, 0};
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        ::UpdateLayeredWindow(wnd, windowDc.Get(), &topLeft, &size, memoryDc.Get(), &source, 0, &blend, ULW_ALPHA);
    }
    // The section can only be deleted once it is no longer selected.
    ::SelectObject(memoryDc.Get(), original);
}

bool CDlgMask::EnsureBackdrop(HDC windowDc, int width, int height) {
    if (backdrop_ && backdropSize_.cx == width && backdropSize_.cy == height) return true;
    backdropDc_.Reset(::CreateCompatibleDC(windowDc));
    if (!backdropDc_) return false;
    backdrop_ = DrawLoadingBackdrop(backdropDc_.Get(), width, height, mask_.get(), &backdropBits_);
    backdropSize_ = SIZE{width, height};
    if (backdrop_) ::GdiFlush();
    return static_cast<bool>(backdrop_);
}
