// What the thumbnail list puts on screen: the frame of each entry's state, the
// background around cells, the overlay button, and the scroll-bar skin parts.
#include "list_fixture.h"
#include "thumblist/scroll_kit.h"
#include "thumblist/strip_bitmap.h"

namespace thumbtest {
namespace {

class ListPaint : public ListFixture {
protected:
    void Settle() {
        ::UpdateWindow(list->GetHwnd());
        Pump();
    }
    POINT Middle(int index) const { return PointIn(index, grid.cellWidth / 2, grid.cellHeight / 2); }
};

TEST_F(ListPaint, EachCellShowsTheFrameOfItsStateOverTheBackground) {
    MakeList();
    std::vector<ThumbItem> items(20);
    for (int i = 0; i < 20; ++i) {
        items[i].picture = MakeStrip(i, grid.cellWidth, grid.cellHeight);
        items[i].tag = TagOf(i);
    }
    items[7].state = kThumbDisabled;
    list->SetItems(items);
    Send(WM_VSCROLL, SB_LINEDOWN);  // rows 1.. now at the top
    SendAt(WM_LBUTTONUP, Middle(6));
    SendAt(WM_MOUSEMOVE, Middle(5));
    Settle();

    EXPECT_EQ(ClientPixel(Middle(4)), FrameColour(4, kThumbNormal));
    EXPECT_EQ(ClientPixel(Middle(5)), FrameColour(5, kThumbHot));
    EXPECT_EQ(ClientPixel(Middle(6)), FrameColour(6, kThumbSelected));
    EXPECT_EQ(ClientPixel(Middle(7)), FrameColour(7, kThumbDisabled));
    EXPECT_EQ(ClientPixel(Middle(13)), FrameColour(13, kThumbNormal));
    EXPECT_EQ(ClientPixel(PointIn(4, 0, 0)), FrameColour(4, kThumbNormal)) << "cell corner at client (0, 0)";
    EXPECT_EQ(ClientPixel(Gap(4)), kBackground);
    EXPECT_EQ(ClientPixel(PointIn(8, 5, grid.cellHeight + 2)), kBackground) << "between rows";
    EXPECT_EQ(ClientPixel(POINT{grid.clientWidth - 2, 5}), kBackground) << "right of the last column";
}

// Strips whose pixels are in a DIB section are copied or blended by GDI: each
// cell still shows the frame of its state, a translucent strip over the background.
TEST_F(ListPaint, StripsInDibSectionsShowTheFrameOfTheirState) {
    struct Case {
        const char* name;
        BYTE alpha;
    } cases[] = {{"opaque", 255}, {"translucent", 128}, {"clear", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeList();
        std::vector<ThumbItem> items(12);
        for (int i = 0; i < 12; ++i) {
            const int w = grid.cellWidth;
            std::vector<uint32_t> argb(static_cast<size_t>(4 * w * grid.cellHeight));
            for (size_t p = 0; p < argb.size(); ++p) {
                const COLORREF colour = FrameColour(i, static_cast<int>(p % static_cast<size_t>(4 * w)) / w);
                argb[p] = (uint32_t{c.alpha} << 24) | (uint32_t{GetRValue(colour)} << 16) |
                          (uint32_t{GetGValue(colour)} << 8) | GetBValue(colour);
            }
            items[i].picture = thumbstrip::MakeStrip(argb.data(), 4 * w, grid.cellHeight, c.alpha == 255);
            ASSERT_NE(items[i].picture, nullptr);
            items[i].tag = TagOf(i);
        }
        items[3].state = kThumbSelected;
        items[4].state = kThumbDisabled;
        list->SetItems(std::move(items));  // the strips themselves, not GDI+ clones
        ::InvalidateRect(list->GetHwnd(), nullptr, FALSE);
        Settle();
        auto expected = [&](int index, int frame) {
            const COLORREF f = FrameColour(index, frame);
            auto mix = [&](int front, int back) { return (front * c.alpha + back * (255 - c.alpha) + 127) / 255; };
            return RGB(mix(GetRValue(f), GetRValue(kBackground)), mix(GetGValue(f), GetGValue(kBackground)),
                       mix(GetBValue(f), GetBValue(kBackground)));
        };
        for (auto [index, frame] : {std::pair{2, int{kThumbNormal}}, std::pair{3, int{kThumbSelected}},
                                    std::pair{4, int{kThumbDisabled}}, std::pair{11, int{kThumbNormal}}}) {
            const COLORREF shown = ClientPixel(Middle(index));
            const COLORREF want = expected(index, frame);
            EXPECT_NEAR(GetRValue(shown), GetRValue(want), 2) << index;
            EXPECT_NEAR(GetGValue(shown), GetGValue(want), 2) << index;
            EXPECT_NEAR(GetBValue(shown), GetBValue(want), 2) << index;
        }
        EXPECT_EQ(ClientPixel(Gap(2)), kBackground);
        list.reset();
    }
}

// The strip is also an ordinary GDI+ bitmap over the same pixels: what GDI+ reads
// back (straight alpha) is what went in, and a copy of a GDI+ bitmap keeps its
// pixels and finds out whether it is opaque.
TEST(StripBitmap, GdiPlusSeesThePixelsThatWentIn) {
    const uint32_t argb[] = {0xFF102030, 0x80FF8040, 0x00000000, 0xFFFFFFFF, 0x40204080, 0xC0C0C0C0};
    std::unique_ptr<thumbstrip::StripBitmap> strip = thumbstrip::MakeStrip(argb, 3, 2, false);
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->Opaque());
    Gdiplus::Bitmap plain(3, 2, PixelFormat32bppARGB);
    for (int k = 0; k < 6; ++k) {
        Gdiplus::Color read;
        ASSERT_EQ(strip->GetPixel(k % 3, k / 3, &read), Gdiplus::Ok);
        const uint32_t want = argb[k];
        EXPECT_EQ(read.GetA(), want >> 24) << k;
        if ((want >> 24) >= 0x40) {
            // Premultiplying loses a little of a faint colour.
            EXPECT_NEAR(read.GetR(), (want >> 16) & 0xFF, 3) << k;
            EXPECT_NEAR(read.GetB(), want & 0xFF, 3) << k;
        }
        plain.SetPixel(k % 3, k / 3, Gdiplus::Color(want));
    }
    std::unique_ptr<thumbstrip::StripBitmap> copy = thumbstrip::StripFrom(plain);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->Opaque());
    Gdiplus::Color corner;
    copy->GetPixel(0, 0, &corner);
    EXPECT_EQ(corner.GetValue(), 0xFF102030u);

    Gdiplus::Bitmap solid(2, 2, PixelFormat32bppRGB);
    std::unique_ptr<thumbstrip::StripBitmap> opaque = thumbstrip::StripFrom(solid);
    ASSERT_NE(opaque, nullptr);
    EXPECT_TRUE(opaque->Opaque());
    EXPECT_EQ(thumbstrip::MakeStrip(argb, 0, 2, true), nullptr);
    EXPECT_EQ(thumbstrip::MakeStrip(nullptr, 3, 2, true), nullptr);
}

TEST_F(ListPaint, AnEmptyListIsAllBackground) {
    MakeList();
    Fill(0);
    ::InvalidateRect(list->GetHwnd(), nullptr, FALSE);
    Settle();
    for (POINT pt : {POINT{0, 0}, POINT{100, 60}, POINT{grid.clientWidth - 1, grid.clientHeight - 1}})
        EXPECT_EQ(ClientPixel(pt), kBackground);
}

TEST_F(ListPaint, TheOverlayButtonShowsOnlyOnHotAndSelectedEntries) {
    // The item grid's geometry: frames 162 wide, the button at (139, 19)-(159, 39).
    GridShape items{162, 42, 6, 5, 2, 340, 200};
    MakeList(items);
    list->EnableOverlay(true);
    list->SetOverlayRect(139, 19, 159, 39);
    std::unique_ptr<Gdiplus::Bitmap> button = MakeOverlay(20, 20);
    list->SetOverlayImage(button.get());
    std::vector<ThumbItem> entries(4);
    for (int i = 0; i < 4; ++i) {
        entries[i].picture = MakeStrip(i, 162, 42);
        entries[i].tag = TagOf(i);
    }
    entries[3].state = kThumbDisabled;
    list->SetItems(entries);
    const POINT offButton1 = PointIn(1, 10, 10);
    const POINT onButton2 = PointIn(2, 145, 25);
    SendAt(WM_LBUTTONUP, offButton1);               // entry 1 selected, button normal
    SendAt(WM_MOUSEMOVE, onButton2);                // entry 2 hot, button hot
    SendAt(WM_LBUTTONDOWN, onButton2, MK_LBUTTON);  // ... and pressed
    SendAt(WM_MOUSEMOVE, PointIn(3, 145, 25));      // over the disabled entry's button
    SendAt(WM_MOUSEMOVE, onButton2, MK_LBUTTON);
    Settle();

    const auto buttonPixel = [&](int index) { return ClientPixel(PointIn(index, 149, 29)); };
    EXPECT_EQ(buttonPixel(0), FrameColour(0, kThumbNormal)) << "no button on a normal entry";
    EXPECT_EQ(buttonPixel(1), kOverlayColours[kOverlayNormal]);
    EXPECT_EQ(ClientPixel(offButton1), FrameColour(1, kThumbSelected)) << "the rest of the frame is untouched";
    EXPECT_EQ(buttonPixel(2), kOverlayColours[kOverlayPressed]);
    EXPECT_EQ(buttonPixel(3), FrameColour(3, kThumbDisabled)) << "the disabled frame is never overdrawn";

    // Released on the button: entry 2 is selected with a hot button, and entry 1,
    // back to normal, shows its plain stored frame again.
    SendAt(WM_LBUTTONUP, onButton2);
    // Redrawing the one released entry leaves its neighbours on screen.
    EXPECT_EQ(ClientPixel(PointIn(0, 80, 20)), FrameColour(0, kThumbNormal));
    EXPECT_EQ(ClientPixel(PointIn(3, 80, 20)), FrameColour(3, kThumbDisabled));
    ::InvalidateRect(list->GetHwnd(), nullptr, FALSE);
    Settle();
    EXPECT_EQ(buttonPixel(2), kOverlayColours[kOverlayHot]);
    EXPECT_EQ(buttonPixel(1), FrameColour(1, kThumbNormal));
}

// The bar's parts as the kit asks for them, drawn into a bitmap of our own.
class ScrollSkinDrawing : public ListPaint {
protected:
    static constexpr COLORREF kUntouched = RGB(1, 2, 3);
    static constexpr int kPartHeight = 60;

    void SetUp() override {
        ListPaint::SetUp();
        dc_ = ::CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), kBarWidth, -kPartHeight, 1, 32, BI_RGB};
        void* bits = nullptr;
        bitmap_ = ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        old_ = ::SelectObject(dc_, bitmap_);
    }
    void TearDown() override {
        ::SelectObject(dc_, old_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(dc_);
        ListPaint::TearDown();
    }
    LRESULT Draw(DWORD stage, int bar, UINT part, UINT state) {
        platform::ScopedBrush fill(::CreateSolidBrush(kUntouched));
        const RECT all{0, 0, kBarWidth, kPartHeight};
        ::FillRect(dc_, &all, fill.Get());
        scrollkit::CustomDraw cd{};
        cd.header = {list->GetHwnd(), CListThum::kControlId, scrollkit::kCustomDrawCode};
        cd.drawStage = stage;
        cd.dc = dc_;
        cd.part = all;
        cd.partCode = part;
        cd.partState = state;
        cd.bar = bar;
        return Send(WM_NOTIFY, CListThum::kControlId, reinterpret_cast<LPARAM>(&cd));
    }
    COLORREF At(int x, int y) const { return ::GetPixel(dc_, x, y); }

    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

TEST_F(ScrollSkinDrawing, PartsComeFromTheSkinGridByPartCodeAndState) {
    MakeList();
    struct Case {
        UINT part;
        UINT state;
        int column;
        int row;
    } const cases[] = {
        {SB_LINEUP, 0, 0, 0},
        {SB_LINEUP, CDIS_HOT, 1, 0},
        {SB_LINEUP, CDIS_SELECTED, 2, 0},
        {SB_LINEUP, CDIS_DISABLED, 0, 0},
        {SB_LINEDOWN, 0, 0, 1},
        {SB_LINEDOWN, CDIS_HOT, 1, 1},
        {SB_PAGEUP, CDIS_SELECTED, 2, 2},
        {SB_PAGEDOWN, CDIS_HOT, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "part " << c.part << " state " << c.state);
        EXPECT_EQ(Draw(CDDS_ITEMPREPAINT, SB_VERT, c.part, c.state), CDRF_SKIPDEFAULT);
        EXPECT_EQ(At(kBarWidth - 2, kPartHeight / 2), SkinColour(c.column, c.row)) << "stretched over the part";
        EXPECT_EQ(At(kBarWidth - 2, 1), SkinColour(c.column, c.row));
    }
    // Transparent skin pixels were composed over the background colour.
    Draw(CDDS_ITEMPREPAINT, SB_VERT, SB_PAGEDOWN, 0);
    EXPECT_EQ(At(1, kPartHeight / 2), kBackground);
    EXPECT_EQ(At(kBarWidth - 2, kPartHeight / 2), SkinColour(0, 2));
}

TEST_F(ScrollSkinDrawing, TheThumbIsTwoEndsABodyAndACentredGrip) {
    MakeList();
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(testing::Message() << "column " << column);
        const UINT state = column == 1 ? CDIS_HOT : column == 2 ? CDIS_SELECTED : 0;
        EXPECT_EQ(Draw(CDDS_ITEMPREPAINT, SB_VERT, SB_THUMBTRACK, state), CDRF_SKIPDEFAULT);
        const int x = kBarWidth / 2;
        EXPECT_EQ(At(x, 0), ThumbTopEndColour(column));
        EXPECT_EQ(At(x, 1), ThumbTopEndColour(column));
        EXPECT_EQ(At(x, kPartHeight - 1), ThumbBottomEndColour(column));
        EXPECT_EQ(At(x, kPartHeight - 2), ThumbBottomEndColour(column));
        EXPECT_EQ(At(x, 10), SkinColour(column, 5)) << "body";
        EXPECT_EQ(At(x, 50), SkinColour(column, 5)) << "body";
        // Grip band of the arrow length starting at (60 - 18) / 2 = 21.
        EXPECT_EQ(At(x, 22), SkinColour(column, 4));
        EXPECT_EQ(At(x, 37), SkinColour(column, 4));
    }
}

TEST_F(ScrollSkinDrawing, StagesAndBarsItDoesNotDrawAreAnsweredWithoutDrawing) {
    MakeList();
    struct Case {
        const char* what;
        DWORD stage;
        int bar;
        LRESULT answer;
    } const cases[] = {
        {"bar -2", CDDS_ITEMPREPAINT, -2, CDRF_SKIPDEFAULT},
        {"pre-paint", CDDS_PREPAINT, SB_VERT, CDRF_SKIPDEFAULT},
        {"corner box", CDDS_ITEMPREPAINT, SB_BOTH, CDRF_SKIPDEFAULT},
        {"horizontal bar", CDDS_ITEMPREPAINT, SB_HORZ, CDRF_DODEFAULT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Draw(c.stage, c.bar, SB_LINEUP, 0), c.answer);
        EXPECT_EQ(At(kBarWidth / 2, kPartHeight / 2), kUntouched);
    }
    ::ShowWindow(list->GetHwnd(), SW_HIDE);
    EXPECT_EQ(Draw(CDDS_ITEMPREPAINT, SB_VERT, SB_LINEUP, 0), CDRF_DODEFAULT) << "a hidden list draws nothing";
    EXPECT_EQ(At(kBarWidth / 2, kPartHeight / 2), kUntouched);
}

TEST_F(ScrollSkinDrawing, WithoutASkinNoPartIsDrawnAndDefaultDrawingStaysOff) {
    MakeList(GridShape{}, /*withSkin=*/false);
    EXPECT_EQ(Draw(CDDS_ITEMPREPAINT, SB_VERT, SB_LINEUP, 0), CDRF_SKIPDEFAULT);
    EXPECT_EQ(At(kBarWidth / 2, kPartHeight / 2), kUntouched);
}

TEST_F(ListPaint, TheBarOnScreenIsDrawnFromTheSkin) {
    MakeList();
    Fill(20);
    Settle();
    // Bar: right of the client area, in window coordinates (the list has no border).
    const RECT bar = scrollkit::BarRect(list->GetHwnd());
    ASSERT_EQ(bar.left, grid.clientWidth);
    ASSERT_EQ(bar.right - bar.left, kBarWidth);
    ASSERT_EQ(bar.bottom - bar.top, grid.clientHeight);
    const int x = bar.right - 2;
    EXPECT_EQ(WindowPixel(POINT{x, 5}), SkinColour(0, 0)) << "up arrow";
    EXPECT_EQ(WindowPixel(POINT{x, grid.clientHeight - 5}), SkinColour(0, 1)) << "down arrow";
    // Thumb at the top of the track (position 0), then the track below it.
    EXPECT_EQ(WindowPixel(POINT{x, kArrowLength}), ThumbTopEndColour(0));
    EXPECT_EQ(WindowPixel(POINT{x, grid.clientHeight - kArrowLength - 3}), SkinColour(0, 2));
    EXPECT_EQ(WindowPixel(POINT{bar.left + 1, grid.clientHeight - kArrowLength - 3}), kBackground);

    // At the end the thumb touches the down arrow and the track is above it.
    Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 70));
    EXPECT_EQ(WindowPixel(POINT{x, grid.clientHeight - kArrowLength - 3}), ThumbBottomEndColour(0));
    EXPECT_EQ(WindowPixel(POINT{x, kArrowLength + 2}), SkinColour(0, 2));
}

TEST_F(ListPaint, ScrollStepsCopyTheBarPartsAndOnlyANewSizeStretchesThemAgain) {
    MakeList();
    Fill(40);
    Settle();
    const unsigned long long afterFirstPaint = list->StretchedScrollPartCount();
    // At least the arrows, the track and the thumb.
    EXPECT_GE(afterFirstPaint, 4u);
    for (int step = 0; step < 6; ++step) {
        Send(WM_VSCROLL, step < 3 ? SB_LINEDOWN : SB_LINEUP);
        Settle();
    }
    EXPECT_EQ(list->StretchedScrollPartCount(), afterFirstPaint) << "the steps stretched parts again";
    const int x = kBarWidth / 2 + grid.clientWidth;
    Send(WM_VSCROLL, SB_LINEDOWN);
    Settle();
    EXPECT_EQ(WindowPixel(POINT{x, kArrowLength + 2}), SkinColour(0, 2)) << "track above the thumb";
    EXPECT_EQ(WindowPixel(POINT{x, grid.clientHeight - kArrowLength - 2}), SkinColour(0, 2)) << "track below it";

    // A shorter list has a shorter track and a shorter thumb: those are stretched
    // anew and drawn at their new size.
    const int shorter = grid.clientHeight - 40;
    ::SetWindowPos(list->GetHwnd(), nullptr, 0, 0, grid.clientWidth + kBarWidth, shorter,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Settle();
    EXPECT_GT(list->StretchedScrollPartCount(), afterFirstPaint);
    EXPECT_EQ(WindowPixel(POINT{x, shorter - 5}), SkinColour(0, 1)) << "down arrow at the new bottom";
    EXPECT_EQ(WindowPixel(POINT{x, shorter - kArrowLength - 2}), SkinColour(0, 2)) << "track down to it";
}

// Switching between lists of a few lengths (as the item categories do) gives the
// thumb a few heights: each is stretched once, then copied.
TEST_F(ListPaint, ListsOfLengthsSeenBeforeCopyTheirThumb) {
    MakeList();
    const int lengths[] = {40, 90, 150};
    auto show = [&](int count) {
        std::vector<ThumbItem> items(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) items[static_cast<size_t>(i)].tag = TagOf(i);
        list->SetItems(std::move(items));  // all at once, as the item browser fills it
        Settle();
    };
    for (int count : lengths) show(count);
    const unsigned long long afterEachOnce = list->StretchedScrollPartCount();
    for (int round = 0; round < 2; ++round) {
        for (int count : lengths) show(count);
    }
    EXPECT_EQ(list->StretchedScrollPartCount(), afterEachOnce);
    const int x = kBarWidth / 2 + grid.clientWidth;
    EXPECT_EQ(WindowPixel(POINT{x, grid.clientHeight - 5}), SkinColour(0, 1)) << "down arrow still drawn";
}

}  // namespace
}  // namespace thumbtest
