// Layout and painting through the off-screen bitmap, read back from the window,
// and the GDI objects a window holds across many repaints.
#include <gtest/gtest.h>

#include "uiframework/framework_state.h"
#include "uiframework/gdi_object_count.h"
#include "uiframework/manager_fixture.h"

using test_support::MakeProbe;
using test_support::ManagerTest;
using test_support::ProbeControl;

namespace {

COLORREF WindowPixel(HWND wnd, int x, int y) {
    HDC dc = ::GetDC(wnd);
    const COLORREF color = ::GetPixel(dc, x, y);
    ::ReleaseDC(wnd, dc);
    return color;
}

}  // namespace

class ManagerPaint : public ManagerTest {};

TEST_F(ManagerPaint, ControlsPaintIntoTheOffscreenBitmapThatReachesTheWindow) {
    ProbeControl* red = host.Add(MakeProbe(1, RECT{20, 20, 120, 80}, RGB(220, 30, 30)));
    ProbeControl* blue = host.Add(MakeProbe(2, RECT{100, 60, 200, 140}, RGB(30, 30, 220)));
    Settle();

    EXPECT_EQ(host.CountNotifications(NotifyWindowReady), 1);
    EXPECT_EQ(host.notifications.front().sender, host.Root()) << "sent by the root after the first layout";
    ASSERT_GT(red->paints, 0);
    EXPECT_EQ(red->lastPaintDcType, static_cast<DWORD>(OBJ_MEMDC)) << "painted off-screen";
    EXPECT_EQ(red->lastSurfaceSize.cx, 400) << "a bitmap of the client size";
    EXPECT_EQ(red->lastSurfaceSize.cy, 300);

    HWND wnd = host.Handle();
    EXPECT_EQ(WindowPixel(wnd, 50, 50), RGB(220, 30, 30));
    EXPECT_EQ(WindowPixel(wnd, 110, 70), RGB(30, 30, 220)) << "the later control on top";
    EXPECT_EQ(WindowPixel(wnd, 300, 250), RGB(240, 240, 240)) << "the root's background";

    // A repaint of one control's rectangle repaints only what lies under it.
    const int bluePaints = blue->paints;
    const int redPaints = red->paints;
    red->fill = RGB(10, 200, 10);
    const RECT corner{20, 20, 60, 40};
    ::InvalidateRect(wnd, &corner, FALSE);
    ::UpdateWindow(wnd);
    EXPECT_EQ(red->paints, redPaints + 1);
    EXPECT_EQ(blue->paints, bluePaints);
    EXPECT_EQ(WindowPixel(wnd, 30, 30), RGB(10, 200, 10));
    EXPECT_EQ(host.CountNotifications(NotifyWindowReady), 1) << "sent once";
}

TEST_F(ManagerPaint, ASizeChangeLaysTheRootOutAgainAndRemakesTheBitmap) {
    // The root was positioned before the probe was added, so the probe keeps its place.
    ProbeControl* probe = host.Add(MakeProbe(1, RECT{0, 0, 50, 50}, RGB(1, 2, 3)));
    Settle();
    ::SetWindowPos(host.Handle(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    Settle();
    const RECT rootPos = host.Root()->GetPos();
    EXPECT_EQ(rootPos.right, 300);
    EXPECT_EQ(rootPos.bottom, 200);
    EXPECT_EQ(probe->lastSurfaceSize.cx, 300);
    EXPECT_EQ(probe->lastSurfaceSize.cy, 200);
    const RECT kept{0, 0, 50, 50};
    const RECT now = probe->GetPos();
    EXPECT_TRUE(::EqualRect(&kept, &now));
}

TEST_F(ManagerPaint, BackgroundPictureIsStretchedOverTheRootByNineGrid) {
    host.Root()->SetBackColor(NoColor);
    host.Manager().LoadPictures(1, 0, 0, 0, test_support::UseTestResources());
    ASSERT_NE(host.Manager().GetPicture(0), nullptr);
    EXPECT_EQ(host.Manager().GetPicture(1), nullptr) << "id 0 gives no picture";
    host.Manager().InvalidateAll();
    Settle();
    HWND wnd = host.Handle();
    // The 6 x 4 picture: red on its left third, translucent blue on its right.
    EXPECT_EQ(WindowPixel(wnd, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(WindowPixel(wnd, 1, 299), RGB(255, 0, 0));
    const COLORREF right = WindowPixel(wnd, 399, 150);
    EXPECT_GT(GetBValue(right), 100) << "the right column comes from the blue part";
}

TEST_F(ManagerPaint, AThousandRepaintsLeaveNoGdiObjectBehind) {
    host.Add(MakeProbe(1, RECT{20, 20, 120, 80}, RGB(220, 30, 30)));
    host.Add(MakeProbe(2, RECT{100, 60, 200, 140}, RGB(30, 30, 220)));
    host.Manager().LoadPictures(1, 0, 0, 0, test_support::UseTestResources());
    HWND wnd = host.Handle();
    auto repaint = [&](int i) {
        if (i % 10 == 0) {
            host.Manager().InvalidateAll();  // layout pass: the off-screen bitmap is remade
        } else {
            ::InvalidateRect(wnd, nullptr, FALSE);
        }
        ::UpdateWindow(wnd);
        // Fonts, pens and metrics are made once and shared.
        host.Manager().GetFont(1 + i % 10);
        host.Manager().GetPen(1 + i % 63);
    };
    for (int i = 0; i < 100; ++i) repaint(i);  // everything made once exists now
    test_support::PumpPending(loop);
    const int before = test_support::CountGdiObjects();
    ASSERT_GT(before, 0);
    for (int i = 0; i < 1000; ++i) repaint(i);
    test_support::PumpPending(loop);
    EXPECT_EQ(test_support::CountGdiObjects(), before);
}
