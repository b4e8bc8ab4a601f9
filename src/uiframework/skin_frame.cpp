/*
 * Provides a native window whose painting and input go to the framework's manager. CreateFrame
 * makes the window, WM_CREATE attaches the manager and registers the key filter, and WM_DESTROY
 * detaches both from the message loop. In between, OnSkinMessage handles enabling, the overlay
 * timer and key presses, and offers the rest to the manager. Message boxes go through one
 * presenter shared by all frames, set with SetSkinMessageBoxPresenter.
 */
#include "uiframework/skin_frame.h"

#include <string>

#include "platform/scoped_win.h"
#include "uiframework/window_shape.h"

namespace {

constexpr OverlayBehaviour kFrameOverlay{101, true, false};

SkinMessageBoxPresenter g_presenter = nullptr;

}  // namespace

void SetSkinMessageBoxPresenter(SkinMessageBoxPresenter presenter) {
    g_presenter = presenter;
}

CSkinFrame::CSkinFrame() : CSkinWindowBase(this, kFrameOverlay) {}

CSkinFrame::~CSkinFrame() {
    // End the window while every part of this object still exists.
    if (Handle()) DestroyWindow();
}

WindowClassInfo CSkinFrame::GetWndClassInfo() const {
    WindowClassInfo info;
    info.name = L"RecItemSkinFrame";
    // Without CS_DBLCLKS Windows would send no double-click messages to this class.
    info.style = CS_DBLCLKS;
    info.background = nullptr;  // the framework paints everything
    return info;
}

BOOL CSkinFrame::CreateFrame(HWND parent, DWORD style) {
    // The clipping styles keep the frame from painting over its child windows and siblings.
    if (style == 0) style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    return Create(parent, nullptr, L"Ombrix", style) != nullptr;
}

int CSkinFrame::SkinMessageBox(const wchar_t* text, const wchar_t* caption, UINT flags) {
    // Declared outside the block below because caption may point into it until the box returns.
    std::wstring title;
    if (!caption && Handle()) {
        // One extra character makes room for the terminator: the title "Ombrix" needs 7,
        // GetWindowTextW returns 6, and the string is cut back to 6.
        title.resize(static_cast<size_t>(::GetWindowTextLengthW(Handle())) + 1);
        const int length = ::GetWindowTextW(Handle(), &title[0], static_cast<int>(title.size()));
        title.resize(static_cast<size_t>(length > 0 ? length : 0));
        caption = title.c_str();
    }
    if (g_presenter) return g_presenter(Handle(), text, caption, flags);
    return ::MessageBoxW(Handle(), text, caption, flags);
}

void CSkinFrame::SetWindowShape(const std::vector<POINT>& topLeft, const std::vector<POINT>& topRight,
                                const std::vector<POINT>& bottomRight, const std::vector<POINT>& bottomLeft) {
    ApplyCornerShape(topLeft, topRight, bottomRight, bottomLeft);
}

void CSkinFrame::SetCornerCut(int size) {
    const CornerLists lists = CornerCutLists(size);
    // Goes through the virtual method, so an override of SetWindowShape also receives cut corners.
    SetWindowShape(lists.topLeft, lists.topRight, lists.bottomRight, lists.bottomLeft);
}

LRESULT CSkinFrame::OnCreateWindow(UINT, WPARAM, LPARAM, BOOL& handled) {
    Attach(Handle());
    // No idle handler is passed, so the frame registers for messages alone and this loop does not
    // call its OnIdle.
    JoinMessageLoop(this, nullptr);
    handled = TRUE;
    // Any result but -1 lets the creation of the window continue.
    return 1;
}

LRESULT CSkinFrame::OnSkinMessage(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    switch (msg) {
        case WM_ENABLE:
            ::SendMessageW(Handle(), WM_SKIN_ENABLE_CHANGED, 0, 0);
            break;
        case WM_TIMER:
            if (wParam == kOverlayTimerId) OnOverlayTimer();
            break;
        // Key presses that arrive here get the default processing and bypass the manager; the
        // framework sees keys earlier, through PreTranslateMessage.
        case WM_KEYDOWN:
            handled = TRUE;
            return DefWindowProc(msg, wParam, lParam);
        default:
            break;
    }
    LRESULT result = 0;
    // What the manager leaves goes on to the derived window's map and, when
    // nobody takes it, to the default processing (once).
    handled = Manager().HandleMessage(msg, wParam, lParam, result);
    return result;
}

BOOL CSkinFrame::PreTranslateMessage(MSG* msg) {
    return CUIPaintManager::PreTranslateAll(msg);
}

BOOL CSkinFrame::OnIdle() {
    return FALSE;
}

void CSkinFrame::Notify(UINotification&) {}

BOOL CSkinFrame::ProcessWindowMessage(HWND, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD) {
    BOOL handled = TRUE;
    switch (msg) {
        case WM_CREATE:
            result = OnCreateWindow(msg, wParam, lParam, handled);
            return handled;
        case WM_DESTROY:
            // Answered with 0 by the default processing; derived maps still see it.
            Detach();
            return FALSE;
        case WM_SKIN_ENABLE_CHANGED:
            result = OnEnableChanged(msg, wParam, lParam, handled);
            return handled;
        default:
            result = OnSkinMessage(msg, wParam, lParam, handled);
            return handled;
    }
}
