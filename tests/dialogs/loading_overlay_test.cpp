// The loading overlay: the spinner's angle sequence, one frame drawn into a DIB
// section with the real overlay pictures, and the overlay window over its owner.
#include <gtest/gtest.h>
#include <windows.h>

#include <iterator>
#include <memory>
#include <vector>

#include "dialogs/dialog_test_support.h"
#include "dialogs/dlg_mask.h"
#include "dialogs/loading_frame.h"
#include "uiframework/framework_resources.h"
#include "uiframework/gdiplus_session.h"

namespace {

using dialogs_test::OwnerWindow;
using dialogs_test::PumpPending;
using dialogs_test::PumpUntil;

TEST(SpinnerAngleTest, TurnsBy36DegreesAndWrapsTo360WithoutEverReaching0) {
    // Each entry is 36 below the one before, so ten ticks make a full turn. The tick after 36
    // gives 360 rather than 0, and the last two entries show the sequence starting over. Whole
    // numbers this small are exact in a float, which is why plain equality can be used below.
    const float expected[] = {324, 288, 252, 216, 180, 144, 108, 72, 36, 360, 324, 288};
    float angle = kSpinnerStartAngle;
    for (float next : expected) {
        angle = NextSpinnerAngle(angle);
        EXPECT_EQ(angle, next);
    }
    // Whatever the start, no tick ever yields 0 or less.
    for (float start : {0.0f, 1.0f, 35.0f, 36.0f, 37.0f, -100.0f}) EXPECT_GT(NextSpinnerAngle(start), 0.0f) << start;
}

// One frame's pixels, drawn into an 800 x 600 section.
class LoadingFrameTest : public ::testing::Test {
protected:
    // The helpers below index pixels as y * kWidth + x, so they only fit sections of exactly this
    // size.
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    // A failed ASSERT here keeps the test body from running, so the tests can use both pictures
    // without a null check.
    void SetUp() override {
        dialogs_test::UseResources();
        ASSERT_TRUE(LoadPngPicture(mask_, CDlgMask::kMaskPicture, nullptr));
        ASSERT_TRUE(LoadPngPicture(spinner_, CDlgMask::kSpinnerPicture, nullptr));
    }

    // BGRA pixels, top row first.
    std::vector<DWORD> Draw(Gdiplus::Image* mask, Gdiplus::Image* spinner, float angle) {
        // Size, pictures and angle are bound here, which leaves DrawWith to supply the device
        // context and the address that receives the pixel pointer.
        return DrawWith(
            [&](HDC dc, void** bits) { return DrawLoadingFrame(dc, kWidth, kHeight, mask, spinner, angle, bits); });
    }

    // The pixels of the section `draw` makes in a memory context, top row first.
    template <typename DrawFrame>
    std::vector<DWORD> DrawWith(DrawFrame draw) {
        platform::ScopedMemoryDc dc(::CreateCompatibleDC(nullptr));
        // A bitmap cannot be deleted while it is selected into a device context. The section is
        // destroyed before dc, in reverse order of declaration, so the bitmap the context started
        // with has to be selected back before this function returns.
        const HGDIOBJ original = ::GetCurrentObject(dc.Get(), OBJ_BITMAP);
        void* bits = nullptr;
        platform::ScopedBitmap section = draw(dc.Get(), &bits);
        std::vector<DWORD> pixels;
        // The pixels are copied while the section still exists, because bits points into its
        // memory. A failed draw gives an empty vector, which callers notice by checking the size.
        if (section && bits) pixels = TopDown(bits);
        ::SelectObject(dc.Get(), original);
        return pixels;
    }

    // A kWidth x kHeight section's bottom-up rows, top row first.
    static std::vector<DWORD> TopDown(const void* bits) {
        // Null gives an empty vector, so a size check in the test fails before any pixel is
        // indexed. GDI may batch its drawing, hence the flush before the memory is read directly.
        if (!bits) return {};
        ::GdiFlush();
        const auto* rows = static_cast<const DWORD*>(bits);
        std::vector<DWORD> pixels(static_cast<size_t>(kWidth) * kHeight);
        // Output row y is source row kHeight - 1 - y. Row 0 is therefore copied from source row
        // 599, which starts at pixel 599 * 800 = 479200, and row 599 from source row 0.
        for (int y = 0; y < kHeight; ++y)
            std::copy(rows + (kHeight - 1 - y) * kWidth, rows + (kHeight - y) * kWidth, &pixels[y * kWidth]);
        return pixels;
    }

    // Bytes in the order B, G, R, A read as a little-endian DWORD put alpha in the top eight bits.
    static BYTE Alpha(DWORD pixel) { return static_cast<BYTE>(pixel >> 24); }

    // The area is half-open like any RECT: right and bottom are not visited. Nothing is clipped,
    // so the area must lie inside the frame and both vectors must hold a full frame.
    static int CountDifferent(const std::vector<DWORD>& a, const std::vector<DWORD>& b, const RECT& area) {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) count += a[y * kWidth + x] != b[y * kWidth + x];
        return count;
    }

    // Any alpha above 0 counts, so half-transparent edge pixels of text or spinner are included.
    // The area follows the same bounds as in CountDifferent.
    static int CountOpaque(const std::vector<DWORD>& pixels, const RECT& area) {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) count += Alpha(pixels[y * kWidth + x]) != 0;
        return count;
    }

    // Declared before the bitmaps so that it is constructed first and destroyed last: GDI+ objects
    // must be gone before GDI+ shuts down.
    GdiplusSession gdiplus_;
    std::unique_ptr<Gdiplus::Bitmap> mask_;
    std::unique_ptr<Gdiplus::Bitmap> spinner_;
};

// A 90-pixel square about the frame's centre (400, 300): columns 355 to 444, rows 255 to 344.
constexpr RECT kSpinnerArea{400 - 45, 300 - 45, 400 + 45, 300 + 45};
// Rows 350 to 379 at full width, starting five rows below the spinner's square, so the two counts
// never share a pixel.
constexpr RECT kTextArea{0, 350, 800, 380};
constexpr RECT kCorner{0, 0, 100, 100};

TEST_F(LoadingFrameTest, MaskCoversTheFrameWithItsOwnTranslucency) {
    const std::vector<DWORD> frame = Draw(mask_.get(), spinner_.get(), 360);
    ASSERT_EQ(frame.size(), static_cast<size_t>(kWidth * kHeight));
    Gdiplus::Color maskCorner;
    // Pixel (10, 10) of the picture is held against frame index 10 * 800 + 10 = 8010, a spot
    // outside both the spinner's square and the text rows.
    mask_->GetPixel(10, 10, &maskCorner);
    ASSERT_GT(maskCorner.GetA(), 0) << "the mask picture is translucent, not clear";
    ASSERT_LT(maskCorner.GetA(), 255) << "the mask picture is translucent, not opaque";
    // Where only the mask is drawn, the frame carries the mask's alpha.
    EXPECT_NEAR(Alpha(frame[10 * kWidth + 10]), maskCorner.GetA(), 2);
}

TEST_F(LoadingFrameTest, SpinnerTurnsAboutTheCentreAndNothingElseChanges) {
    const std::vector<DWORD> at360 = Draw(mask_.get(), spinner_.get(), 360);
    const std::vector<DWORD> at324 = Draw(mask_.get(), spinner_.get(), 324);
    // The first angle is drawn again after a different one, so anything carried over from an
    // earlier draw would show up as a difference.
    const std::vector<DWORD> again = Draw(mask_.get(), spinner_.get(), 360);
    ASSERT_FALSE(at360.empty());
    EXPECT_GT(CountDifferent(at360, at324, kSpinnerArea), 50) << "a tick turns the spinner";
    // This strip and the next take in rows 0 to 254 and 345 to 599 at full width, the text rows
    // among them.
    EXPECT_EQ(CountDifferent(at360, at324, RECT{0, 0, kWidth, kSpinnerArea.top}), 0);
    EXPECT_EQ(CountDifferent(at360, at324, RECT{0, kSpinnerArea.bottom, kWidth, kHeight}), 0);
    EXPECT_EQ(CountDifferent(at360, again, RECT{0, 0, kWidth, kHeight}), 0) << "a frame depends on the angle only";
}

TEST_F(LoadingFrameTest, MissingPicturesLeaveTheirPartsOutButTheTextIsDrawn) {
    const std::vector<DWORD> textOnly = Draw(nullptr, nullptr, 180);
    ASSERT_FALSE(textOnly.empty());
    EXPECT_EQ(CountOpaque(textOnly, kCorner), 0) << "without the mask the corner stays clear";
    EXPECT_EQ(CountOpaque(textOnly, kSpinnerArea), 0) << "without the spinner the centre stays clear";
    EXPECT_GT(CountOpaque(textOnly, kTextArea), 100) << "the loading text is drawn all the same";
    // Rows 0 to 349 include the corner and the spinner's square, so this also catches stray pixels
    // between them.
    EXPECT_EQ(CountOpaque(textOnly, RECT{0, 0, kWidth, 350}), 0) << "the text stays in its fixed box";

    const std::vector<DWORD> spinnerOnly = Draw(nullptr, spinner_.get(), 180);
    EXPECT_EQ(CountOpaque(spinnerOnly, kCorner), 0);
    EXPECT_GT(CountOpaque(spinnerOnly, kSpinnerArea), 100);
}

TEST_F(LoadingFrameTest, FramesMadeTickByTickEqualWholeRedrawsAndOnlyTheSpinnersSquareChanges) {
    // The overlay draws the mask and text once and then, tick after tick, only
    // puts the spinner's square back and draws the spinner again.
    struct Case {
        // Without a mask the background is clear, so a spinner that was not wiped would stay
        // visible. Without a spinner, putting the square back must still leave a correct frame.
        bool mask, spinner;
    } const cases[] = {{true, true}, {false, true}, {true, false}};
    // Covers an ordinary step, a jump from 288 to 36, the wrap from 36 to 360, and a return to the
    // first angle.
    const float angles[] = {360, 324, 288, 36, 360};
    for (const Case& c : cases) {
        Gdiplus::Image* mask = c.mask ? mask_.get() : nullptr;
        Gdiplus::Image* spinner = c.spinner ? spinner_.get() : nullptr;
        platform::ScopedMemoryDc screenLike(::CreateCompatibleDC(nullptr));
        LoadingFrames frames;
        ASSERT_TRUE(frames.Prepare(screenLike.Get(), kWidth, kHeight, mask));
        for (size_t tick = 0; tick < std::size(angles); ++tick) {
            SCOPED_TRACE(testing::Message() << "mask " << c.mask << " spinner " << c.spinner << " tick " << tick);
            const RECT changed = frames.DrawSpinnerFrame(spinner, angles[tick]);
            // The first frame reports the whole area, since nothing has been shown yet. Later
            // frames report just the square about (400, 300), even in the case with no spinner
            // picture.
            const RECT expected = tick == 0
                                      ? RECT{0, 0, kWidth, kHeight}
                                      : RECT{400 - LoadingFrames::kSpinnerReach, 300 - LoadingFrames::kSpinnerReach,
                                             400 + LoadingFrames::kSpinnerReach, 300 + LoadingFrames::kSpinnerReach};
            EXPECT_TRUE(::EqualRect(&changed, &expected));
            // A fresh draw at the same angle is the reference, so remains of the previous angle
            // inside the square count as differences.
            const std::vector<DWORD> whole = Draw(mask, spinner, angles[tick]);
            const std::vector<DWORD> made = TopDown(frames.FrameBits());
            ASSERT_EQ(made.size(), whole.size());
            EXPECT_EQ(CountDifferent(made, whole, RECT{0, 0, kWidth, kHeight}), 0);
        }
        frames.Release();
        EXPECT_EQ(frames.FrameDc(), nullptr);
    }
}

TEST_F(LoadingFrameTest, TextBoxIsFixedWhateverTheOverlaySize) {
    // A small overlay still puts the text 350 pixels down: nothing of it shows in 300 rows.
    platform::ScopedMemoryDc dc(::CreateCompatibleDC(nullptr));
    // DrawWith cannot be used here because TopDown assumes 800 x 600, so the selecting back and
    // the flush are done by hand.
    const HGDIOBJ original = ::GetCurrentObject(dc.Get(), OBJ_BITMAP);
    void* bits = nullptr;
    platform::ScopedBitmap section = DrawLoadingFrame(dc.Get(), 200, 300, nullptr, nullptr, 360, &bits);
    ASSERT_TRUE(section);
    ::GdiFlush();
    const auto* pixels = static_cast<const DWORD*>(bits);
    int opaque = 0;
    // Only a total is needed, so the rows are read in whatever order the section stores them.
    for (int i = 0; i < 200 * 300; ++i) opaque += (pixels[i] >> 24) != 0;
    EXPECT_EQ(opaque, 0);
    ::SelectObject(dc.Get(), original);
}

class LoadingOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs_test::UseResources();
        ASSERT_TRUE(owner_.Open(kOwnerRect));
    }

    static constexpr RECT kOwnerRect{60, 40, 860, 640};
    OwnerWindow owner_;
};

TEST_F(LoadingOverlayTest, CoversItsOwnerAsALayeredOwnedPopupAndStaysWhenTheOwnerMoves) {
    CDlgMask mask;
    EXPECT_EQ(mask.Angle(), kSpinnerStartAngle);
    ASSERT_TRUE(mask.Create(owner_.Handle()));
    HWND overlay = mask.GetHWND();
    RECT rect{};
    ::GetWindowRect(overlay, &rect);
    EXPECT_TRUE(::EqualRect(&rect, &kOwnerRect));
    // GW_OWNER tells an owned popup from a child window, whose link would be to a parent instead.
    EXPECT_EQ(::GetWindow(overlay, GW_OWNER), owner_.Handle());
    EXPECT_TRUE(::GetWindowLongPtrW(overlay, GWL_EXSTYLE) & WS_EX_LAYERED);
    EXPECT_TRUE(::GetWindowLongPtrW(overlay, GWL_STYLE) & WS_POPUP);
    EXPECT_TRUE(::IsWindowVisible(overlay));

    ::SetWindowPos(owner_.Handle(), nullptr, 200, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // Messages caused by the move are handled first, so an overlay that did follow its owner would
    // have moved by the time its rectangle is read.
    PumpPending();
    ::GetWindowRect(overlay, &rect);
    EXPECT_TRUE(::EqualRect(&rect, &kOwnerRect)) << "the overlay does not follow its owner";
    mask.Close();
}

TEST_F(LoadingOverlayTest, TimerTurnsTheSpinnerTenTimesASecondUntilClosed) {
    CDlgMask mask;
    ASSERT_TRUE(mask.Create(owner_.Handle()));
    // The first frame shows at the first tick.
    ASSERT_TRUE(PumpUntil([&] { return mask.Angle() != kSpinnerStartAngle; }, 2000));
    // Count the 36-degree steps over one second (a busy machine may handle
    // several ticks between two looks, so steps are read from the angles).
    const DWORD start = ::GetTickCount();
    int steps = 0;
    float last = mask.Angle();
    // Unsigned subtraction keeps the elapsed time right even if the tick counter wraps to 0 during
    // the loop.
    while (::GetTickCount() - start < 1000) {
        dialogs_test::PumpFor(10);
        const float now = mask.Angle();
        ASSERT_EQ(static_cast<int>(now) % 36, 0) << "every angle is a whole step";
        ASSERT_GT(now, 0.0f);
        // From 324 to 288 is 36 / 36 = 1 step. Across the wrap, 36 to 360 gives -324 / 36 = -9,
        // and adding 10 makes 1. An unchanged angle gives 10 % 10 = 0.
        steps += (static_cast<int>(last - now) / 36 + 10) % 10;
        last = now;
    }
    // The lower bound is loose for a slow machine; the upper one leaves room for ticks at either
    // end of the second.
    EXPECT_GE(steps, 3) << "the spinner keeps turning";
    EXPECT_LE(steps, 12) << "ten steps a second";

    // A timer of another id does nothing.
    const float before = mask.Angle();
    ::SendMessageW(mask.GetHWND(), WM_TIMER, 7, 0);
    // SendMessageW calls the window procedure directly and no messages are pumped between the two
    // readings, so an ordinary tick cannot slip in and change the angle.
    EXPECT_EQ(mask.Angle(), before);

    // Kept in a local because GetHWND returns null once the overlay is closed.
    HWND overlay = mask.GetHWND();
    mask.Close();
    EXPECT_FALSE(::IsWindow(overlay));
    EXPECT_EQ(mask.GetHWND(), nullptr);
    // At ten ticks a second, 250 ms would be time for two more if the timer were still running.
    dialogs_test::PumpFor(250);
    EXPECT_EQ(mask.Angle(), before) << "no tick after Close";
}

}  // namespace
