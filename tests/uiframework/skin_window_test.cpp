// Skinned frame and dialog windows under Wine: their outline, the grey layer
// while disabled, modal running, keyboard routing, control creation into
// panels, and the native edit boxes of dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scoped_win.h"
#include "uiframework/framework_state.h"
#include "uiframework/skin_fixture.h"
#include "uiframework/skin_test_windows.h"
#include "uiframework/ui_test_host.h"
#include "uiframework/window_shape.h"

using namespace test_support;

namespace {

// Apart from one pure geometry check, these tests open real windows, drive them with window calls,
// sent messages or real input, and read the outcome back from the system or from what the test
// window recorded. Results that need messages to arrive are read only after pumping the queue.
// Tests of modal dialogs do their work in the onShown and onNotify callbacks, because RunModal
// does not return until EndSkinDialog is called. What they find there is carried out in captured
// locals and checked after RunModal returns. Shapes are compared with polygons from ShapePolygon,
// the same function that the first test pins to literal points.
bool SameRect(const RECT& a, const RECT& b) {
    return ::EqualRect(&a, &b) != FALSE;
}

RECT WindowRect(HWND wnd) {
    RECT r{};
    ::GetWindowRect(wnd, &r);
    return r;
}

// A plain visible popup that can take the foreground.
class PlainWindow {
public:
    // It has no owner, so disabling a frame leaves it enabled and able to come to the front. The
    // rectangle gives screen edges, which are turned into a width and height for the call.
    explicit PlainWindow(RECT r)
        : wnd_(::CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, r.left, r.top, r.right - r.left,
                                 r.bottom - r.top, nullptr, nullptr, nullptr, nullptr)) {}
    // Runs at the end of the test's scope on the thread that created the window, the only thread
    // from which DestroyWindow works.
    ~PlainWindow() {
        if (wnd_) ::DestroyWindow(wnd_);
    }
    HWND Get() const { return wnd_; }

private:
    HWND wnd_;
};

TEST(SkinShape, CornerCutOfTwoOnTheMainWindowSize) {
    // The top corners lose 2 pixels and the bottom ones 3: 800 - 797 = 3 and 600 - 597 = 3. The
    // points lie on 800 and 600 themselves because a polygon region leaves out its right and
    // bottom edges.
    const std::vector<POINT> polygon = ShapePolygon(RECT{0, 0, 800, 600}, CornerCutLists(2));
    const std::vector<POINT> expected = {{0, 2},     {2, 0},     {798, 0}, {800, 2},
                                         {800, 597}, {797, 600}, {3, 600}, {0, 597}};
    // Stops the test on a wrong count, since the loop below indexes both lists by the expected
    // size.
    ASSERT_EQ(polygon.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(polygon[i].x, expected[i].x) << i;
        EXPECT_EQ(polygon[i].y, expected[i].y) << i;
    }
}

class SkinWindows : public SkinTest {};

TEST_F(SkinWindows, TheWindowRegionIsThePolygonWithTheCutCorners) {
    TestFrame frame;
    ASSERT_TRUE(frame.Open(RECT{40, 40, 840, 640}, nullptr, 2));
    // GetWindowRgn copies into a region that must already exist, so an empty one is made first.
    // The ERROR it returns for a window without a region would otherwise go unnoticed.
    platform::ScopedRegion region(::CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(::GetWindowRgn(frame.Handle(), region.Get()), ERROR);
    const std::vector<POINT> polygon = ShapePolygon(RECT{0, 0, 800, 600}, CornerCutLists(2));
    platform::ScopedRegion expected(::CreatePolygonRgn(polygon.data(), static_cast<int>(polygon.size()), WINDING));
    EXPECT_TRUE(::EqualRgn(region.Get(), expected.Get()));
    // Region points count from the window's top left corner. The top left cut runs along x + y =
    // 2, so (0, 0) falls outside and (2, 2) inside; (799, 599) is the last pixel of the window and
    // lies in the larger bottom cut.
    EXPECT_FALSE(::PtInRegion(region.Get(), 0, 0));
    EXPECT_FALSE(::PtInRegion(region.Get(), 799, 599));
    EXPECT_TRUE(::PtInRegion(region.Get(), 2, 2));
    EXPECT_TRUE(::PtInRegion(region.Get(), 400, 300));

    // The layer for the disabled state waits, hidden, owned by the window, with the same outline.
    HWND layer = frame.OverlayWindow();
    ASSERT_TRUE(layer);
    EXPECT_FALSE(::IsWindowVisible(layer));
    EXPECT_EQ(::GetWindow(layer, GW_OWNER), frame.Handle());
    platform::ScopedRegion layerRegion(::CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(::GetWindowRgn(layer, layerRegion.Get()), ERROR);
    EXPECT_TRUE(::EqualRgn(layerRegion.Get(), expected.Get()));
    EXPECT_EQ(::GetWindowLongW(layer, GWL_EXSTYLE) & WS_EX_LAYERED, WS_EX_LAYERED);
}

TEST_F(SkinWindows, FewerThanFivePointsLeaveTheWindowAlone) {
    TestFrame frame;
    ASSERT_TRUE(frame.Open(RECT{40, 40, 240, 240}, nullptr, 0));
    // One point per corner makes four in all, one short of the five needed for a shape. Neither
    // this call nor the zero cut given to Open may leave a region or create a layer.
    frame.SetWindowShape({{0, 0}}, {{0, 0}}, {{0, 0}}, {{0, 0}});
    platform::ScopedRegion region(::CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(::GetWindowRgn(frame.Handle(), region.Get()), ERROR) << "no region was set";
    EXPECT_EQ(frame.OverlayWindow(), nullptr);
}

TEST_F(SkinWindows, DisablingShowsTheGreyLayerAndEnablingRemovesIt) {
    TestFrame frame;
    ASSERT_TRUE(frame.Open(RECT{40, 40, 440, 340}, nullptr, 2));
    // Another window takes the foreground before the frame is disabled, because the layer is held
    // back for as long as the disabled window is itself in front.
    PlainWindow other(RECT{500, 40, 600, 140});
    ::SetForegroundWindow(other.Get());
    Pump(50);
    HWND layer = frame.OverlayWindow();
    ASSERT_TRUE(layer);

    ::EnableWindow(frame.Handle(), FALSE);
    Pump(50);
    EXPECT_TRUE(::IsWindowVisible(layer));
    // Both rectangles are in screen coordinates, so the layer must cover the frame exactly and not
    // merely have its size.
    EXPECT_TRUE(SameRect(WindowRect(layer), WindowRect(frame.Handle())));

    ::EnableWindow(frame.Handle(), TRUE);
    Pump(50);
    EXPECT_FALSE(::IsWindowVisible(layer));
}

TEST_F(SkinWindows, AWindowDisabledInTheForegroundGetsItsLayerOnceAnotherWindowIsInFront) {
    TestFrame frame;
    ASSERT_TRUE(frame.Open(RECT{40, 40, 440, 340}, nullptr, 2));
    ::SetForegroundWindow(frame.Handle());
    Pump(50);
    // Windows limits which process may set the foreground window, so a refusal says nothing about
    // the layer and skips the test.
    if (::GetForegroundWindow() != frame.Handle()) GTEST_SKIP() << "the frame could not take the foreground";
    HWND layer = frame.OverlayWindow();

    ::EnableWindow(frame.Handle(), FALSE);
    // The longer wait gives a layer that wrongly appears late the time to do so before its absence
    // is checked.
    Pump(150);
    EXPECT_TRUE(frame.IsOverlayPending());
    EXPECT_FALSE(::IsWindowVisible(layer)) << "not while the disabled window is in front";

    PlainWindow other(RECT{500, 40, 600, 140});
    ::SetForegroundWindow(other.Get());
    // The layer follows the change of foreground with some delay, so this polls for up to two
    // seconds rather than trusting one fixed pause.
    EXPECT_TRUE(PumpUntil([&] { return ::IsWindowVisible(layer) != FALSE; }, 2000));
    EXPECT_FALSE(frame.IsOverlayPending());
    EXPECT_EQ(::GetForegroundWindow(), other.Get()) << "the window in front keeps the foreground";

    ::EnableWindow(frame.Handle(), TRUE);
    Pump(50);
    EXPECT_FALSE(::IsWindowVisible(layer));
}

TEST_F(SkinWindows, AModalDialogReturnsItsValueAndNestsTheMessageLoop) {
    TestFrame frame;
    ASSERT_TRUE(frame.Open(RECT{40, 40, 640, 480}, nullptr, 2));
    std::vector<std::string> log;
    bool frameDisabledMeanwhile = false;
    bool outerDisabledMeanwhile = false;
    HWND outerWindow = nullptr;

    TestDialog outer;
    outer.placement = RECT{100, 100, 400, 260};
    outer.build = [](TestDialog& d) { d.CreateButton(1, 20, 20, 120, 50, L"Nested"); };
    outer.onShown = [&](TestDialog& d) {
        log.push_back("outer shown");
        outerWindow = d.Handle();
        // Read while the dialog is running, because the owner is enabled again by the time
        // RunModal returns and the state could no longer be seen.
        frameDisabledMeanwhile = !::IsWindowEnabled(frame.Handle());
        // A real click on the button runs the nested dialog.
        PointerToClient(d.Handle(), 60, 35);
        LeftButton(true);
        LeftButton(false);
    };
    outer.onNotify = [&](TestDialog& d, UINotification& n) {
        // The handler gets notifications of other kinds too; only a click on button 1 may start
        // the nested dialog.
        if (n.type != NotifyClick || n.sender->GetID() != 1) return;
        TestDialog inner;
        inner.placement = RECT{150, 150, 350, 250};
        inner.onShown = [&](TestDialog& in) {
            log.push_back("inner shown");
            outerDisabledMeanwhile = !::IsWindowEnabled(d.Handle());
            // The end only records the value and lets the loop finish: control comes back here, so
            // "inner ended" is logged before RunModal hands 7 to its caller.
            in.EndSkinDialog(7);
            log.push_back("inner ended");
        };
        // This runs inside the outer dialog's notification handler, so a second message loop works
        // on top of the first, and the outer one goes on only after the inner returns.
        const INT_PTR innerResult = inner.RunModal(d.Handle());
        log.push_back("inner returned " + std::to_string(innerResult));
        EXPECT_TRUE(::IsWindowEnabled(d.Handle()));
        // 7 + 35 = 42, a result that can come out only if the inner value passed through both
        // dialogs.
        d.EndSkinDialog(innerResult + 35);
    };
    const INT_PTR result = outer.RunModal(frame.Handle());
    log.push_back("outer returned " + std::to_string(result));

    EXPECT_EQ(result, 42);
    const std::vector<std::string> expected = {"outer shown", "inner shown", "inner ended", "inner returned 7",
                                               "outer returned 42"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(frameDisabledMeanwhile) << "the owner is disabled while the dialog runs";
    EXPECT_TRUE(outerDisabledMeanwhile);
    EXPECT_TRUE(::IsWindowEnabled(frame.Handle()));
    // The handle was saved while the dialog ran because the object's own handle is null once the
    // window is destroyed.
    EXPECT_FALSE(::IsWindow(outerWindow)) << "the dialog's window is gone";
    EXPECT_EQ(outer.Handle(), nullptr);
    EXPECT_EQ(outer.CountNotifications(NotifyClick, 1), 1);
}

TEST_F(SkinWindows, AModelessDialogIsDestroyedByItsEnd) {
    TestDialog dialog;
    dialog.placement = RECT{100, 100, 300, 200};
    HWND wnd = dialog.CreateModeless(nullptr);
    ASSERT_TRUE(wnd);
    EXPECT_FALSE(dialog.IsModal());
    Pump(20);
    // Nothing is pumped between this call and the check, so a modeless dialog must destroy its
    // window before EndSkinDialog returns.
    dialog.EndSkinDialog(5);
    EXPECT_FALSE(::IsWindow(wnd));
}

TEST_F(SkinWindows, ArrowKeysInADialogReachNeitherTheManagerNorTheDerivedWindow) {
    TestDialog dialog;
    ProbeControl* probe = nullptr;
    std::vector<WPARAM> keysSeenByDerived;
    std::vector<WORD> keysSeenByControl;
    dialog.build = [&](TestDialog& d) {
        probe = MakeProbe(5, RECT{10, 10, 60, 40}, RGB(200, 200, 0));
        static_cast<IContainerUI*>(d.Root())->Add(probe);
    };
    dialog.onMessage = [&](TestDialog&, UINT msg, WPARAM wParam, LPARAM, LRESULT&) {
        // The derived map sees only what the base class left over. Returning false reports the
        // message as not handled by the test.
        if (msg == WM_KEYDOWN) keysSeenByDerived.push_back(wParam);
        return false;
    };
    dialog.onShown = [&](TestDialog& d) {
        // Key events go to the focused control, so without this the probe would stay silent for
        // every key and the test would prove nothing about arrows.
        d.Manager().SetFocusedControl(probe);
        // The messages are sent straight to the window procedure, past the filters of the message
        // loop, so the dialog itself must swallow the arrows. The 'A' between them shows that an
        // ordinary key still reaches the control.
        for (WPARAM key : {WPARAM{VK_LEFT}, WPARAM{VK_DOWN}, WPARAM{'A'}, WPARAM{VK_RIGHT}}) {
            ::SendMessageW(d.Handle(), WM_KEYDOWN, key, 1);
        }
        for (const UIEvent& e : probe->EventsOf(EventKeyDown)) keysSeenByControl.push_back(e.key);
        d.EndSkinDialog(0);
    };
    dialog.RunModal(nullptr);
    EXPECT_EQ(keysSeenByControl, std::vector<WORD>{'A'});
    EXPECT_TRUE(keysSeenByDerived.empty());
}

TEST_F(SkinWindows, ReturnInvokesTheOkButtonOfAModalDialogThroughTheFramesFilter) {
    TestFrame frame;
    ASSERT_TRUE(frame.Open(RECT{40, 40, 440, 340}, nullptr, 2));
    TestDialog dialog;
    dialog.build = [](TestDialog& d) { d.CreateButton(3, 20, 20, 100, 50, L"OK")->SetName(L"ok"); };
    // Should Return never reach the button, this timer ends the dialog with -5 after three
    // seconds, so the test fails instead of hanging in RunModal.
    constexpr UINT_PTR kGiveUp = 99;
    dialog.onShown = [](TestDialog& d) {
        ::SetForegroundWindow(d.Handle());
        ::SetFocus(d.Handle());
        // Ends the dialog should the key never arrive.
        ::SetTimer(d.Handle(), kGiveUp, 3000, nullptr);
        // Typed as system input, so the key passes through the message loop and its filters; a
        // sent WM_KEYDOWN would skip the step under test.
        TypeKey(VK_RETURN);
    };
    dialog.onNotify = [](TestDialog& d, UINotification& n) {
        // The sender's ID becomes the modal result, so 3 proves that Return clicked this very
        // button.
        if (n.type == NotifyClick) d.EndSkinDialog(n.sender->GetID());
    };
    dialog.onMessage = [](TestDialog& d, UINT msg, WPARAM wParam, LPARAM, LRESULT&) {
        if (msg == WM_TIMER && wParam == kGiveUp) d.EndSkinDialog(-5);
        return false;
    };
    const INT_PTR result = dialog.RunModal(frame.Handle());
    EXPECT_EQ(result, 3);
}

TEST_F(SkinWindows, CreateButtonLandsInAPanelAtExactlyItsRectangleOnlyWhenAsked) {
    TestFrame frame;
    CDialogLayoutUI* panel = nullptr;
    CUIButton* inPanel = nullptr;
    CUIButton* inRoot = nullptr;
    CUIButton* noMatch = nullptr;
    CUILabel* label = nullptr;
    ASSERT_TRUE(frame.Open(RECT{40, 40, 440, 340}, [&](TestFrame& f) {
        panel = new CDialogLayoutUI();
        panel->SetPos(RECT{10, 10, 110, 60});
        static_cast<IContainerUI*>(f.Root())->Add(panel);
        f.AddPanel(panel);
        // A control goes into a panel only if its last argument is TRUE and its rectangle equals
        // the panel's on all four sides. The second button fails the first condition, and the
        // third, with a right edge of 120 instead of 110, fails the other; both land in the root.
        inPanel = f.CreateButton(1, 10, 10, 110, 60, L"a", TRUE);
        inRoot = f.CreateButton(2, 10, 10, 110, 60, L"b", FALSE);
        noMatch = f.CreateButton(3, 10, 10, 120, 60, nullptr, TRUE);
        label = f.CreateLabel(4, 10, 10, 110, 60, L"c", TRUE);
    }));
    EXPECT_EQ(inPanel->GetParent(), panel);
    EXPECT_EQ(inRoot->GetParent(), frame.Root());
    EXPECT_EQ(noMatch->GetParent(), frame.Root());
    EXPECT_EQ(label->GetParent(), panel);
    EXPECT_EQ(frame.FindPanel(RECT{10, 10, 110, 60}), panel);
    // A single pixel of difference at the bottom is enough for no match.
    EXPECT_EQ(frame.FindPanel(RECT{10, 10, 110, 61}), nullptr);

    EXPECT_EQ(frame.FindControl(1), inPanel);
    EXPECT_EQ(frame.FindControl(4), label);
    EXPECT_EQ(frame.FindControl(99), nullptr);
    EXPECT_EQ(inPanel->GetName(), L"1");
    EXPECT_EQ(inPanel->GetText(), L"a");
    EXPECT_TRUE(noMatch->GetText().IsEmpty());
    // The position stays in window coordinates inside the panel too; the panel's own offset of 10
    // is not added.
    EXPECT_TRUE(SameRect(inPanel->GetPos(), RECT{10, 10, 110, 60}));
    Pump(30);
    EXPECT_TRUE(SameRect(inPanel->GetPos(), RECT{10, 10, 110, 60})) << "controls keep the rectangles of the code";
}

TEST_F(SkinWindows, EditBoxesReportFocusAndChangesAndCanRefuseAllButDigits) {
    TestDialog dialog;
    dialog.placement = RECT{100, 100, 400, 260};
    CUINEdit* digits = nullptr;
    CUINEdit* other = nullptr;
    struct Report {
        UINT msg;
        WPARAM id;
    };
    std::vector<Report> reports;
    std::wstring typed;
    COLORREF background = 0;
    dialog.build = [&](TestDialog& d) {
        // The last numbers are the font index, the horizontal and vertical inset of the native
        // box, and whether it is multiline.
        digits = d.CreateEdit(1001, RECT{20, 20, 220, 50}, 1, 4, 6, FALSE);
        digits->SetDigitsOnly(true);
        digits->SetText(L"12");
        other = d.CreateEdit(1002, RECT{20, 70, 220, 100}, 0, 2, 2, TRUE);
        other->SetBackColor(RGB(218, 224, 230));
    };
    dialog.onMessage = [&](TestDialog&, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT&) {
        // The reports carry the edit's ID in wParam. The range takes in the focus messages as well
        // as the change message, so it relies on their numbers lying together.
        if (msg >= WM_EDIT_KILLFOCUS && msg <= WM_EDIT_CHANGED && lParam == 0) reports.push_back({msg, wParam});
        return false;
    };
    dialog.onShown = [&](TestDialog& d) {
        reports.clear();  // setting the first text was a change too
        ::SetForegroundWindow(d.Handle());
        PointerToClient(d.Handle(), 200, 35);
        LeftButton(true);
        LeftButton(false);
        // The click has to be handled and the focus moved before any key is typed, or the digits
        // would go elsewhere.
        Pump(100);
        ::SendMessageW(digits->GetHWND(), EM_SETSEL, 2, 2);
        // The caret stands after "12". The 3 gives "123", the A and Backspace change nothing, and
        // the 4 gives "1234"; a working Backspace would have left "124". Only the two digits may
        // count as changes.
        for (WORD key : {WORD{'3'}, WORD{'A'}, WORD{VK_BACK}, WORD{'4'}}) TypeKey(key);
        Pump(150);
        typed = digits->GetText().GetData();
        // Clicking the second box takes the focus from the first, which produces its single
        // WM_EDIT_KILLFOCUS.
        PointerToClient(d.Handle(), 200, 85);
        LeftButton(true);
        LeftButton(false);
        Pump(150);
        HDC dc = ::GetDC(other->GetHWND());
        RECT client{};
        ::GetClientRect(other->GetHWND(), &client);
        // The box is empty and the point lies far from its left edge, so neither text nor caret
        // can be under it.
        background = ::GetPixel(dc, client.right - 30, client.bottom - 5);
        ::ReleaseDC(other->GetHWND(), dc);
        d.EndSkinDialog(0);
    };
    dialog.RunModal(nullptr);

    EXPECT_EQ(typed, L"1234") << "a letter and Backspace are swallowed";
    const auto count = [&](UINT msg, WPARAM id) {
        int n = 0;
        for (const Report& r : reports) n += r.msg == msg && r.id == id;
        return n;
    };
    EXPECT_GE(count(WM_EDIT_SETFOCUS, 1001), 1);
    EXPECT_EQ(count(WM_EDIT_CHANGED, 1001), 2) << "one change per accepted digit";
    EXPECT_EQ(count(WM_EDIT_KILLFOCUS, 1001), 1);
    EXPECT_GE(count(WM_EDIT_SETFOCUS, 1002), 1);
    EXPECT_EQ(background, RGB(218, 224, 230));
}

TEST_F(SkinWindows, CreateEditPlacesTheNativeBoxInsideItsFrameLabel) {
    TestDialog dialog;
    dialog.placement = RECT{100, 100, 400, 260};
    RECT editRect{};
    HFONT font = nullptr;
    bool multiline = false;
    CUILabel* frameLabel = nullptr;
    dialog.onShown = [&](TestDialog& d) {
        // Created here rather than in build, to show that an edit can also be added to a dialog
        // that is already on screen.
        CUINEdit* edit = d.CreateEdit(7, RECT{20, 20, 220, 50}, 1, 4, 6, TRUE);
        ::GetWindowRect(edit->GetHWND(), &editRect);
        ::MapWindowPoints(nullptr, d.Handle(), reinterpret_cast<POINT*>(&editRect), 2);
        font = reinterpret_cast<HFONT>(::SendMessageW(edit->GetHWND(), WM_GETFONT, 0, 0));
        multiline = (::GetWindowLongW(edit->GetHWND(), GWL_STYLE) & ES_MULTILINE) != 0;
        frameLabel = edit->GetFrameLabel();
        EXPECT_EQ(d.FindEdit(7), edit);
        EXPECT_EQ(d.FindEdit(8), nullptr);
        EXPECT_EQ(::GetDlgCtrlID(edit->GetHWND()), 7);
        d.EndSkinDialog(0);
    };
    dialog.RunModal(nullptr);
    // The native box is the given rectangle less the insets: 20 + 4 = 24, 20 + 6 = 26, 220 - 4 =
    // 216 and 50 - 6 = 44. The frame label keeps the full rectangle.
    EXPECT_TRUE(SameRect(editRect, RECT{24, 26, 216, 44}));
    EXPECT_EQ(font, FrameworkState::Get().GetFont(1));
    EXPECT_TRUE(multiline);
    ASSERT_NE(frameLabel, nullptr);
    EXPECT_TRUE(SameRect(frameLabel->GetPos(), RECT{20, 20, 220, 50}));
    EXPECT_NE(frameLabel->GetPicture(), nullptr);
}

}  // namespace
