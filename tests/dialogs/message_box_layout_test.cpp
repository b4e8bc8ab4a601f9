// Sizes and positions of the skinned message box, worked out from the skin, the
// measured text, the icon and the close-button strip.
#include "dialogs/message_box_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The skin the main window sets up.
MessageBoxSkin MainWindowSkin() {
    // The expected numbers in these tests derive from this skin: margin 25, title strip 30 and
    // buttons of 86 x 30. Changing a value here means working the tables out again.
    MessageBoxSkin skin;
    skin.closeRight = 0;
    skin.closeTop = 0;
    skin.buttonSize = SIZE{86, 30};
    skin.titleHeight = 30;
    skin.corner = 1;
    skin.margin = 25;
    skin.titlePos = POINT{42, 8};
    skin.titleAlign = 0;
    return skin;
}

constexpr SIZE kIcon{32, 32};
constexpr SIZE kCloseStrip{208, 22};  // four 52 x 22 frames

::testing::AssertionResult SameRect(const RECT& actual, const RECT& expected) {
    // Returning an AssertionResult rather than a bool lets a failed check print both rectangles.
    if (EqualRect(&actual, &expected)) return ::testing::AssertionSuccess();
    auto text = [](const RECT& r) {
        return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
               std::to_string(r.bottom) + ")";
    };
    return ::testing::AssertionFailure() << text(actual) << " instead of " << text(expected);
}

TEST(MessageBoxLayoutTest, InformationBoxFollowsTheWorkedExampleForTheMainWindowSkin) {
    // Width max(tw + 107, 247), height max(167, th + 135).
    struct Case {
        // 107 is three margins plus the 32-pixel icon, and 247 is three margins plus two 86-pixel
        // buttons. 135 is title strip, button and three margins; 167 adds the icon's height. Text
        // of 140 x 32 just reaches both minimums, since 140 + 107 = 247 and 32 + 135 = 167, while
        // 141 x 33 passes each by one pixel.
        SIZE text;
        int width;
        int height;
    } cases[] = {
        {{0, 0}, 247, 167},    {{100, 16}, 247, 167}, {{140, 32}, 247, 167},     {{141, 33}, 248, 168},
        {{300, 16}, 407, 167}, {{300, 64}, 407, 199}, {{9999, 100}, 10106, 235},
    };
    for (const Case& c : cases) {
        const MessageBoxLayout layout = LayOutMessageBox(MainWindowSkin(), c.text, kIcon, kCloseStrip, MB_ICONASTERISK);
        EXPECT_EQ(layout.width, c.width) << "text " << c.text.cx << " x " << c.text.cy;
        EXPECT_EQ(layout.height, c.height) << "text " << c.text.cx << " x " << c.text.cy;
    }
}

TEST(MessageBoxLayoutTest, ButtonsFollowTheButtonSet) {
    struct Case {
        UINT style;
        // Abort/retry/ignore and retry/cancel have no layout of their own and fall back to a
        // single OK button.
        std::vector<int> ids;
        std::vector<std::wstring> texts;
        // The names differ from the captions. Yes is named "ok", and No is named "no" in the
        // two-button set but "cancel" when a third button follows, so two buttons then share a
        // name.
        std::vector<std::wstring> names;
    } cases[] = {
        {MB_OK, {4}, {L"确定"}, {L"ok"}},
        {MB_OKCANCEL, {4, 5}, {L"确定", L"取消"}, {L"ok", L"cancel"}},
        {MB_ABORTRETRYIGNORE, {4}, {L"确定"}, {L"ok"}},
        {MB_YESNOCANCEL, {6, 7, 5}, {L"是", L"否", L"取消"}, {L"ok", L"cancel", L"cancel"}},
        {MB_YESNO | MB_ICONASTERISK, {6, 7}, {L"是", L"否"}, {L"ok", L"no"}},
        {MB_RETRYCANCEL, {4}, {L"确定"}, {L"ok"}},
    };
    for (const Case& c : cases) {
        const MessageBoxLayout layout = LayOutMessageBox(MainWindowSkin(), SIZE{100, 16}, kIcon, kCloseStrip, c.style);
        // Stops the test on a wrong count, since the loop below would otherwise index past the end
        // of the buttons.
        ASSERT_EQ(layout.buttons.size(), c.ids.size()) << "style " << c.style;
        for (size_t i = 0; i < c.ids.size(); ++i) {
            EXPECT_EQ(layout.buttons[i].id, c.ids[i]) << "style " << c.style;
            EXPECT_EQ(std::wstring(layout.buttons[i].text), c.texts[i]) << "style " << c.style;
            EXPECT_EQ(std::wstring(layout.buttons[i].name), c.names[i]) << "style " << c.style;
        }
    }
}

TEST(MessageBoxLayoutTest, ButtonsSitOnOneRowFromTheFirstButtonsLeftEdge) {
    // W = 247 (and 302 with the third button): one button centred, two centred
    // with their gap, three starting a third of what is left.
    struct Case {
        UINT style;
        int width;
        // Integer division drops the remainder: 161 / 2 = 80 for one button, 65 / 2 = 32 for two
        // and 34 / 3 = 11 for three. The three then start at 11, 107 and 203, and the last one
        // ends at 289 of 302.
        int firstLeft;
    } cases[] = {
        {MB_OK, 247, (247 - 86) / 2},
        {MB_OKCANCEL, 247, (247 - 172 - 10) / 2},
        {MB_YESNO, 247, (247 - 172 - 10) / 2},
        {MB_YESNOCANCEL, 302, (302 - 258 - 10) / 3},
    };
    for (const Case& c : cases) {
        const MessageBoxLayout layout = LayOutMessageBox(MainWindowSkin(), SIZE{100, 16}, kIcon, kCloseStrip, c.style);
        ASSERT_EQ(layout.width, c.width) << "style " << c.style;
        int left = c.firstLeft;
        for (const MessageBoxButtonPlace& button : layout.buttons) {
            // The row is measured up from the bottom edge: 167 - 25 = 142 is the buttons' bottom
            // and 112 their top. Each next button starts 96 further right, its width of 86 plus a
            // gap of 10.
            EXPECT_TRUE(SameRect(button.rect, RECT{left, 167 - 30 - 25, left + 86, 167 - 25})) << "style " << c.style;
            left += 96;
        }
    }
}

TEST(MessageBoxLayoutTest, ThirdButtonMakesTheBox55PixelsWiderThanTwoButtonsWould) {
    // Widths 0 and 140 leave the box at its 247 minimum, while 400 gives 507. The same 55 in every
    // case shows that it is added after the larger width has been chosen.
    for (LONG textWidth : {0L, 140L, 400L}) {
        const SIZE text{textWidth, 16};
        const int two = LayOutMessageBox(MainWindowSkin(), text, kIcon, kCloseStrip, MB_YESNO).width;
        const int three = LayOutMessageBox(MainWindowSkin(), text, kIcon, kCloseStrip, MB_YESNOCANCEL).width;
        EXPECT_EQ(three, two + 55) << "text width " << textWidth;
    }
}

TEST(MessageBoxLayoutTest, LabelsAndCloseButtonFollowTheSkin) {
    // Both sizes come from the text here: 300 + 107 = 407 and 40 + 135 = 175.
    const MessageBoxLayout layout = LayOutMessageBox(MainWindowSkin(), SIZE{300, 40}, kIcon, kCloseStrip, MB_OK);
    ASSERT_EQ(layout.width, 407);
    ASSERT_EQ(layout.height, 175);
    // The caption starts at titlePos and ends at x = 355, where the close button begins. Its
    // height of 22 is that of the close strip.
    EXPECT_TRUE(SameRect(layout.caption, RECT{42, 8, 407 - 52, 8 + 22}));
    // One frame of the strip is 208 / 4 = 52 wide, and with closeRight at 0 it touches the right
    // edge.
    EXPECT_TRUE(SameRect(layout.closeButton, RECT{407 - 52, 0, 407, 22}));
    ASSERT_TRUE(layout.hasIcon);
    EXPECT_TRUE(SameRect(layout.icon, RECT{25, 55, 57, 87}));
    // The left edge is margin, icon and margin again: 25 + 32 + 25 = 82. The top is 5 below the
    // icon's top, and the rectangle is 42 high, 2 more than the measured text.
    EXPECT_TRUE(SameRect(layout.text, RECT{50 + 32, 30 + 25 + 5, 407 - 25, 30 + 25 + 40 + 7}));
}

TEST(MessageBoxLayoutTest, DefaultSkinPlacesTheCaptionOneCloseButtonFromTheLeft) {
    MessageBoxSkin skin;  // defaults: caption at (0, 0), close button offsets 0, margin 20, caption strip 20
    skin.closeRight = 4;
    skin.closeTop = 3;
    const MessageBoxLayout layout = LayOutMessageBox(skin, SIZE{50, 16}, SIZE{0, 0}, kCloseStrip, MB_OK);
    // W = max(50 + 60, 60 + 160) = 220; H = max(20 + 60 + 20, 16 + 60 + 20 + 20) = 116.
    ASSERT_EQ(layout.width, 220);
    ASSERT_EQ(layout.height, 116);
    // closeRight and closeTop shift the close button to x = 164 to 216 and y = 3 to 25, and the
    // caption fills the space from 52 up to it.
    EXPECT_TRUE(SameRect(layout.caption, RECT{52, 3, 220 - 4 - 52, 3 + 22}));
    EXPECT_TRUE(SameRect(layout.closeButton, RECT{220 - 4 - 52, 3, 220 - 4, 25}));
    EXPECT_FALSE(layout.hasIcon);
    // With an icon width of 0 both margins before the text remain, so it starts at 20 + 20 = 40.
    EXPECT_TRUE(SameRect(layout.text, RECT{40, 45, 200, 20 + 20 + 16 + 7}));
    // The default button is 80 x 20, centred at (220 - 80) / 2 = 70.
    EXPECT_TRUE(SameRect(layout.buttons[0].rect, RECT{70, 116 - 20 - 20, 150, 116 - 20}));
}

TEST(MessageBoxLayoutTest, OutlineIsTheOctagonOfTheCornerCut) {
    MessageBoxSkin skin = MainWindowSkin();
    skin.corner = 5;
    const MessageBoxLayout layout = LayOutMessageBox(skin, SIZE{100, 16}, kIcon, kCloseStrip, MB_OK);
    // The near cuts lie at 5, the far ones at 247 - 5 - 1 = 241 and 167 - 5 - 1 = 161. The points
    // run clockwise on screen, and the first is repeated at the end to close the shape.
    const std::vector<POINT> expected = {{5, 0},   {241, 0}, {247, 5}, {247, 161}, {241, 167},
                                         {5, 167}, {0, 161}, {0, 5},   {5, 0}};
    ASSERT_EQ(layout.outline.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(layout.outline[i].x, expected[i].x) << "point " << i;
        EXPECT_EQ(layout.outline[i].y, expected[i].y) << "point " << i;
    }
}

TEST(MessageBoxLayoutTest, IconComesFromTheStylesIconBitsWithInformationForEverythingElse) {
    struct Case {
        UINT style;
        // Button bits do not affect the index. 0x50 and 0xF0 match none of the four icon styles
        // and fall back to 4, as a style without icon bits does.
        int index;
    } cases[] = {
        {MB_ICONEXCLAMATION, 1},
        {MB_ICONQUESTION | MB_YESNO, 2},
        {MB_ICONHAND | MB_OKCANCEL, 3},
        {MB_ICONASTERISK, 4},
        {MB_OK, 4},
        {MB_YESNOCANCEL, 4},
        {0x50, 4},
        {0xF0, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(MessageBoxIconIndex(c.style), c.index) << "style " << c.style;
}

TEST(MessageBoxLayoutTest, EachButtonGivesItsResultAndTheCloseButtonCancels) {
    struct Case {
        int id;
        // A result of 0 means the control is no answer: the text, the caption and the unknown id 8
        // all give it.
        int result;
    } cases[] = {{kMsgBoxOkId, IDOK},        {kMsgBoxCancelId, IDCANCEL}, {kMsgBoxYesId, IDYES}, {kMsgBoxNoId, IDNO},
                 {kMsgBoxCloseId, IDCANCEL}, {kMsgBoxTextId, 0},          {kMsgBoxCaptionId, 0}, {8, 0}};
    for (const Case& c : cases) EXPECT_EQ(MessageBoxButtonResult(c.id), c.result) << "control " << c.id;
}

}  // namespace
