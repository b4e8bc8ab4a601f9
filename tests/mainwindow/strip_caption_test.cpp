// Captions stay on one line inside their text box: a name too wide for the box is
// cut with an ellipsis, one that fits is drawn whole, and nothing a caption draws
// lands outside its box (a wrapped second line would, over the picture or below it).
#include <gtest/gtest.h>

#include <string>

#include "mainwindow/picture_workers/caption_fit.h"
#include "mainwindow/picture_workers/strip_painter.h"
#include "picture_fixture.h"
#include "platform/scoped_win.h"
#include "worker_test_support.h"

namespace {

using mainwindow::FitOnOneLine;

class StripCaptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        module_ = ::LoadLibraryW(picture_fixture::kModule);
        ASSERT_NE(module_, nullptr);
    }
    void TearDown() override {
        if (module_) ::FreeLibrary(module_);
    }

    worker_test::GdiplusSession gdiplus_;
    HMODULE module_ = nullptr;
};

TEST_F(StripCaptionTest, FitKeepsShortTextAndCutsLongTextWithAnEllipsisThatFits) {
    platform::ScopedGetDc dc(nullptr);
    Gdiplus::Graphics graphics(dc.Get());
    const Gdiplus::Font font(L"Tahoma", 12, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    const Gdiplus::StringFormat format(Gdiplus::StringFormatFlagsNoWrap);
    auto width = [&](const std::wstring& text) {
        Gdiplus::RectF bounds;
        graphics.MeasureString(text.c_str(), static_cast<INT>(text.size()), &font, Gdiplus::PointF(0, 0), &format,
                               &bounds);
        return bounds.Width;
    };
    const struct {
        std::wstring text;
        Gdiplus::REAL box;
        bool whole;
    } cases[] = {
        {L"Annie", 79, true},
        {L"\u5f17\u96f7\u5c14\u5353\u5fb7\u4e4b\u5fc3", 79, false},  // Braum's title
        {L"Infinity Edge of the Very Long Name", 120, false},
        {L"", 79, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "box " << c.box << ", text of " << c.text.size() << " characters");
        const std::wstring fitted = FitOnOneLine(graphics, font, format, c.text, c.box);
        if (c.whole) {
            EXPECT_EQ(fitted, c.text);
            continue;
        }
        ASSERT_GE(fitted.size(), 2u);
        EXPECT_EQ(fitted.back(), L'\u2026');
        EXPECT_EQ(c.text.compare(0, fitted.size() - 1, fitted, 0, fitted.size() - 1), 0) << "a start of the text";
        EXPECT_LE(width(fitted), c.box);
        // The longest such start: one more character would not fit.
        const std::wstring longer = c.text.substr(0, fitted.size()) + L"\u2026";
        EXPECT_GT(width(longer), c.box);
    }
    EXPECT_EQ(FitOnOneLine(graphics, font, format, L"Annie", 1), L"") << "not even the ellipsis fits";
}

TEST_F(StripCaptionTest, ALongChampionCaptionDrawsOnlyInsideItsBoxInEveryFrame) {
    platform::ScopedGetDc dc(nullptr);
    const mainwindow::StripPainter painter(mainwindow::kChampionStrip, dc.Get(), nullptr, module_);
    const auto bare = painter.ComposeChampion(nullptr, L"");
    const auto named = painter.ComposeChampion(nullptr, L"\u5f17\u96f7\u5c14\u5353\u5fb7\u4e4b\u5fc3\u5f17\u96f7");
    ASSERT_TRUE(bare && named);
    int insideBox = 0;
    for (int y = 0; y < 91; ++y) {
        for (int x = 0; x < 288; ++x) {
            if (worker_test::Distance(worker_test::PixelAt(*bare, x, y), worker_test::PixelAt(*named, x, y)) == 0)
                continue;
            // The box is (-3, 71, 79, 16) in each 72-pixel frame: the boxes of the
            // four frames cover the strip's whole width between rows 71 and 87.
            const bool inBox = y >= 71 && y < 87;
            EXPECT_TRUE(inBox) << "caption pixel outside its box at (" << x << ", " << y << ")";
            if (!inBox) return;
            ++insideBox;
        }
    }
    EXPECT_GT(insideBox, 0) << "the caption was not drawn at all";
}

}  // namespace
