// The skinned message box as real windows under Wine: sizes against the text,
// icons, buttons, keys, the close button, dragging by the caption, and the
// results ShowMessageBox returns.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/dialog_test_support.h"
#include "dialogs/dlg_message_box.h"
#include "dialogs/message_box_layout.h"
#include "dialogs/message_box_skin.h"
#include "dialogs/picture_compare.h"
#include "dialogs/show_message_box.h"
#include "uiframework/framework_state.h"

namespace {

using dialogs_test::AnyDialog;
using dialogs_test::ClickAt;
using dialogs_test::ModalScript;
using dialogs_test::PressKey;

// The box behind a dialog window of the program (the window layer keeps its object there).
DlgMessgeBox* BoxOf(HWND wnd) {
    // The slot must hold a CDialogImpl pointer or null, because the first cast checks nothing. The
    // dynamic_cast then gives null for a dialog of another class, and a null slot stays null
    // throughout.
    return dynamic_cast<DlgMessgeBox*>(reinterpret_cast<CDialogImpl*>(::GetWindowLongPtrW(wnd, DWLP_USER)));
}

// By id, not by name: the buttons carry the names "ok" and "cancel".
CUIControl* ControlOf(CSkinDialog& dialog, int id) {
    CDialogLayoutUI* root = dialog.Root();
    // Only direct children of the root are searched. Null, for a missing root or an absent id, is
    // how the tests tell that a button set leaves a button out.
    for (int i = 0; root && i < root->GetCount(); ++i) {
        if (root->GetItem(i)->GetID() == id) return root->GetItem(i);
    }
    return nullptr;
}

RECT PosOf(CSkinDialog& dialog, int id) {
    CUIControl* control = ControlOf(dialog, id);
    // An absent control gives a rectangle of zero width and height, so a size check fails on it
    // and a click at its centre goes to (-1, -1).
    return control ? control->GetPos() : RECT{-1, -1, -1, -1};
}

POINT CentreOf(const RECT& rect) {
    // Halves are cut off, so centres of two rectangles may differ by a pixel even when one is
    // centred on the other.
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

SIZE ClientSize(HWND wnd) {
    // A client rectangle starts at (0, 0), so right and bottom are already the width and height.
    RECT rect{};
    ::GetClientRect(wnd, &rect);
    return SIZE{rect.right, rect.bottom};
}

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The module has to be known first: the skin is set up from it, and each test passes it to
        // its boxes.
        module_ = dialogs_test::UseResources();
        dialogs_test::UseProgramLoop();
        // The main window's skin.
        dialogs_test::UseProgramSkin(module_);
        ASSERT_TRUE(owner_.Open(kOwnerRect));
    }

    // Runs a box modally over the owner, with the script's steps acting on it.
    int Run(DlgMessgeBox& box, std::vector<ModalScript::Step> steps) {
        // RunModal does not return until the box ends, so the script must exist beforehand; its
        // steps act on the box from inside the modal loop.
        ModalScript script(std::move(steps));
        const INT_PTR ended = box.RunModal(owner_.Handle());
        EXPECT_FALSE(script.TimedOut());
        EXPECT_TRUE(script.Finished());
        EXPECT_NE(ended, -1) << "the box could not be created";
        // The answer is read from the box. RunModal's own return value is only used to notice that
        // creation failed.
        return box.Result();
    }

    // Measures the box's window and controls while it shows, then closes it.
    struct Shown {
        SIZE size{};
        RECT icon{};
        RECT text{};
        std::vector<RECT> buttons;
        // A copy of its own, because the box is destroyed when Show returns and the tests compare
        // pictures after that.
        std::unique_ptr<Gdiplus::Bitmap> iconPicture;
    };
    Shown Show(const wchar_t* text, UINT style) {
        Shown shown;
        DlgMessgeBox box(129, module_);
        box.SetText(text);
        box.SetCaption(L"提示");
        box.SetStyle(style);
        // All measuring happens inside the step, while the window and its controls exist. Ending
        // the dialog comes last and lets Run return.
        Run(box, {{AnyDialog, [&](HWND wnd) {
                       shown.size = ClientSize(wnd);
                       shown.icon = PosOf(box, kMsgBoxIconId);
                       shown.text = PosOf(box, kMsgBoxTextId);
                       // Ids missing from the button set are skipped, so the vector's size is the
                       // number of buttons shown.
                       for (int id : {kMsgBoxOkId, kMsgBoxCancelId, kMsgBoxYesId, kMsgBoxNoId}) {
                           if (ControlOf(box, id)) shown.buttons.push_back(PosOf(box, id));
                       }
                       // The ids are not visited in screen order: with yes, no and cancel, Cancel
                       // is found first though it sits last. Sorting by left edge makes index 0
                       // the leftmost button.
                       std::sort(shown.buttons.begin(), shown.buttons.end(),
                                 [](const RECT& a, const RECT& b) { return a.left < b.left; });
                       if (auto* label = static_cast<CUILabel*>(ControlOf(box, kMsgBoxIconId)))
                           shown.iconPicture = ClonePictureForTest(label->GetPicture());
                       box.EndSkinDialog(IDOK);
                   }}});
        return shown;
    }

    static std::unique_ptr<Gdiplus::Bitmap> ClonePictureForTest(Gdiplus::Bitmap* picture) {
        if (!picture) return nullptr;
        // Cloning to 32-bit ARGB keeps the alpha channel, which the transparency check reads.
        return std::unique_ptr<Gdiplus::Bitmap>(picture->Clone(
            0, 0, static_cast<INT>(picture->GetWidth()), static_cast<INT>(picture->GetHeight()), PixelFormat32bppARGB));
    }

    // The text's extent as the box should see it: the widest line in font 1, and
    // one font-1 line height (height plus external leading) per line.
    static SIZE ExpectedTextSize(const std::wstring& text) {
        // Measured on a screen context with the framework's font selected; the previous font goes
        // back before the context is released.
        HDC screen = ::GetDC(nullptr);
        HGDIOBJ old = ::SelectObject(screen, FrameworkState::Get().GetFont(1));
        TEXTMETRICW metrics{};
        ::GetTextMetricsW(screen, &metrics);
        LONG width = 0;
        int lines = 0;
        size_t start = 0;
        // Runs once per line. In "一行\n二行" the first pass finds the break at index 2 and the second
        // starts at 3, giving 2 lines. Empty text counts as one line of width 0, and a trailing
        // break would add an empty line.
        while (true) {
            const size_t end = text.find(L'\n', start);
            // The count leaves the break itself out of the measured text. For the last line npos
            // is passed on, which takes all that remains.
            const std::wstring line = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
            SIZE extent{};
            ::GetTextExtentPoint32W(screen, line.c_str(), static_cast<int>(line.size()), &extent);
            width = std::max(width, extent.cx);
            ++lines;
            if (end == std::wstring::npos) break;
            start = end + 1;
        }
        ::SelectObject(screen, old);
        ::ReleaseDC(nullptr, screen);
        return SIZE{width, lines * (metrics.tmHeight + metrics.tmExternalLeading)};
    }

    static constexpr RECT kOwnerRect{100, 80, 900, 680};
    HMODULE module_ = nullptr;
    dialogs_test::OwnerWindow owner_;
};

TEST_F(MessageBoxTest, InformationBoxIsSizedToItsTextAsTheWorkedExampleSays) {
    const std::wstring texts[] = {
        L"方案已保存。",
        L"已应用到游戏。这一行写得很长很长，长到这个提示框必须比最小宽度更宽才能放得下整行文字。",
        L"您有修改的方案未保存，是否保存？",
        L"第一行\n第二行\n第三行\n第四行\n第五行",
        // The first line is the widest: the box must still be as wide as it.
        L"英雄标识不能用作文件名，未修改游戏文件：\nAnnie",
    };
    for (const std::wstring& text : texts) {
        const Shown shown = Show(text.c_str(), MB_ICONASTERISK);
        // The icon size is settled first because the 107 and 135 used below include a 32-pixel
        // icon.
        ASSERT_EQ(shown.icon.right - shown.icon.left, 32) << "the usual large icon";
        ASSERT_EQ(shown.icon.bottom - shown.icon.top, 32);
        const SIZE t = ExpectedTextSize(text);
        // Width and height are chosen independently: a short text of five lines can keep the
        // minimum width and still raise the height.
        EXPECT_EQ(shown.size.cx, std::max<LONG>(t.cx + 107, 247)) << testing::PrintToString(text);
        EXPECT_EQ(shown.size.cy, std::max<LONG>(167, t.cy + 135)) << testing::PrintToString(text);
        // The label is given 2 pixels more than the measured height.
        EXPECT_EQ(shown.text.bottom - shown.text.top, t.cy + 2);
    }
}

TEST_F(MessageBoxTest, MoreLinesMakeTheBoxTaller) {
    const Shown one = Show(L"一行", MB_OK);
    const Shown five = Show(L"一行\n二行\n三行\n四行\n五行", MB_OK);
    const Shown six = Show(L"一行\n二行\n三行\n四行\n五行\n六行", MB_OK);
    EXPECT_GT(five.size.cy, one.size.cy);
    // Taken between five and six lines, where the text decides the height. A single line of up to
    // 32 pixels leaves the box at its 167 minimum, so the step from one line to five would not
    // divide into line heights.
    const LONG lineHeight = six.size.cy - five.size.cy;
    EXPECT_GT(lineHeight, 10);
    EXPECT_EQ(six.text.bottom - six.text.top, five.text.bottom - five.text.top + lineHeight);
}

TEST_F(MessageBoxTest, StyleWithoutIconBitsShowsTheInformationIcon) {
    const Shown none = Show(L"提示", MB_OK);
    const Shown information = Show(L"提示", MB_ICONASTERISK);
    const Shown hand = Show(L"提示", MB_ICONHAND);
    // A box without an icon label or picture leaves this pointer null, and the comparisons below
    // dereference it.
    ASSERT_TRUE(none.iconPicture && information.iconPicture && hand.iconPicture);
    EXPECT_TRUE(SamePicture(none.iconPicture.get(), information.iconPicture.get()));
    // Guards against a comparison that would call any two icons equal.
    EXPECT_FALSE(SamePicture(hand.iconPicture.get(), information.iconPicture.get()));
    // The icon keeps its transparency: its corner is clear.
    Gdiplus::Color corner;
    information.iconPicture->GetPixel(0, 0, &corner);
    EXPECT_EQ(corner.GetA(), 0);
}

TEST_F(MessageBoxTest, ButtonsAreLaidOutByTheButtonSet) {
    const wchar_t* text = L"确定删除该方案？";
    const Shown ok = Show(text, MB_ICONASTERISK);
    ASSERT_EQ(ok.buttons.size(), 1u);
    // The right side uses the same integer division as the layout, so an odd remainder does not
    // upset the comparison.
    EXPECT_EQ(ok.buttons[0].left, (ok.size.cx - 86) / 2) << "one button is centred";
    EXPECT_EQ(ok.buttons[0].bottom, ok.size.cy - 25);

    const Shown yesNo = Show(text, MB_ICONASTERISK | MB_YESNO);
    const Shown yesNoCancel = Show(text, MB_ICONASTERISK | MB_YESNOCANCEL);
    ASSERT_EQ(yesNo.buttons.size(), 2u);
    ASSERT_EQ(yesNoCancel.buttons.size(), 3u);
    // Both boxes show the same text, so the difference is due to the third button alone.
    EXPECT_EQ(yesNoCancel.size.cx, yesNo.size.cx + 55);
    EXPECT_EQ(yesNo.buttons[0].left, (yesNo.size.cx - 2 * 86 - 10) / 2);
    // 96 is one button of 86 and the gap of 10.
    EXPECT_EQ(yesNo.buttons[1].left, yesNo.buttons[0].left + 96);
}

TEST_F(MessageBoxTest, EachButtonAndTheCloseButtonGiveTheirResult) {
    struct Case {
        UINT style;
        int click;
        // The close button gives IDCANCEL even in sets without a Cancel button, so a yes/no caller
        // has to expect a third answer.
        int result;
    } cases[] = {
        {MB_OK, kMsgBoxOkId, IDOK},
        {MB_OKCANCEL, kMsgBoxOkId, IDOK},
        {MB_OKCANCEL, kMsgBoxCancelId, IDCANCEL},
        {MB_ICONASTERISK | MB_YESNO, kMsgBoxYesId, IDYES},
        {MB_ICONASTERISK | MB_YESNO, kMsgBoxNoId, IDNO},
        {MB_ICONASTERISK | MB_YESNO, kMsgBoxCloseId, IDCANCEL},
        {MB_YESNOCANCEL, kMsgBoxCancelId, IDCANCEL},
        {MB_OK, kMsgBoxCloseId, IDCANCEL},
    };
    for (const Case& c : cases) {
        DlgMessgeBox box(129, module_);
        box.SetText(L"是否保存？");
        box.SetCaption(L"提示");
        box.SetStyle(c.style);
        // The position is looked up inside the step because the controls are laid out only once
        // the box is running. The click itself has to end the box; otherwise the script's checks
        // in Run fail.
        const int result = Run(box, {{AnyDialog, [&](HWND wnd) { ClickAt(wnd, CentreOf(PosOf(box, c.click))); }}});
        EXPECT_EQ(result, c.result) << "style " << c.style << ", control " << c.click;
    }
}

TEST_F(MessageBoxTest, ReturnPressesTheOkButtonAndEscapeCancels) {
    struct Case {
        UINT style;
        WORD key;
        // Return gives IDYES in a yes/no box because the Yes button is named "ok". Escape there
        // gives IDCANCEL although no button is named "cancel", so it does not stand for No.
        int result;  // 0: whichever "cancel" button the paint manager finds first
    } cases[] = {
        {MB_YESNO, VK_RETURN, IDYES}, {MB_YESNO, VK_ESCAPE, IDCANCEL}, {MB_OKCANCEL, VK_ESCAPE, IDCANCEL},
        {MB_OK, VK_RETURN, IDOK},     {MB_YESNOCANCEL, VK_ESCAPE, 0},
    };
    for (const Case& c : cases) {
        DlgMessgeBox box(129, module_);
        box.SetText(L"是否保存？");
        box.SetCaption(L"提示");
        box.SetStyle(c.style);
        // A copy the step can overwrite, since the cases are const and the 0 is resolved only
        // while the box is up.
        int expected = c.result;
        const int result = Run(box, {{AnyDialog, [&](HWND) {
                                          // Two buttons are named "cancel": Escape takes the one found first.
                                          if (expected == 0) {
                                              // Asks the same paint manager that handles the key,
                                              // so the test does not depend on the order in which
                                              // it searches.
                                              CUIControl* first = box.Manager().FindControlByName(L"cancel");
                                              // -1 is no button's result, so a missing "cancel"
                                              // button makes the comparison after the run fail.
                                              expected = first ? MessageBoxButtonResult(first->GetID()) : -1;
                                          }
                                          PressKey(c.key);
                                      }}});
        EXPECT_EQ(result, expected) << "style " << c.style << ", key " << c.key;
        if (c.result == 0) {
            // Keeps the computed expectation honest: in the three-button set No and Cancel are the
            // two that carry the name.
            EXPECT_TRUE(expected == IDNO || expected == IDCANCEL);
        }
    }
}

TEST_F(MessageBoxTest, CaptionDragsTheBoxButTheTextDoesNot) {
    DlgMessgeBox box(129, module_);
    box.SetText(L"拖动标题栏");
    box.SetCaption(L"提示");
    box.SetStyle(MB_OK);
    RECT before{};
    RECT afterCaption{};
    RECT afterText{};
    // The tick count when input was last queued. The steps capture it by reference, so each wait
    // is measured from the latest press or release and not from the start of the script.
    DWORD queuedAt = 0;
    // The system moves a window dragged by its caption in a loop of its own, so
    // each part of the drag is queued and looked at a little later.
    auto after = [&](DWORD ms) { return [&, ms](HWND) { return ::GetTickCount() - queuedAt > ms; }; };
    // Returns a step rather than pressing at once. The point is captured by value because the
    // parameter is gone by the time the step runs.
    auto press = [&](POINT at) {
        return [&, at](HWND wnd) {
            dialogs_test::PressAt(wnd, at);
            queuedAt = ::GetTickCount();
        };
    };
    auto release = [&](HWND) {
        // The offset of (40, 30) is what the box is expected to travel when the press was on the
        // caption.
        dialogs_test::MoveByAndRelease(POINT{40, 30});
        queuedAt = ::GetTickCount();
    };
    // Two presses, each followed by a wait of 400 ms before the release and one of 1000 ms before
    // the result is read. Reading sooner could catch the window before the move has finished.
    Run(box, {{AnyDialog,
               [&](HWND wnd) {
                   ::GetWindowRect(wnd, &before);
                   // Called straight away with wnd, as this step has already begun. The point (60,
                   // 15) falls inside the caption, which starts at (42, 8) and is 22 high.
                   press(POINT{60, 15})(wnd);
               }},
              {after(400), release},
              {after(1000),
               [&](HWND wnd) {
                   ::GetWindowRect(wnd, &afterCaption);
                   // y = 80 is well below the 30-pixel title strip, so this press lands off the
                   // caption.
                   press(POINT{120, 80})(wnd);
               }},
              {after(400), release},
              {after(1000), [&](HWND wnd) {
                   ::GetWindowRect(wnd, &afterText);
                   box.EndSkinDialog(IDOK);
               }}});
    // Comparing with the position before the drag keeps the check independent of where the box
    // first appeared.
    EXPECT_EQ(afterCaption.left, before.left + 40);
    EXPECT_EQ(afterCaption.top, before.top + 30);
    // The second drag makes the same movement, so an equal rectangle means that the press, not the
    // movement, decides.
    EXPECT_TRUE(::EqualRect(&afterText, &afterCaption)) << "the text area does not drag the box";
}

TEST_F(MessageBoxTest, ShowMessageBoxCentresTheBoxOnTheActiveWindowAndReturnsTheAnswer) {
    RECT shownAt{};
    wchar_t title[16] = {};
    ModalScript script({{AnyDialog, [&](HWND wnd) {
                             ::GetWindowRect(wnd, &shownAt);
                             ::GetWindowTextW(wnd, title, 16);
                             // ShowMessageBox creates the box itself, so the object has to be
                             // recovered from the window handle to find its controls.
                             DlgMessgeBox* box = BoxOf(wnd);
                             // In a lambda this ASSERT leaves only the current step; the test body
                             // carries on with its own checks.
                             ASSERT_NE(box, nullptr);
                             ClickAt(wnd, CentreOf(PosOf(*box, kMsgBoxNoId)));
                         }}});
    // No owner is passed, so the box has to find the active window, which here is the fixture's
    // owner.
    EXPECT_EQ(ShowMessageBox(nullptr, L"确定删除该方案？", L"提示", MB_ICONASTERISK | MB_YESNO), IDNO);
    EXPECT_TRUE(script.Finished());
    EXPECT_STREQ(title, L"提示") << "the caption is the window's title too";
    const POINT boxCentre = CentreOf(shownAt);
    const POINT ownerCentre = CentreOf(kOwnerRect);
    // The owner's centre is (500, 380). One pixel is allowed because an odd width or height has no
    // exact middle.
    EXPECT_NEAR(boxCentre.x, ownerCentre.x, 1);
    EXPECT_NEAR(boxCentre.y, ownerCentre.y, 1);
}

TEST_F(MessageBoxTest, WithoutATemplateTheSystemMessageBoxStillShowsTheMessage) {
    // With template 0 there is no skinned dialog to create, and ShowMessageBox falls back to the
    // system's box.
    SetMsgBoxTemplate(0);
    bool sawSystemBox = false;
    ModalScript script({{AnyDialog, [&](HWND wnd) {
                             // The system's box has no DlgMessgeBox behind it, so BoxOf gives null
                             // for it.
                             sawSystemBox = BoxOf(wnd) == nullptr;
                             PressKey(VK_RETURN);
                         }}});
    EXPECT_EQ(ShowMessageBox(nullptr, L"已应用到游戏。", L"装备推荐", MB_ICONASTERISK), IDOK);
    EXPECT_TRUE(sawSystemBox);
    // The setting outlives this test, so it is set to 129, the template the other tests build
    // their boxes with.
    SetMsgBoxTemplate(129);
}

}  // namespace

#include "catalogue/champion_table.h"
#include "gamefiles/apply_to_game.h"

namespace {

TEST_F(MessageBoxTest, ApplyAndRestoreTellTheUserThroughTheSkinnedBox) {
    catalogue::ChampionInfo annie;
    annie.Key = L"Annie";
    // No item lines are needed, because with an empty game path the call ends in a message.
    const catalogue::ItemLines shown{};
    SkinnedMessageBox skinned;
    struct Case {
        // The view mode selects the action: user plans are applied and the default build is
        // restored, each with its own message for a missing path.
        int viewMode;
        const wchar_t* text;
    } cases[] = {
        {gamefiles::kViewUserPlans, gamefiles::kApplyNoGamePathText},
        {gamefiles::kViewDefaultBuild, gamefiles::kRestoreNoGamePathText},
    };
    for (const Case& c : cases) {
        std::wstring caption;
        std::wstring text;
        bool oneOkButton = false;
        ModalScript script({{AnyDialog, [&](HWND wnd) {
                                 DlgMessgeBox* box = BoxOf(wnd);
                                 ASSERT_NE(box, nullptr);
                                 // The texts are copied into strings here because the controls go
                                 // away with the box, while the comparisons come after the call.
                                 caption = ControlOf(*box, kMsgBoxCaptionId)->GetText().GetData();
                                 text = ControlOf(*box, kMsgBoxTextId)->GetText().GetData();
                                 // OK and the icon must be present, Cancel and Yes absent; finding
                                 // a control by id is enough to tell.
                                 oneOkButton = ControlOf(*box, kMsgBoxOkId) && !ControlOf(*box, kMsgBoxCancelId) &&
                                               !ControlOf(*box, kMsgBoxYesId) && ControlOf(*box, kMsgBoxIconId);
                                 // ApplyToGame waits for the answer, so this click is what lets it
                                 // return.
                                 ClickAt(wnd, CentreOf(PosOf(*box, kMsgBoxOkId)));
                             }}});
        // No game path: nothing is written or deleted, and the user is told so.
        gamefiles::ApplyToGame(&annie, c.viewMode, shown, {}, L"", skinned);
        // The step runs only when a dialog appears, so a call that told the user nothing would
        // fail here.
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(caption, gamefiles::kGameFilesCaption);
        EXPECT_EQ(text, c.text);
        EXPECT_TRUE(oneOkButton) << "an information box with one OK button";
    }
}

}  // namespace
