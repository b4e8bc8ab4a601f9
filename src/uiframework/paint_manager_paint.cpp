// Layout passes and painting through the off-screen bitmap.
#include "uiframework/paint_manager.h"

// With an empty update region there is nothing to paint and the method leaves at once. Otherwise
// layout comes first, since Paint draws the controls at the positions that SetPos gives them.
void CUIPaintManager::OnPaint() {
    RECT update;
    if (!::GetUpdateRect(hostWindow_, &update, FALSE)) return;
    RECT client;
    ::GetClientRect(hostWindow_, &client);

    if (needsLayout_) {
        // An empty client area, as in a minimized window, leaves needsLayout_ set, so the layout
        // waits for a paint with a real size.
        if (!::IsRectEmpty(&client)) {
            if (root_) root_->SetPos(client);
            needsLayout_ = FALSE;
            // The ready notification goes out once, after the first layout that had a real size.
            if (firstLayoutPending_) {
                firstLayoutPending_ = FALSE;
                SendNotify(root_, NotifyWindowReady);
            }
        }
        // Remade below at the new size.
        offscreen_.Reset();
    }
    if (focusNextPending_) MoveFocus(TRUE);
    const HDC offscreen = useOffscreen_ ? offscreen_.Reserve(hostDC_, client.right, client.bottom) : nullptr;

    {
        platform::ScopedPaint paint(hostWindow_);
        const RECT& area = paint.Area();
        // The bitmap uses client coordinates, so the same area serves as source and target of the
        // copy. Without a bitmap the controls draw straight to the window.
        if (offscreen) {
            const int saved = ::SaveDC(offscreen);
            if (root_) root_->Paint(offscreen, area);
            ::RestoreDC(offscreen, saved);
            ::BitBlt(paint.Dc(), area.left, area.top, area.right - area.left, area.bottom - area.top, offscreen,
                     area.left, area.top, SRCCOPY);
        } else if (root_) {
            root_->Paint(paint.Dc(), area);
        }
    }
    // Something asked for a new layout while we painted: paint again after it.
    if (needsLayout_ && !::IsRectEmpty(&client)) ::InvalidateRect(hostWindow_, nullptr, FALSE);
}

void CUIPaintManager::OnPrintClient(HDC dc, LPARAM flags) {
    RECT client;
    ::GetClientRect(hostWindow_, &client);
    if (root_) root_->Paint(dc, client);
    if (!(flags & PRF_CHILDREN)) return;
    for (HWND child = ::GetWindow(hostWindow_, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT at;
        ::GetWindowRect(child, &at);
        ::MapWindowPoints(HWND_DESKTOP, hostWindow_, reinterpret_cast<POINT*>(&at), 2);
        // Moving the origin lets a child that draws from (0, 0) land at its place in the host; the
        // old origin is put back before the next child.
        POINT previous;
        ::OffsetViewportOrgEx(dc, at.left, at.top, &previous);
        ::SendMessageW(child, WM_PRINT, reinterpret_cast<WPARAM>(dc), flags | PRF_NONCLIENT);
        ::SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
    }
}
