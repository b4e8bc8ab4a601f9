// The loading overlay: a per-pixel-alpha layered popup over the main window that
// shows a mask picture, a loading text and a spinner turning 36 degrees ten
// times a second, while the picture workers prepare the pictures.
#pragma once
#include <windows.h>

#include <memory>

#include "dialogs/loading_frame.h"
#include "platform/window/window_impl.h"
#include "uiframework/gdiplus_include.h"
#include "uiframework/gdiplus_session.h"

class CDlgMask : public CWindowImpl {
public:
    static constexpr UINT kMaskPicture = 393;
    static constexpr UINT kSpinnerPicture = 392;
    static constexpr UINT_PTR kSpinTimerId = 1001;
    static constexpr UINT kSpinIntervalMs = 100;

    // Loads both pictures from the resource module (a failed load leaves that part undrawn).
    CDlgMask();
    ~CDlgMask() override;

    // Covers the owner's window rectangle as it is now; the overlay does not
    // follow the owner later. True when the window exists.
    bool Create(HWND owner);
    // Stops the spinner and destroys the window; the object stays.
    void Close();

    HWND GetHWND() const { return Handle(); }
    float Angle() const { return angle_; }

    BEGIN_MSG_MAP(CDlgMask)
        MESSAGE_HANDLER(WM_CREATE, OnCreate)
        MESSAGE_HANDLER(WM_TIMER, OnTimer)
    END_MSG_MAP()

protected:
    WindowClassInfo GetWndClassInfo() const override;

private:
    LRESULT OnCreate(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnTimer(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    void Redraw();

    // Declared first: the pictures must go while GDI+ still runs.
    GdiplusSession gdiplus_;
    std::unique_ptr<Gdiplus::Bitmap> mask_;
    std::unique_ptr<Gdiplus::Bitmap> spinner_;
    float angle_;
    LoadingFrames frames_;
};
