// The skinned frame window: a native window whose whole client area is drawn
// by the framework. It owns a paint manager with a root layout, routes every
// message through it, can cut its corners, dims itself with a grey layer while
// it is disabled, and creates buttons and labels at absolute positions.
//
// A derived window builds its controls in BuildControls, receives their
// notifications through Notify, and chains its own message map after this
// one (CHAIN_MSG_MAP(CSkinFrame) first): it sees what the frame leaves.
#pragma once
#include <windows.h>

#include <vector>

#include "platform/window/message_loop.h"
#include "platform/window/window_impl.h"
#include "uiframework/skin_window_base.h"

// Shows the skinned message box; registered by the code that provides it.
using SkinMessageBoxPresenter = int (*)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT style);
// Without a presenter, SkinMessageBox falls back to the system's message box.
void SetSkinMessageBoxPresenter(SkinMessageBoxPresenter presenter);

class CSkinFrame : public CWindowImpl,
                   public CSkinWindowBase,
                   public CMessageFilter,
                   public CIdleHandler,
                   public INotifyUI {
public:
    CSkinFrame();
    ~CSkinFrame() override;

    // Creates the window ("Ombrix", default position and size, no menu) with
    // style, or as a visible clipping child when style is 0.
    BOOL CreateFrame(HWND parent, DWORD style);

    // The skinned message box over this window; caption null: the window's title.
    int SkinMessageBox(const wchar_t* text, const wchar_t* caption, UINT flags);

    // The derived window creates its controls here.
    virtual void BuildControls() = 0;
    // Outline from four corner lists (see window_shape.h); fewer than five
    // points leave the window as it is.
    virtual void SetWindowShape(const std::vector<POINT>& topLeft, const std::vector<POINT>& topRight,
                                const std::vector<POINT>& bottomRight, const std::vector<POINT>& bottomLeft);
    virtual void SetCornerCut(int size);
    // WM_CREATE: attaches the manager and registers the message filter.
    // Overrides call this first.
    virtual LRESULT OnCreateWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT OnSkinMessage(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);

    // CMessageFilter: keys for the framework windows of this thread.
    BOOL PreTranslateMessage(MSG* msg) override;
    // CIdleHandler
    BOOL OnIdle() override;
    // INotifyUI: nothing here; derived windows act on their controls.
    void Notify(UINotification& notification) override;

    BOOL ProcessWindowMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId = 0) override;

    HWND GetHWND() const { return Handle(); }

protected:
    WindowClassInfo GetWndClassInfo() const override;
};
