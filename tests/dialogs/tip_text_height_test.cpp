// The measuring walk that sizes the item tooltip's description, on a fixed-pitch
// stand-in font: every character 10 pixels wide (Chinese ones 14) and 12 high.
#include "dialogs/tip_text_height.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kBox = 195;
constexpr TipTextFont kFont{12, 14};
constexpr int kLine = 12 + kTipLineGap;  // line advance

int CharWidth(wchar_t c) {
    return c >= 0x4E00 ? 14 : 10;
}

struct CountingMeasure {
    int calls = 0;
    TipTextExtent operator()(const wchar_t* text, int count) {
        ++calls;
        int width = 0;
        for (int i = 0; i < count; ++i) width += CharWidth(text[i]);
        return {width, 12};
    }
};

int Height(const std::wstring& text, CountingMeasure* counter = nullptr) {
    CountingMeasure local;
    CountingMeasure& measure = counter ? *counter : local;
    return MeasureTipTextHeight(text, kBox, kFont, [&](const wchar_t* t, int n) { return measure(t, n); });
}

TEST(TipTextHeightTest, HeightIsTheBottomOfTheLastRunPlusFour) {
    struct Case {
        const wchar_t* text;
        int height;
    } cases[] = {
        {L"", 0},
        {L"   ", 0},
        {L"<b></b><c #ffffff> </c>", 0},
        {L"&&", 0},
        {L"+10 攻击力", 12 + 4},
        {L"one\ntwo", kLine + 12 + 4},
        {L"one\n\n\nfour", 3 * kLine + 12 + 4},
        // A trailing line feed opens a line that holds nothing.
        {L"one\n", 12 + 4},
        // Blanks that start a line take no room there.
        {L"one\n      ", 12 + 4},
        // "<font ...>" starts no tag ("<" and a letter need a blank or ">" next), so it is text.
        {L"<font x>", 12 + 4},
        // A closing tag takes no room, whatever it says; one without ">" runs to the end.
        {L"</font>", 0},
        {L"</font", 0},
        // "<br>" is no tag: "b" is followed by a letter.
        {L"<br>", 12 + 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Height(c.text), c.height) << "text: " << testing::PrintToString(std::wstring(c.text));
}

TEST(TipTextHeightTest, TextWrapsAtTheCharacterThatReachesTheRightEdge) {
    // 19 characters of 10 pixels end at 190, left of 195: one line. The 20th
    // would end at 200, past the edge, so it starts a second line.
    EXPECT_EQ(Height(std::wstring(19, L'a')), 12 + 4);
    EXPECT_EQ(Height(std::wstring(20, L'a')), kLine + 12 + 4);
    EXPECT_EQ(Height(std::wstring(39, L'a')), 2 * kLine + 12 + 4);
    // 13 Chinese characters of 14 pixels end at 182, the 14th would end at 196.
    EXPECT_EQ(Height(std::wstring(13, L'攻')), 12 + 4);
    EXPECT_EQ(Height(std::wstring(14, L'攻')), kLine + 12 + 4);
}

TEST(TipTextHeightTest, RunsMeetingTheEdgeAfterBlanksAndTagsStillWrap) {
    // 18 letters reach 180; a blank takes it to 190; "bb" would end at 210.
    EXPECT_EQ(Height(std::wstring(18, L'a') + L" bb"), kLine + 12 + 4);
    // Tags between the runs take no room.
    EXPECT_EQ(Height(L"<b>" + std::wstring(10, L'a') + L"</b><c #ff0000>" + std::wstring(9, L'a') + L"</c>"), 12 + 4);
    EXPECT_EQ(Height(L"<b>" + std::wstring(10, L'a') + L"</b><c #ff0000>" + std::wstring(10, L'a') + L"</c>"),
              kLine + 12 + 4);
    // Blanks after a wrap are skipped, so the second line is not pushed further.
    EXPECT_EQ(Height(std::wstring(19, L'a') + std::wstring(50, L' ') + L"b"), kLine + 12 + 4);
}

TEST(TipTextHeightTest, AmpersandsTakeNoRoom) {
    std::wstring text;
    for (int i = 0; i < 19; ++i) text += L"a&";
    EXPECT_EQ(Height(text), 12 + 4);
}

TEST(TipTextHeightTest, ACharacterWiderThanTheBoxStillMovesTheWalkOn) {
    // A box narrower than one character: every line takes one character anyway.
    CountingMeasure measure;
    const int height = MeasureTipTextHeight(L"abc", 5, kFont, [&](const wchar_t* t, int n) { return measure(t, n); });
    EXPECT_EQ(height, 2 * kLine + 12 + 4);
}

TEST(TipTextHeightTest, RunsAreMeasuredExactlyOnlyNearTheEdge) {
    // A short run: one measurement of the blank's width and one of the run.
    CountingMeasure shortRun;
    Height(L"abc", &shortRun);
    EXPECT_EQ(shortRun.calls, 2);
    // A long wrapped line costs a few more near the edge, not one per character.
    CountingMeasure longRun;
    Height(std::wstring(30, L'a'), &longRun);
    EXPECT_LT(longRun.calls, 12);
}

}  // namespace
