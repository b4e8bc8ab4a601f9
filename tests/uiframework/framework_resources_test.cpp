// Module handles, strings, placeholders, pictures and the shared font, colour
// and pen tables, loaded from the tests' own resource module.
#include "uiframework/framework_resources.h"

#include <gtest/gtest.h>

#include <string>

#include "uiframework/framework_state.h"
#include "uiframework/gdiplus_session.h"
#include "uiframework/ui_test_host.h"

namespace {

// Reads strings, placeholders and pictures back from the tests' own resource module and compares
// them with known values, then checks the shared font, colour and pen tables entry by entry. The
// module setting and FrameworkState outlive a single test, so what one test leaves there is seen
// by the next. A null module passed to a picture loader stands for the one last given to
// SetResourceModule. The fixture serves the tests that need resources or GDI+; the table tests are
// plain TESTs and do without both.
class FrameworkResources : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_NE(test_support::UseTestResources(), nullptr); }
    // A fixture member outlives the locals of the test body, so bitmaps held there are destroyed
    // while GDI+ is still running.
    GdiplusSession gdiplus_;
};

Gdiplus::Color PixelOf(Gdiplus::Bitmap& bitmap, int x, int y) {
    Gdiplus::Color color;
    bitmap.GetPixel(x, y, &color);
    return color;
}

}  // namespace

TEST_F(FrameworkResources, SecondModuleChangesPicturesButNotStrings) {
    HMODULE tests = test_support::UseTestResources();
    HMODULE program = ::GetModuleHandleW(nullptr);
    SetResourceModule(program);
    EXPECT_EQ(GetResourceModule(), program);
    EXPECT_EQ(GetStringModule(), tests) << "the string module stays the first one";
    // String 12 still comes from the tests' module although the resource module is now the
    // program, so the two settings are separate.
    EXPECT_STREQ(LoadResourceText(12).GetData(), L"Twelve");
    std::unique_ptr<Gdiplus::Bitmap> picture;
    EXPECT_FALSE(LoadPngPicture(picture, 1, nullptr)) << "the program itself holds no pictures";
    // Has to be put back: later tests pass nullptr to the loaders and would otherwise look for
    // their pictures in the program.
    SetResourceModule(tests);
    EXPECT_TRUE(LoadPngPicture(picture, 1, nullptr));
}

// A text of 254 characters has its last one at index 253; checking that character as well as the
// length shows that the cut keeps real text up to the end.
TEST_F(FrameworkResources, ResourceTextIsCutAt254AndEmptyWhenMissing) {
    EXPECT_STREQ(LoadResourceText(13).GetData(), L"x");
    EXPECT_TRUE(LoadResourceText(999).IsEmpty());
    const CStdString longText = LoadResourceText(14);
    EXPECT_EQ(longText.GetLength(), 254);
    EXPECT_EQ(longText.GetAt(253), L'3');
}

TEST_F(FrameworkResources, PlaceholdersExpandToStringsOfTheStringModule) {
    struct Case {
        const wchar_t* text;
        const wchar_t* expected;
    };
    // Only a complete %{number} is replaced, and neighbours expand independently: %{12}%{13} gives
    // "Twelve" and "x" joined. With the number, a brace or the percent sign missing or out of
    // place, the text comes through unchanged.
    const Case cases[] = {
        {L"%{12} x", L"Twelve x"},
        {L"[%{12}%{13}]", L"[Twelvex]"},
        {L"a%{999}b", L"ab"},  // a missing string shows nothing
        {L"%{}", L"%{}"},
        {L"%{12", L"%{12"},
        {L"%12}", L"%12}"},
        {L"100% {12}", L"100% {12}"},
        {L"", L""},
    };
    for (const Case& c : cases) EXPECT_STREQ(ExpandStringPlaceholders(c.text).GetData(), c.expected) << c.text;
}

TEST_F(FrameworkResources, PicturesLoadByNumberAndTypeIntoBitmapsOfTheirOwn) {
    std::unique_ptr<Gdiplus::Bitmap> picture;
    ASSERT_TRUE(LoadPngPicture(picture, 1, test_support::UseTestResources()));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetWidth(), 6u);
    EXPECT_EQ(picture->GetHeight(), 4u);
    EXPECT_EQ(PixelOf(*picture, 0, 0).GetValue(), Gdiplus::Color(255, 255, 0, 0).GetValue());
    // The far corner of a 6 by 4 picture, so the copy must have covered the whole area.
    const Gdiplus::Color translucent = PixelOf(*picture, 5, 3);
    EXPECT_EQ(translucent.GetAlpha(), 128) << "alpha survives the copy";
    EXPECT_EQ(translucent.GetBlue(), 255);

    ASSERT_TRUE(LoadPngPicture(picture, 2, nullptr)) << "a palette picture";
    EXPECT_EQ(PixelOf(*picture, 1, 1).GetGreen(), 200);

    ASSERT_TRUE(LoadJpgPicture(picture, 1, nullptr));
    const Gdiplus::Color jpg = PixelOf(*picture, 4, 4);
    // JPEG is lossy, so the colour is compared with a tolerance of 6 where the PNG checks above
    // are exact.
    EXPECT_NEAR(jpg.GetBlue(), 255, 6);
    EXPECT_NEAR(jpg.GetGreen(), 128, 6);

    struct Failure {
        BOOL (*load)(std::unique_ptr<Gdiplus::Bitmap>&, UINT, HMODULE);
        UINT id;
        const char* why;
    };
    // Number 2 loads as a PNG above but fails here as a JPG: a picture is found by its number and
    // type together.
    const Failure failures[] = {
        {&LoadPngPicture, 0, "id 0"},
        {&LoadPngPicture, 7, "missing"},
        {&LoadPngPicture, 3, "does not decode"},
        {&LoadJpgPicture, 2, "a PNG number asked as JPG"},
    };
    for (const Failure& f : failures) {
        // Starts from a bitmap that exists, so the null check below proves that a failed load
        // clears the pointer; a pointer that was null already would prove nothing.
        picture = std::make_unique<Gdiplus::Bitmap>(1, 1);
        EXPECT_FALSE(f.load(picture, f.id, nullptr)) << f.why;
        EXPECT_EQ(picture, nullptr) << f.why;
    }
    // id 0 fails before the module is looked at: not even a bogus one is touched.
    EXPECT_FALSE(LoadPngPicture(picture, 0, reinterpret_cast<HMODULE>(static_cast<INT_PTR>(0x10))));
}

// The background and the glyph strip are separate slots: the failed background load at the end
// empties its own slot and leaves the strip in place.
TEST_F(FrameworkResources, SkinPicturesReplaceEarlierOnes) {
    EXPECT_TRUE(LoadWindowBackgroundPicture(1, nullptr));
    ASSERT_NE(FrameworkState::Get().WindowBackgroundPicture(), nullptr);
    EXPECT_EQ(FrameworkState::Get().WindowBackgroundPicture()->GetWidth(), 6u);
    EXPECT_TRUE(LoadCheckGlyphStrip(2, nullptr));
    EXPECT_EQ(FrameworkState::Get().CheckGlyphStrip()->GetWidth(), 3u);
    EXPECT_FALSE(LoadWindowBackgroundPicture(7, nullptr));
    EXPECT_EQ(FrameworkState::Get().WindowBackgroundPicture(), nullptr) << "a failed load leaves no picture";
    EXPECT_NE(FrameworkState::Get().CheckGlyphStrip(), nullptr);
}

TEST(FrameworkTables, FontsFollowTheTable) {
    FrameworkState& state = FrameworkState::Get();
    state.FillTables();
    struct Case {
        int index;
        LONG height;
        bool bold;
        bool underline;
    };
    // Index 4 is left out because it has no fixed height or face and is checked on its own below.
    // The negative heights are character heights, which in a LOGFONT exclude the internal leading.
    const Case cases[] = {{1, -12, false, false}, {2, -12, true, false},  {3, -12, false, false},
                          {5, -12, false, true},  {6, -15, true, false},  {7, -19, true, false},
                          {8, -16, false, false}, {9, -10, false, false}, {10, -16, false, false}};
    for (const Case& c : cases) {
        HFONT font = state.GetFont(c.index);
        ASSERT_NE(font, nullptr) << c.index;
        EXPECT_EQ(state.GetFont(c.index), font) << "made once";
        LOGFONTW lf{};
        ::GetObjectW(font, sizeof(lf), &lf);
        EXPECT_EQ(lf.lfHeight, c.height) << c.index;
        EXPECT_EQ(lf.lfWeight >= FW_BOLD, c.bold) << c.index;
        EXPECT_EQ(lf.lfUnderline != 0, c.underline) << c.index;
        EXPECT_STREQ(lf.lfFaceName, L"Tahoma") << c.index;
        EXPECT_GT(state.GetTextMetrics(c.index, nullptr).tmHeight, 0) << c.index;
    }
    LOGFONTW system{};
    ::GetObjectW(state.GetFont(4), sizeof(system), &system);
    EXPECT_EQ(system.lfHeight, 0);
    EXPECT_EQ(system.lfFaceName[0], L'\0');
    // Valid indexes run from 1 to 10. Anything else yields a null font and zeroed metrics rather
    // than a fallback font.
    for (int outside : {0, 11, -1}) {
        EXPECT_EQ(state.GetFont(outside), nullptr);
        EXPECT_EQ(state.GetTextMetrics(outside, nullptr).tmHeight, 0);
    }
}

TEST(FrameworkTables, ColoursAndPensFollowTheTable) {
    FrameworkState& state = FrameworkState::Get();
    struct Case {
        int index;
        COLORREF first;
        COLORREF second;
    };
    const Case cases[] = {
        {1, RGB(239, 239, 235), 0},
        {6, RGB(250, 250, 252), RGB(215, 215, 227)},
        {34, RGB(0, 0, 0), 0},  // the text colour of native children
        {45, RGB(233, 231, 215), RGB(150, 150, 147)},
        {55, RGB(0, 0, 255), 0},
        {58, RGB(255, 251, 255), RGB(233, 231, 215)},
        {60, RGB(148, 166, 181), 0},
        {63, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(state.GetColor(c.index), c.first) << c.index;
        // Preset to 1, a value no row expects, so an expected 0 must have been written by the
        // call.
        COLORREF first = 1, second = 1;
        EXPECT_TRUE(state.GetColorPair(c.index, &first, &second));
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second) << c.index;
        // The pen takes the first colour of the pair and is one pixel wide; asking again returns
        // the same handle.
        HPEN pen = state.GetPen(c.index);
        ASSERT_NE(pen, nullptr);
        LOGPEN lp{};
        ::GetObjectW(pen, sizeof(lp), &lp);
        EXPECT_EQ(lp.lopnColor, c.first);
        EXPECT_EQ(lp.lopnWidth.x, 1);
        EXPECT_EQ(state.GetPen(c.index), pen);
    }
    // GetColor gives 0 both for the black entry 63 and for index 64, which is outside the table.
    // Only the result of GetColorPair tells the two apart.
    for (int outside : {0, 64}) {
        EXPECT_EQ(state.GetColor(outside), 0u);
        EXPECT_FALSE(state.GetColorPair(outside, nullptr, nullptr));
        EXPECT_EQ(state.GetPen(outside), nullptr);
    }
}
