// The drawing routines of the controls, read back from off-screen bitmaps:
// fills, outlines, frames, gradients, and the faces of buttons, check boxes
// and radio buttons.
#include "uiframework/ui_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "uiframework/control_faces.h"
#include "uiframework/framework_state.h"
#include "uiframework/gdi_object_count.h"
#include "uiframework/gdiplus_session.h"
#include "uiframework/markup_text.h"
#include "uiframework/offscreen_canvas.h"
#include "uiframework/paint_manager.h"
#include "uiframework/picture_drawing.h"
#include "uiframework/ui_test_host.h"

using test_support::OffscreenCanvas;

namespace {

// The tests draw onto a white off-screen canvas and read single pixels or the bounds of everything
// not white. Expected colours come from the framework's colour table, from pictures whose colours
// encode place and state, or from a second canvas on which the same result is composed by other
// means. White therefore stands for "not painted", and the canvas is cleared or made anew before a
// separate drawing is measured.
constexpr COLORREF kWhite = RGB(255, 255, 255);

bool SameRect(const RECT& a, const RECT& b) {
    return ::EqualRect(&a, &b) != FALSE;
}

// The colour numbers in these tests are indexes into this shared table, so the expectations follow
// the table and not fixed RGB values.
COLORREF Color(int index) {
    return FrameworkState::Get().GetColor(index);
}

TEST(UiDrawing, FillAndOutlineStayInsideTheRectangle) {
    OffscreenCanvas canvas(40, 30, kWhite);
    FillColor(canvas.Dc(), RECT{5, 6, 15, 12}, RGB(1, 2, 3));
    // Right and bottom are exclusive: the last painted pixel is (14, 11).
    EXPECT_TRUE(SameRect(canvas.BoundsNot(kWhite), RECT{5, 6, 15, 12}));

    canvas.Clear(kWhite);
    DrawRectOutline(canvas.Dc(), RECT{10, 10, 20, 16}, RGB(200, 0, 0));
    for (POINT corner : {POINT{10, 10}, POINT{19, 10}, POINT{19, 15}, POINT{10, 15}}) {
        EXPECT_EQ(canvas.Pixel(corner.x, corner.y), RGB(200, 0, 0)) << corner.x << "," << corner.y;
    }
    EXPECT_EQ(canvas.Pixel(11, 11), kWhite) << "inside untouched";
    EXPECT_TRUE(SameRect(canvas.BoundsNot(kWhite), RECT{10, 10, 20, 16}));
    const int before = test_support::CountGdiObjects();
    // One object left behind per call would raise the count by 100. The colour changes each time,
    // so a pen kept for every colour would show as well.
    for (int i = 0; i < 100; ++i) DrawRectOutline(canvas.Dc(), RECT{10, 10, 20, 16}, RGB(i, 0, 0));
    EXPECT_EQ(test_support::CountGdiObjects(), before) << "the pen is deleted";
}

TEST(UiDrawing, SquareFrameIsLightOnTopAndDarkElsewhere) {
    // Pens 55 (blue) and 43 (gold), fill 51 (pink).
    OffscreenCanvas canvas(40, 30, kWhite);
    const RECT r{5, 5, 25, 20};
    Draw3DFrame(canvas.Dc(), nullptr, r, 55, 43, 51, 0);
    EXPECT_EQ(canvas.Pixel(5, 5), Color(55));
    // The light edge covers only the top, from x = 5 to 23. The right column at 24, the bottom row
    // at 19 and the left column below its first pixel are dark.
    EXPECT_EQ(canvas.Pixel(23, 5), Color(55));
    EXPECT_EQ(canvas.Pixel(24, 5), Color(43)) << "top right corner belongs to the dark edge";
    EXPECT_EQ(canvas.Pixel(24, 19), Color(43));
    EXPECT_EQ(canvas.Pixel(5, 19), Color(43));
    EXPECT_EQ(canvas.Pixel(5, 10), Color(43));
    EXPECT_EQ(canvas.Pixel(12, 12), Color(51)) << "filled";
    EXPECT_EQ(canvas.Pixel(25, 20), kWhite);

    canvas.Clear(kWhite);
    Draw3DFrame(canvas.Dc(), nullptr, r, 55, 43, kNoColorIndex, 0);
    EXPECT_EQ(canvas.Pixel(12, 12), kWhite) << "65 fills nothing";
}

TEST(UiDrawing, CutCornerFrameWithDottedOutline) {
    OffscreenCanvas canvas(40, 30, kWhite);
    const RECT r{5, 5, 25, 20};
    Draw3DFrame(canvas.Dc(), nullptr, r, 55, 43, kNoColorIndex, FrameCutCorners | FrameDotted);
    int dotted = 0, light = 0, blank = 0;
    // Runs from 6 to 22 and so leaves out the cut corners, where the top row need not be painted.
    for (int x = r.left + 1; x < r.right - 2; ++x) {
        const COLORREF c = canvas.Pixel(x, r.top);
        dotted += c == Color(15);
        light += c == Color(55);
        blank += c == kWhite;
    }
    EXPECT_GT(dotted, 0) << "dots in colour 15";
    EXPECT_GT(light, 0) << "the cut frame shows between the dots";
    // Every pixel of the stretch is either a dot or the cut frame beneath it; a white one would
    // mean that the dots replaced the frame instead of lying over it.
    EXPECT_EQ(blank, 0);
    EXPECT_EQ(canvas.Pixel(r.left + 1, r.top + 1), kWhite) << "no fill";
}

TEST(UiDrawing, BandCountFollowsTheSteps) {
    // The count is the largest power of two not above the steps, held between 2 and 64: 15 gives
    // 8, 16 gives 16, 0 gives 2 and 500 gives 64.
    const std::vector<std::pair<int, int>> cases = {{0, 2},   {3, 2},   {4, 4},   {7, 4},   {8, 8},   {15, 8},
                                                    {16, 16}, {31, 16}, {32, 32}, {63, 32}, {64, 64}, {500, 64}};
    for (const auto& c : cases) EXPECT_EQ(GradientBandCount(c.first), c.second) << c.first;
}

TEST(UiDrawing, BandedGradientMixesFromTheFarEdge) {
    const COLORREF c1 = RGB(200, 100, 0);
    const COLORREF c2 = RGB(0, 20, 240);
    // Band 0 is pure c2, and the last band, 3, is three quarters c1, so c1 itself never appears.
    // For band 3 this gives red 600 / 4 = 150, green 320 / 4 = 80 and blue 240 / 4 = 60.
    const auto mix = [&](int band) {
        return RGB((GetRValue(c2) * (4 - band) + GetRValue(c1) * band) / 4,
                   (GetGValue(c2) * (4 - band) + GetGValue(c1) * band) / 4,
                   (GetBValue(c2) * (4 - band) + GetBValue(c1) * band) / 4);
    };
    OffscreenCanvas canvas(20, 20, kWhite);
    // Five steps make four bands, so the eight rows are shared out two to a band.
    DrawGradientBands(canvas.Dc(), RECT{2, 2, 6, 10}, c1, c2, true, 5);
    for (int row = 0; row < 8; ++row) {
        const int band = (7 - row) / 2;  // two rows per band, band 0 at the bottom
        EXPECT_EQ(canvas.Pixel(3, 2 + row), mix(band)) << "row " << row;
    }
    canvas.Clear(kWhite);
    // Sideways the order is the same, counted from the far edge: columns 0 and 1 are band 3, and
    // columns 6 and 7 are band 0.
    DrawGradientBands(canvas.Dc(), RECT{2, 2, 10, 6}, c1, c2, false, 4);
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(canvas.Pixel(2 + column, 3), mix((7 - column) / 2)) << "column " << column;
    }
    EXPECT_TRUE(SameRect(canvas.BoundsNot(kWhite), RECT{2, 2, 10, 6}));
}

TEST(UiDrawing, GradientFillRunsFromTheFirstColourToTheSecond) {
    FrameworkState::Get().FillTables();
    ASSERT_NE(FrameworkState::Get().GradientFillProc(), nullptr) << "msimg32.dll offers GradientFill";
    OffscreenCanvas canvas(20, 70, kWhite);
    DrawGradient(canvas.Dc(), RECT{0, 3, 10, 67}, RGB(0, 0, 0), RGB(255, 0, 0), true, 32);
    // Red climbs by about 4 per row over the 64 rows, so the limits of 8 and 247 allow the ends to
    // be some two rows off.
    EXPECT_LE(GetRValue(canvas.Pixel(5, 3)), 8);
    EXPECT_GE(GetRValue(canvas.Pixel(5, 66)), 247);
    // Starting below zero lets the first row pass with a red of 0.
    int previous = -1;
    for (int y = 3; y < 67; ++y) {
        const int red = GetRValue(canvas.Pixel(5, y));
        EXPECT_GE(red, previous) << y;
        previous = red;
    }
    EXPECT_EQ(canvas.Pixel(5, 2), kWhite);
    EXPECT_EQ(canvas.Pixel(10, 30), kWhite);
    canvas.Clear(kWhite);
    DrawGradient(canvas.Dc(), RECT{0, 0, 20, 5}, RGB(0, 0, 255), RGB(0, 0, 0), false, 32);
    // Only the direction is checked: blue must fade from the left edge to the right.
    EXPECT_GT(GetBValue(canvas.Pixel(0, 2)), GetBValue(canvas.Pixel(19, 2))) << "left to right";
}

// The modules are loaded once for the whole suite, while the GDI+ session is a member and so
// starts anew for each test. It outlives the locals of the test body, which matters because GDI+
// objects must not be used after shutdown.
class ControlFaces : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        module_ = test_support::UseTestResources();
        // The load may fail; the test that takes its glyph strips from this module asserts the
        // handle before using it.
        resources_ = ::LoadLibraryW(L"Resources.dll");
    }
    // The face pictures tell a pixel's place (red 4x, green 6y) and state (blue).
    static COLORREF FacePixel(int state, int x, int y) { return RGB(4 * x, 6 * y, 40 + 40 * state); }

    static HMODULE module_;
    static HMODULE resources_;
    GdiplusSession gdiplus_;
};
HMODULE ControlFaces::module_ = nullptr;
HMODULE ControlFaces::resources_ = nullptr;

TEST_F(ControlFaces, ButtonFaceIsThePartOfTheStatePictureUnderTheButton) {
    CUIPaintManager manager;
    // The four pictures serve, in order, the normal, hot, pushed and disabled state, which are the
    // picture numbers 0 to 3 below.
    manager.LoadPictures(20, 21, 22, 23, module_);
    struct Case {
        UINT state;
        int picture;
    };
    // Disabled wins over pushed, and pushed over hot. Focus and check marks do not change the
    // picture.
    const std::vector<Case> cases = {{0, 0},
                                     {FaceHot, 1},
                                     {FacePushed, 2},
                                     {FacePushed | FaceHot, 2},
                                     {FaceDisabled, 3},
                                     {FaceDisabled | FacePushed | FaceHot, 3},
                                     {FaceFocused | FaceChecked, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        OffscreenCanvas canvas(60, 40, kWhite);
        DrawButtonFace(canvas.Dc(), &manager, RECT{10, 5, 30, 20}, c.state);
        // The picture is anchored at the canvas origin and not at the button, so the button's
        // first pixel shows picture pixel (10, 5), which is RGB(40, 30, 40) in the normal state. A
        // picture drawn from the button's corner would give pixel (0, 0) here.
        EXPECT_EQ(canvas.Pixel(10, 5), FacePixel(c.picture, 10, 5));
        EXPECT_EQ(canvas.Pixel(12, 7), FacePixel(c.picture, 12, 7));
        EXPECT_EQ(canvas.Pixel(29, 19), FacePixel(c.picture, 29, 19));
        EXPECT_TRUE(SameRect(canvas.BoundsNot(kWhite), RECT{10, 5, 30, 20}));
    }
    // With a polygon only its inside is filled.
    OffscreenCanvas canvas(60, 40, kWhite);
    // The slanted side follows x + y = 35, so (12, 7) with a sum of 19 is inside and (28, 23) with
    // 51 is outside, though both lie in the button's rectangle.
    const POINT triangle[] = {{10, 5}, {30, 5}, {10, 25}};
    DrawButtonFace(canvas.Dc(), &manager, RECT{10, 5, 30, 25}, 0, triangle, 3);
    EXPECT_EQ(canvas.Pixel(12, 7), FacePixel(0, 12, 7));
    EXPECT_EQ(canvas.Pixel(28, 23), kWhite);
}

// The second frame of a two-frame picture, nine coloured cells (each 3 x 2 pixels,
// translucent in the middle cell), drawn by nine-grid: at its own size it is copied
// as it is; larger, its corners keep their size and only the edges and the middle
// stretch. The first frame is black and must never show.
TEST(NineGrid, OwnSizeIsACopyAndLargerStretchesOnlyTheMiddle) {
    GdiplusSession gdiplus;
    Gdiplus::Bitmap picture(18, 6, PixelFormat32bppARGB);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 9; ++x) picture.SetPixel(x, y, Gdiplus::Color(255, 0, 0, 0));
    // Each cell has its own colour, so a misplaced one is noticed: column 2 in row 0 is RGB(200,
    // 40, 200).
    auto cellColour = [](int column, int row) { return RGB(40 + 80 * column, 40 + 80 * row, 200); };
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 9; ++x) {
            const COLORREF c = cellColour(x / 3, y / 2);
            const BYTE alpha = (x / 3 == 1 && y / 2 == 1) ? 128 : 255;
            picture.SetPixel(9 + x, y, Gdiplus::Color(alpha, GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    // The middle cell is RGB(120, 120, 200) at alpha 128, about half, which over white gives 188
    // for red and green and 228 for blue. The tolerance of 3 below absorbs the rounding.
    const COLORREF halfOverWhite = RGB((40 + 80 + 255 + 1) / 2, (40 + 80 + 255 + 1) / 2, (200 + 255 + 1) / 2);
    struct Case {
        // At 21 x 14 the 3 x 2 corners stay as they are, and the middle cell grows to 15 x 10.
        int width, height;
    } cases[] = {{9, 6}, {21, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        OffscreenCanvas canvas(40, 30, kWhite);
        const RECT dest{5, 4, 5 + c.width, 4 + c.height};
        DrawPictureNineGrid(canvas.Dc(), nullptr, dest, RECT{9, 0, 18, 6}, &picture, false);
        EXPECT_EQ(canvas.Pixel(5, 4), cellColour(0, 0));
        // With the corner starting at (5, 4), this is the last pixel of its 3 x 2 area, so any
        // stretching of the corner's neighbours into it would show.
        EXPECT_EQ(canvas.Pixel(7, 5), cellColour(0, 0)) << "the corner keeps its size";
        EXPECT_EQ(canvas.Pixel(dest.right - 1, dest.bottom - 1), cellColour(2, 2));
        EXPECT_EQ(canvas.Pixel(dest.right - 3, 4), cellColour(2, 0));
        const COLORREF middle = canvas.Pixel((dest.left + dest.right) / 2, (dest.top + dest.bottom) / 2);
        EXPECT_NEAR(GetRValue(middle), GetRValue(halfOverWhite), 3);
        EXPECT_NEAR(GetBValue(middle), GetBValue(halfOverWhite), 3);
        EXPECT_TRUE(SameRect(canvas.BoundsNot(kWhite), dest));
    }
}

TEST_F(ControlFaces, WithoutPicturesTheBuiltInFaceIsDrawn) {
    // No pictures are loaded into this manager, which is what makes DrawButtonFace fall back to
    // drawing the face itself.
    CUIPaintManager manager;
    OffscreenCanvas canvas(60, 40, kWhite);
    const RECT r{5, 5, 45, 35};
    DrawButtonFace(canvas.Dc(), &manager, r, 0);
    EXPECT_EQ(canvas.Pixel(20, 5), Color(12)) << "frame in pen 12";
    // Two rows well inside the frame are compared by their red part, enough to tell which way the
    // gradient runs without fixing its exact colours.
    const COLORREF top = canvas.Pixel(20, 7);
    const COLORREF bottom = canvas.Pixel(20, 31);
    EXPECT_GT(GetRValue(top), GetRValue(bottom)) << "pair 6 runs from light to darker";
    EXPECT_EQ(canvas.Pixel(20, r.bottom - 2), Color(3)) << "the inner bottom line in pen 3";

    canvas.Clear(kWhite);
    DrawButtonFace(canvas.Dc(), &manager, r, FaceDisabled);
    EXPECT_EQ(canvas.Pixel(20, 5), Color(14));
    canvas.Clear(kWhite);
    DrawButtonFace(canvas.Dc(), &manager, r, FacePushed);
    EXPECT_EQ(canvas.Pixel(20, 6), Color(53)) << "the pushed face's inner frame";
    EXPECT_LT(GetRValue(canvas.Pixel(20, 8)), GetRValue(canvas.Pixel(20, 31))) << "pair 8 runs the other way";
}

TEST_F(ControlFaces, OptionGlyphComesFromTheStripByStateAndCheck) {
    ASSERT_TRUE(resources_);
    ASSERT_TRUE(LoadCheckGlyphStrip(104, resources_));
    ASSERT_TRUE(LoadRadioGlyphStrip(351, resources_));
    struct Case {
        const char* name;
        int kind;
        UINT state;
        UINT align;
        int frame;
        int row;
    };
    const std::vector<Case> cases = {
        {"check box, normal", 2, 0, 0, 0, 0},
        {"check box, hot and checked", 2, FaceHot | FaceChecked, 0, 1, 1},
        {"radio, pushed", 3, FacePushed | FaceHot, 0, 2, 0},
        {"radio, disabled and checked", 3, FaceDisabled | FacePushed | FaceChecked, 0, 3, 1},
        {"check box on the right", 2, FaceChecked, DT_RIGHT, 0, 1},
    };
    const RECT r{10, 10, 110, 30};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gdiplus::Bitmap* strip =
            c.kind == 3 ? FrameworkState::Get().RadioGlyphStrip() : FrameworkState::Get().CheckGlyphStrip();
        // The strip holds four states side by side and two rows, unchecked above checked.
        const int w = static_cast<int>(strip->GetWidth()) / 4;
        const int h = static_cast<int>(strip->GetHeight()) / 2;
        OffscreenCanvas drawn(120, 40, kWhite);
        DrawOptionFace(drawn.Dc(), nullptr, r, L"", c.state, c.align, c.kind);
        OffscreenCanvas expected(120, 40, kWhite);
        // On the right the glyph starts 18 pixels before the edge, here at 110 - 18 = 92.
        const int x = (c.align & DT_RIGHT) ? r.right - 18 : r.left;
        // The glyph is centred in the 20 pixel height, and a check box sits one pixel lower than a
        // radio button. A check box 13 high would start at 10 + 3 + 1 = 14.
        const int y = r.top + (20 - h) / 2 + (c.kind == 3 ? 0 : 1);
        {
            // The inner block ends the Graphics object before the canvas is read, so all its
            // drawing has reached the bitmap.
            Gdiplus::Graphics graphics(expected.Dc());
            graphics.DrawImage(strip, Gdiplus::Rect(x, y, w, h), c.frame * w, c.row * h, w, h, Gdiplus::UnitPixel);
        }
        EXPECT_EQ(drawn.DifferencesFrom(expected), 0);
        // Two blank canvases would also be equal, so something must have been painted.
        const RECT ink = drawn.BoundsNot(kWhite);
        EXPECT_FALSE(::IsRectEmpty(&ink)) << "a glyph was drawn";
    }
}

TEST_F(ControlFaces, OptionTextSitsBesideTheGlyphInColour34Or35) {
    const RECT r{0, 0, 150, 24};
    for (UINT state : {0u, static_cast<UINT>(FaceDisabled)}) {
        OffscreenCanvas drawn(150, 24, kWhite);
        DrawOptionFace(drawn.Dc(), nullptr, r, L"Option", state, 0, 2);
        OffscreenCanvas text(150, 24, kWhite);
        // The text begins after the 18 pixels kept for the glyph.
        RECT textRect{18, 0, 150, 24};
        DrawMarkupText(text.Dc(), nullptr, textRect, L"Option", Color(state ? 35 : 34), NoColor, nullptr, nullptr,
                       DT_SINGLELINE | DT_VCENTER);
        for (int y = 0; y < 24; ++y) {
            // Only the part right of the glyph is compared, as the reference canvas has no glyph.
            // ASSERT stops at the first difference instead of reporting up to 132 x 24 pixels.
            for (int x = 18; x < 150; ++x) ASSERT_EQ(drawn.Pixel(x, y), text.Pixel(x, y)) << x << "," << y;
        }
    }
}

}  // namespace
