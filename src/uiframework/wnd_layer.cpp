/*
 * Creates, shows and closes a popup window of constant alpha, and frees its object when the
 * window's final message arrives.
 */
#include "uiframework/wnd_layer.h"

HWND CUIWndLayer::Create(HWND owner, const RECT& rect, BYTE alpha) {
    // Must be stored before the window is created, because WM_CREATE arrives during that call and
    // reads it.
    alpha_ = alpha;
    return CWindowWnd::Create(owner, nullptr, WS_POPUP | WS_DISABLED, WS_EX_LAYERED | WS_EX_WINDOWEDGE, rect);
}

void CUIWndLayer::Show(bool show, bool activate) {
    if (!hostWindow_) return;
    ::ShowWindow(hostWindow_, !show ? SW_HIDE : activate ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE);
}

void CUIWndLayer::Close() {
    if (hostWindow_ && ::IsWindow(hostWindow_)) ::PostMessageW(hostWindow_, WM_CLOSE, 0, 0);
}

const wchar_t* CUIWndLayer::GetWindowClassName() const {
    return L"LayerWnd";
}

LRESULT CUIWndLayer::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CREATE) {
        ::SetLayeredWindowAttributes(hostWindow_, 0, alpha_, LWA_ALPHA);
        return 0;
    }
    return CWindowWnd::HandleMessage(msg, wParam, lParam);
}

void CUIWndLayer::OnFinalMessage(HWND) {
    delete this;
}
