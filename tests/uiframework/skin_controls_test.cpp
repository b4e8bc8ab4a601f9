// Buttons and labels in a skinned frame under Wine, driven by real pointer
// input and read back from the window.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "uiframework/framework_state.h"
#include "uiframework/markup_text.h"
#include "uiframework/skin_fixture.h"
#include "uiframework/skin_test_windows.h"
#include "uiframework/ui_test_host.h"
#include "uiframework/ui_vscrollbar.h"

using namespace test_support;

namespace {

// Each state has its own solid colour, so one pixel read back from the window tells which frame
// was drawn.
constexpr COLORREF kNormal = RGB(200, 0, 0);
constexpr COLORREF kHot = RGB(0, 200, 0);
constexpr COLORREF kPushed = RGB(0, 0, 200);
constexpr COLORREF kDisabled = RGB(100, 100, 100);
constexpr COLORREF kText = RGB(255, 255, 255);

// A strip of four solid frames: normal, hot, pushed, disabled.
std::unique_ptr<Gdiplus::Bitmap> Strip(int frameWidth, int height) {
    // The frames lie side by side: for a button 80 wide the strip is 320 wide and the pushed frame
    // starts at x 160. The order of the colours below must therefore match the order of the
    // states.
    auto strip = std::make_unique<Gdiplus::Bitmap>(frameWidth * 4, height, PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(strip.get());
    const std::array<COLORREF, 4> colors = {kNormal, kHot, kPushed, kDisabled};
    for (int i = 0; i < 4; ++i) {
        // Full alpha, so the pixel on screen equals the frame's colour exactly and can be compared
        // without a tolerance.
        Gdiplus::SolidBrush brush(
            Gdiplus::Color(255, GetRValue(colors[i]), GetGValue(colors[i]), GetBValue(colors[i])));
        graphics.FillRectangle(&brush, i * frameWidth, 0, frameWidth, height);
    }
    return strip;
}

class SkinControls : public SkinTest {
protected:
    // The callback creates the controls while the frame is being opened. A failed ASSERT in a
    // helper leaves only the helper, not the test that called it.
    void Open(const std::function<void(TestFrame&)>& build) {
        ASSERT_TRUE(frame.Open(RECT{40, 40, 440, 340}, build, 0));
        Pump(30);
    }
    // Real pointer input arrives through the message queue, so this waits until the manager has
    // seen the new position; the extra pumping lets the messages that follow from it be handled
    // before the next check.
    void MoveTo(int x, int y) {
        PointerToClient(frame.Handle(), x, y);
        PumpUntil([&] {
            const POINT at = frame.Manager().GetMousePos();
            return at.x == x && at.y == y;
        });
        Pump(20);
    }
    void Press() {
        LeftButton(true);
        Pump(40);
    }
    void Release() {
        LeftButton(false);
        Pump(40);
    }
    void Click(int x, int y) {
        MoveTo(x, y);
        Press();
        Release();
    }
    // A change of state only marks the area as needing paint. Forcing the update first makes sure
    // that the pixel shows the present state.
    COLORREF Pixel(int x, int y) {
        ::UpdateWindow(frame.Handle());
        return WindowPixel(frame.Handle(), x, y);
    }
    CUIButton* MakeStripButton(TestFrame& f, int id, RECT r) {
        CUIButton* button = f.CreateButton(id, r.left, r.top, r.right, r.bottom);
        // The temporary strip is destroyed at the end of this statement, so nothing may go on
        // using this bitmap afterwards. Its frame size equals the button's, so each frame covers
        // the button completely.
        button->SetPicture(Strip(r.right - r.left, r.bottom - r.top).get());
        return button;
    }

    TestFrame frame;
};

TEST_F(SkinControls, TheFourPictureFramesFollowNormalHotPushedAndDisabled) {
    CUIButton* button = nullptr;
    Open([&](TestFrame& f) { button = MakeStripButton(f, 1, RECT{20, 20, 100, 50}); });
    EXPECT_EQ(Pixel(30, 25), kNormal);
    MoveTo(60, 35);
    EXPECT_EQ(Pixel(30, 25), kHot);
    Press();
    EXPECT_EQ(Pixel(30, 25), kPushed);
    // The button is still held here, so this checks the look during a drag and not after a
    // release.
    MoveTo(200, 200);
    EXPECT_EQ(Pixel(30, 25), kNormal) << "dragged off: neither pushed nor hot";
    MoveTo(60, 35);
    EXPECT_EQ(Pixel(30, 25), kPushed) << "back over it while the button is held";
    Release();
    EXPECT_EQ(Pixel(30, 25), kHot);
    EXPECT_EQ(frame.CountNotifications(NotifyClick, 1), 1);

    // Released away from the button: no click.
    Press();
    // The pointer was still over the button at this press, so only the place of the release
    // differs from the click counted above.
    MoveTo(200, 200);
    Release();
    EXPECT_EQ(frame.CountNotifications(NotifyClick, 1), 1);

    button->SetEnabled(false);
    EXPECT_EQ(Pixel(30, 25), kDisabled);
    Click(60, 35);
    EXPECT_EQ(frame.CountNotifications(NotifyClick, 1), 1) << "a disabled button does not click";
    EXPECT_EQ(Pixel(30, 25), kDisabled);
}

TEST_F(SkinControls, AToggleInAGroupUnchecksTheOthersAndStaysCheckedWhenClickedAgain) {
    CUIButton* buttons[3] = {};
    Open([&](TestFrame& f) {
        for (int i = 0; i < 3; ++i) {
            buttons[i] = MakeStripButton(f, 11 + i, RECT{20 + 90 * i, 20, 100 + 90 * i, 50});
            buttons[i]->SetCheckKind(ButtonToggle);
            // The group is given as a range of control ids and includes both ends, 11 to 13.
            buttons[i]->SetGroup(11, 13);
        }
    });
    Click(60, 35);
    EXPECT_EQ(buttons[0]->GetCheck(), 1);
    // The pointer is moved away first, so that the hot frame cannot hide what a checked button
    // looks like at rest.
    MoveTo(300, 200);
    EXPECT_EQ(Pixel(30, 25), kPushed) << "a checked member shows pressed";
    EXPECT_EQ(Pixel(120, 25), kNormal);

    Click(150, 35);
    EXPECT_EQ(buttons[0]->GetCheck(), 0);
    EXPECT_EQ(buttons[1]->GetCheck(), 1);
    Click(150, 35);
    EXPECT_EQ(buttons[1]->GetCheck(), 1) << "clicking it again keeps it checked";
    EXPECT_EQ(buttons[2]->GetCheck(), 0);
    MoveTo(300, 200);
    EXPECT_EQ(Pixel(30, 25), kNormal);
    EXPECT_EQ(Pixel(120, 25), kPushed);
    // Both clicks on the second button are reported, although the second one changed nothing.
    EXPECT_EQ(frame.CountNotifications(NotifyClick, 12), 2);

    // Checking through the interface unchecks the group too.
    auto* checked = static_cast<IUIChecked*>(buttons[2]->FindInterface(L"UIChecked"));
    ASSERT_NE(checked, nullptr);
    checked->SetCheck(1);
    EXPECT_EQ(buttons[1]->GetCheck(), 0);
}

// The presses alternate: the first checks and notifies, the second unchecks silently, the third
// checks and notifies again. That is why the count ends at 2 after three presses.
TEST_F(SkinControls, AToggleThatActsOnPressClicksOnPressNotOnRelease) {
    CUIButton* button = nullptr;
    Open([&](TestFrame& f) {
        button = MakeStripButton(f, 1, RECT{20, 20, 100, 50});
        button->SetCheckKind(ButtonToggleOnPress);
    });
    MoveTo(60, 35);
    Press();
    EXPECT_EQ(frame.CountNotifications(NotifyClick, 1), 1);
    EXPECT_EQ(button->GetCheck(), 1);
    Release();
    EXPECT_EQ(frame.CountNotifications(NotifyClick, 1), 1);
    Press();
    Release();
    EXPECT_EQ(button->GetCheck(), 0);
    EXPECT_EQ(frame.CountNotifications(NotifyClick, 1), 1) << "unchecking does not act";
    Press();
    Release();
    EXPECT_EQ(frame.CountNotifications(NotifyClick, 1), 2);
}

// Unlike the toggle that acts on press, a check box reports unchecking as well, so two clicks give
// two notifications.
TEST_F(SkinControls, ACheckBoxTogglesAndClicksOnRelease) {
    CUIButton* box = nullptr;
    Open([&](TestFrame& f) {
        box = f.CreateButton(5, 20, 20, 200, 44, L"Tanks");
        box->SetCheckKind(ButtonCheckBox);
    });
    Click(30, 32);
    EXPECT_EQ(box->GetCheck(), 1);
    EXPECT_EQ(frame.CountNotifications(NotifyClick, 5), 1);
    Click(30, 32);
    EXPECT_EQ(box->GetCheck(), 0);
    EXPECT_EQ(frame.CountNotifications(NotifyClick, 5), 2);
}

TEST_F(SkinControls, ButtonCaptionsAndMeasure) {
    CUIButton* button = nullptr;
    Open([&](TestFrame& f) {
        button = MakeStripButton(f, 1, RECT{20, 20, 120, 50});
        button->SetText(L"&Save");
        button->SetTextColors(kText, kText, kText, kText);
    });
    // The letter after the ampersand becomes the shortcut, in the case in which it was written.
    EXPECT_EQ(button->GetShortcut(), L'S');
    // The caption is centred in white on the red frame.
    bool white = false;
    // Row 35 is the middle of the button, which runs from 20 to 50. The frames contain no white,
    // so one white pixel in that row can come only from the caption.
    for (int x = 20; x < 120; ++x) white = white || Pixel(x, 35) == kText;
    EXPECT_TRUE(white);
    const TEXTMETRICW tm = FrameworkState::Get().GetTextMetrics(1, nullptr);
    const SIZE size = button->Measure(0, 0);
    // The rectangle starts at 0 and is far wider than the text, so after DT_CALCRECT its right
    // edge is the caption's width. The button adds 8 to that width, and 4 to the height of the
    // font.
    RECT measured{0, 0, 9999, 20};
    DrawMarkupText(frame.Manager().GetHostDC(), nullptr, measured, L"&Save", 0, NoColor, nullptr, nullptr,
                   DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(size.cx, measured.right + 8);
    EXPECT_EQ(size.cy, tm.tmHeight + 4);
    // A fixed width replaces the measured text but still gets the 8 pixels added: 85 in all.
    button->SetFixedWidth(77);
    EXPECT_EQ(button->Measure(0, 0).cx, 77 + 8);
}

// Whether some row inside rect is (nearly) all in colour: an underline.
bool HasUnderline(HWND wnd, const RECT& rect, COLORREF color) {
    HDC dc = ::GetDC(wnd);
    bool found = false;
    for (int y = rect.top; y < rect.bottom && !found; ++y) {
        int matching = 0;
        for (int x = rect.left; x < rect.right; ++x) matching += ::GetPixel(dc, x, y) == color;
        // One pixel may be missing: a link 30 wide needs 29 matching pixels in one row.
        found = matching >= (rect.right - rect.left) - 1;
    }
    ::ReleaseDC(wnd, dc);
    return found;
}

TEST_F(SkinControls, LabelLinksClickUnderlineOnHoverAndAnswerTheRightButton) {
    CUILabel* label = nullptr;
    Open([&](TestFrame& f) {
        label = f.CreateLabel(20, 20, 80, 300, 100, L"<a>Open</a> and <a>more</a>");
        label->SetTextColors(kText, NoColor);
    });
    ::UpdateWindow(frame.Handle());
    ASSERT_EQ(label->GetLinkCount(), 2);
    // The label asks for cursor messages because it has links; a label without links has no input
    // flags.
    EXPECT_EQ(label->GetInputFlags() & FlagWantsCursor, static_cast<UINT>(FlagWantsCursor));
    const RECT first = label->GetLinkRect(0);
    const RECT second = label->GetLinkRect(1);
    EXPECT_LT(first.right, second.left);

    EXPECT_FALSE(HasUnderline(frame.Handle(), first, kText));
    MoveTo((first.left + first.right) / 2, (first.top + first.bottom) / 2);
    ::UpdateWindow(frame.Handle());
    EXPECT_TRUE(HasUnderline(frame.Handle(), first, kText)) << "the hovered link is underlined";
    EXPECT_FALSE(HasUnderline(frame.Handle(), second, kText)) << "only that one";
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));

    Press();
    Release();
    EXPECT_EQ(frame.CountNotifications(NotifyLinkClick, 20), 1);
    // The middle between the two links falls on the plain word, on the same row as the links.
    Click((first.right + second.left) / 2, (first.top + first.bottom) / 2);
    EXPECT_EQ(frame.CountNotifications(NotifyLinkClick, 20), 1) << "the text between links is no link";
    MoveTo(200, 200);
    ::UpdateWindow(frame.Handle());
    EXPECT_FALSE(HasUnderline(frame.Handle(), first, kText));

    MoveTo(25, 90);
    RightButton(true);
    RightButton(false);
    Pump(40);
    EXPECT_EQ(frame.CountNotifications(NotifyRightClick, 20), 1);

    // A disabled label gives no hand and no link click.
    label->SetEnabled(false);
    // This is the second link, which would show the hand and react to a click if the label were
    // enabled.
    MoveTo((second.left + second.right) / 2, (second.top + second.bottom) / 2);
    EXPECT_NE(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
    Press();
    Release();
    EXPECT_EQ(frame.CountNotifications(NotifyLinkClick, 20), 1);
}

// A link of one character would be a tiny target, so its area grows to the whole label: 20 to 300,
// although the letter itself is only a few pixels wide.
TEST_F(SkinControls, AOneCharacterLinkIsClickableOverTheWholeLabel) {
    CUILabel* label = nullptr;
    CUILabel* picture = nullptr;
    Open([&](TestFrame& f) {
        label = f.CreateLabel(21, 20, 110, 300, 130, L"<a>x</a>");
        picture = f.CreateLabel(22, 20, 150, 120, 200);
        auto dot = std::make_unique<Gdiplus::Bitmap>(10, 10, PixelFormat32bppARGB);
        picture->SetPicture(dot.get());
        picture->SetPictureIsLink(true);
    });
    ::UpdateWindow(frame.Handle());
    const RECT link = label->GetLinkRect(0);
    EXPECT_EQ(link.left, 20);
    EXPECT_EQ(link.right, 300);
    Click(290, 120);
    EXPECT_EQ(frame.CountNotifications(NotifyLinkClick, 21), 1);

    // A picture label without text is one link over its picture, centred.
    ASSERT_EQ(picture->GetLinkCount(), 1);
    // The label is 100 wide and 50 high and the picture 10 by 10, so it starts at 20 + (100 - 10)
    // / 2 = 65 across and 150 + (50 - 10) / 2 = 170 down.
    const RECT area = picture->GetLinkRect(0);
    EXPECT_EQ(area.left, 65);
    EXPECT_EQ(area.top, 170);
    EXPECT_EQ(area.right, 75);
    // This point is inside the label but outside the picture, so it must not count as the link.
    Click(25, 155);
    EXPECT_EQ(frame.CountNotifications(NotifyLinkClick, 22), 0);
    Click(70, 175);
    EXPECT_EQ(frame.CountNotifications(NotifyLinkClick, 22), 1);
}

TEST_F(SkinControls, LabelBackgroundBordersAndPicturePlacement) {
    CUILabel* label = nullptr;
    Open([&](TestFrame& f) {
        label = f.CreateLabel(30, 20, 20, 80, 60);
        label->SetBackColor(RGB(10, 20, 30));
        label->SetOuterBorderColor(RGB(200, 0, 0));
        label->SetInnerBorderColor(RGB(0, 200, 0));
        // Wider than the label's inside: squeezed to it, from its left edge.
        auto wide = std::make_unique<Gdiplus::Bitmap>(100, 10, PixelFormat32bppARGB);
        {
            // The inner block ends the drawing object before the bitmap is handed to the label, so
            // the drawing is complete by then.
            Gdiplus::Graphics graphics(wide.get());
            Gdiplus::SolidBrush blue(Gdiplus::Color(255, 0, 0, 250));
            graphics.FillRectangle(&blue, 0, 0, 100, 10);
        }
        label->SetPicture(wide.get());
    });
    EXPECT_EQ(Pixel(20, 20), RGB(200, 0, 0));
    // Right and bottom edges are exclusive, so 79 and 59 are the label's last column and row.
    EXPECT_EQ(Pixel(79, 59), RGB(200, 0, 0));
    EXPECT_EQ(Pixel(21, 21), RGB(0, 200, 0));
    EXPECT_EQ(Pixel(25, 25), RGB(10, 20, 30));
    // Squeezed pictures are smoothed at their edges: look a little inside.
    EXPECT_EQ(Pixel(24, 40), RGB(0, 0, 250)) << "starts at the inner edge";
    EXPECT_EQ(Pixel(75, 40), RGB(0, 0, 250)) << "ends at the inner edge";
    // The two borders leave rows 22 to 57. A picture 10 high is centred at 22 + 13 = 35 and ends
    // before 45, so rows 33 and 46 must show the background. Only the width is squeezed, the
    // height stays.
    EXPECT_EQ(Pixel(50, 33), RGB(10, 20, 30)) << "centred vertically: 10 high in 36, from 35";
    EXPECT_EQ(Pixel(50, 38), RGB(0, 0, 250));
    EXPECT_EQ(Pixel(50, 46), RGB(10, 20, 30));
}

TEST_F(SkinControls, LabelStylesAndShortcut) {
    CUILabel label;
    // A style without word break is made single-line and vertically centred, as DrawText honours
    // DT_VCENTER only together with DT_SINGLELINE. With word break the style stays as given.
    label.SetTextStyle(DT_CENTER);
    EXPECT_EQ(label.GetTextStyle(), static_cast<UINT>(DT_CENTER | DT_SINGLELINE | DT_VCENTER));
    label.SetTextStyle(DT_WORDBREAK);
    EXPECT_EQ(label.GetTextStyle(), static_cast<UINT>(DT_WORDBREAK));
    // The attribute adds its alignment to the present style and does not replace it.
    label.SetAttribute(L"align", L"right");
    EXPECT_EQ(label.GetTextStyle(), static_cast<UINT>(DT_WORDBREAK | DT_RIGHT));
    label.SetText(L"Na&me");
    EXPECT_EQ(label.GetShortcut(), L'm');
    EXPECT_EQ(label.GetInputFlags(), 0u) << "no links";
    EXPECT_STREQ(label.GetTypeName(), L"LabelPanelUI");
    CUIButton button;
    EXPECT_STREQ(button.GetTypeName(), L"ButtonUI");
    // The result is compared with the control base of the object, since a pointer to another base
    // could have a different address.
    EXPECT_EQ(button.FindInterface(L"Control"), static_cast<CUIControl*>(&button));
    EXPECT_EQ(button.FindInterface(L"Container"), nullptr);
}

}  // namespace

namespace {

// The thumb takes the page's share of the track, 84 * 100 / 400 = 21, and 84 - 21 = 63 pixels
// remain for it to travel.
TEST(SliderParts, ArrowsTrackAndAThumbForThePage) {
    // 8 wide, 100 high: arrows of 8, a track of 84; a page of 100 in 400 gives a 21-pixel thumb.
    const SliderParts top = ComputeSliderParts(RECT{0, 0, 8, 100}, 0, 400, 100, 0);
    EXPECT_EQ(top.upArrow.bottom, 8);
    EXPECT_EQ(top.downArrow.top, 92);
    EXPECT_EQ(top.thumb.top, 8);
    EXPECT_EQ(top.thumb.bottom, 29);
    EXPECT_EQ(top.movable, 63);
    // At position 0 the thumb touches the upper arrow, so nothing is left of the track above it.
    EXPECT_TRUE(::IsRectEmpty(&top.trackAbove));
    // The last position is 300, the range less one page. There the thumb has travelled all 63
    // pixels and ends at the lower arrow.
    const SliderParts end = ComputeSliderParts(RECT{0, 0, 8, 100}, 0, 400, 100, 300);
    EXPECT_EQ(end.thumb.bottom, 92);
    EXPECT_TRUE(::IsRectEmpty(&end.trackBelow));
    const SliderParts middle = ComputeSliderParts(RECT{0, 0, 8, 100}, 0, 400, 100, 150);
    // Halfway, 63 * 150 / 300 is 31.5, which is rounded up to 32.
    EXPECT_EQ(middle.thumb.top, 8 + 32);
    // A tiny page still gets a thumb that can be caught.
    EXPECT_EQ(ComputeSliderParts(RECT{0, 0, 8, 100}, 0, 100000, 1, 0).thumb.bottom, 16);
}

// A container that records the scroll events its slider hands it.
class ScrollRecorder : public CUIContainer {
public:
    // Records the scroll code and then passes the event on, so the container still behaves as it
    // normally would.
    void HandleEvent(UIEvent& event) override {
        if (event.type == EventScroll) scrolls.push_back(event.wParam);
        CUIContainer::HandleEvent(event);
    }
    std::vector<WPARAM> scrolls;
};

TEST_F(SkinControls, TheSliderMovesByLinesPagesDragAndWheelAndTellsItsContainer) {
    // (A container's own slider sits right of the container, outside what it
    // hit-tests and paints, so the slider is put inside a container here.)
    ScrollRecorder* container = nullptr;
    CUIVScrollBar* bar = nullptr;
    Open([&](TestFrame& f) {
        container = new ScrollRecorder();
        bar = new CUIVScrollBar();
        static_cast<IContainerUI*>(container)->Add(bar);
        static_cast<IContainerUI*>(f.Root())->Add(container);
        // With the container at 20 to 120 the arrows cover 20 to 36 and 104 to 120, which is where
        // the clicks below aim.
        container->SetPos(RECT{220, 20, 236, 120});  // the first child gets it all
        bar->SetScrollRange(0, 400);
        bar->SetPageSize(100);
        bar->SetLineSize(20);
    });
    // Arrows of 16 at both ends, a track of 68 and a thumb of 17 that travels 51.
    std::vector<WPARAM> codes;
    frame.onNotify = [&](TestFrame&, UINotification& n) {
        if (n.type == NotifyValueChanged) codes.push_back(n.wParam);
    };

    Click(228, 112);  // the down arrow: one line of 20
    EXPECT_EQ(bar->GetScrollPos(), 20);
    Click(228, 28);  // the up arrow
    EXPECT_EQ(bar->GetScrollPos(), 0);
    EXPECT_EQ(codes, (std::vector<WPARAM>{ScrollLineDown, ScrollLineUp}));
    // The listener and the container must both learn of each move, with the same codes in the same
    // order.
    EXPECT_EQ(container->scrolls, (std::vector<WPARAM>{ScrollLineDown, ScrollLineUp}));

    // Holding the track below the thumb pages on every 500 ms until the end.
    codes.clear();
    // At position 0 the thumb covers 36 to 53, so 90 is on the track below it.
    MoveTo(228, 90);
    Press();
    EXPECT_EQ(bar->GetScrollPos(), 100);
    // Long enough for the repeats at 500 and 1000 ms, and short of a third at 1500.
    Pump(1150);
    Release();
    EXPECT_EQ(bar->GetScrollPos(), 300) << "a page at the press and two repeats, clamped at 400 - 100";
    EXPECT_EQ(codes, (std::vector<WPARAM>{ScrollPageDown, ScrollPageDown, ScrollPageDown}));
    Pump(600);
    EXPECT_EQ(bar->GetScrollPos(), 300) << "the repeat stops with the release";

    // Dragging the thumb up follows the pointer in whole lines.
    codes.clear();
    const RECT thumb = bar->ThumbRect();
    // The track starts at 36 and the thumb has travelled all 51 pixels.
    EXPECT_EQ(thumb.top, 87);
    MoveTo(228, 95);
    Press();
    MoveTo(228, 65);  // 30 of 51 pixels: 176 of 300 up, to 123.5, down to a whole line
    Release();
    EXPECT_EQ(bar->GetScrollPos(), 120);
    ASSERT_FALSE(codes.empty());
    // Only the last code is checked, since the number of codes sent during the drag depends on how
    // many moves arrive.
    EXPECT_EQ(codes.back(), static_cast<WPARAM>(ScrollThumbPosition));
    EXPECT_EQ(container->scrolls.back(), static_cast<WPARAM>(ScrollThumbPosition));

    // The wheel reaches the focused slider: one line down for a notch towards the user.
    codes.clear();
    ::SetForegroundWindow(frame.Handle());
    ::SetFocus(frame.Handle());
    // The system delivers the wheel to a window and the manager passes it to its focused control,
    // so both the window and the slider need the focus.
    ASSERT_EQ(frame.Manager().GetFocus(), bar) << "the press focused the slider";
    INPUT wheel{};
    wheel.type = INPUT_MOUSE;
    wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
    // The field is unsigned, so the negative notch is stored through a cast.
    wheel.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
    ::SendInput(1, &wheel, sizeof(wheel));
    // SendInput returns before the message is handled, so the test waits for the first code to
    // arrive.
    PumpUntil([&] { return !codes.empty(); }, 1500);
    EXPECT_EQ(bar->GetScrollPos(), 140);
    EXPECT_EQ(codes, std::vector<WPARAM>{ScrollLineDown});
}

}  // namespace
