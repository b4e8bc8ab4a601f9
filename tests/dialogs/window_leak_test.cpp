// The auxiliary windows over a long session: a thousand tooltip shows and a
// hundred runs of each dialog must leave the process's GDI objects and windows
// where they were.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "dialogs/dialog_test_support.h"
#include "dialogs/dlg_item_drag.h"
#include "dialogs/dlg_item_tip.h"
#include "dialogs/dlg_mask.h"
#include "dialogs/dlg_rename.h"
#include "dialogs/message_box_skin.h"
#include "dialogs/show_message_box.h"
#include "uiframework/framework_resources.h"
#include "uiframework/framework_state.h"
#include "uiframework/object_counts.h"

namespace {

using dialogs_test::AnyDialog;
using dialogs_test::ModalScript;
using dialogs_test::PressKey;
using test_support::ExpectFlatAcross;

// Lets messages still waiting after a run be handled, so that whatever they release is not
// mistaken for a leak.
void Settle() {
    dialogs_test::PumpFor(50);
}

// The caller owns the picture; the result stays null if the loader stores nothing.
std::unique_ptr<Gdiplus::Bitmap> ItemPicture(unsigned number) {
    std::unique_ptr<Gdiplus::Bitmap> picture;
    LoadJpgPicture(picture, number, nullptr);
    return picture;
}

class WindowLeakTest : public ::testing::Test {
protected:
    // The module from UseResources is needed by the skin, so the order matters.
    void SetUp() override {
        module_ = dialogs_test::UseResources();
        dialogs_test::UseProgramLoop();
        dialogs_test::UseProgramSkin(module_);
        ASSERT_TRUE(owner_.Open(RECT{100, 80, 900, 680}));
    }

    HMODULE module_ = nullptr;
    dialogs_test::OwnerWindow owner_;
};

TEST_F(WindowLeakTest, AThousandTooltipShowsOfChangingItems) {
    CDlgItemTip tip;
    ASSERT_NE(tip.CreateModeless(owner_.Handle()), nullptr);
    // Loaded once, outside the measured rounds, and owned here while the tooltip is handed plain
    // pointers.
    const std::unique_ptr<Gdiplus::Bitmap> pictures[] = {ItemPicture(1055), ItemPicture(3001)};
    std::wstring longText;
    // Six copies of a 16-character phrase make 96 characters.
    for (int i = 0; i < 6; ++i) longText += L"攻击时对目标造成额外的魔法伤害，";
    int shown = 0;
    // Every show but the repeated third one rebuilds the tooltip's content.
    ExpectFlatAcross(
        1000,
        [&] {
            // The counter lives outside the lambda, so the cycle runs on through all the rounds: k
            // = 0 shows picture 1055 with the short text, 1 shows 3001 with the long one, and 2
            // goes back to 1055 but keeps the long text.
            const int k = shown++ % 3;
            tip.ShowTip(pictures[k % 2].get(), k == 0 ? L"多兰之刃" : L"附魔：家园卫士",
                        k == 0 ? L"+8 攻击力" : longText, k == 0 ? L"价格: 440" : L"价格: 1675",
                        RECT{200 + k * 10, 300, 0, 0});
            // Handles the messages of each show before the next one replaces it.
            dialogs_test::PumpPending();
        },
        Settle, "tooltip shows");
    tip.EndSkinDialog(0);
}

TEST_F(WindowLeakTest, AHundredDragGhostsAndLoadingOverlays) {
    CDlgItemDrag ghost;
    ASSERT_NE(ghost.CreateModeless(owner_.Handle()), nullptr);
    int drag = 0;
    ExpectFlatAcross(
        100,
        [&] {
            // Starts with 3001 and alternates with 1055, so no round repeats the item before it.
            ghost.SetDragItem(drag++ % 2 ? 1055 : 3001);
            ::ShowWindow(ghost.GetHWND(), SW_SHOWNOACTIVATE);
            // Pumped while the ghost is still visible, since hiding it first would leave nothing
            // to paint.
            dialogs_test::PumpPending();
            ::ShowWindow(ghost.GetHWND(), SW_HIDE);
        },
        Settle, "drag ghost");
    ghost.EndSkinDialog(0);

    CDlgMask overlay;
    ExpectFlatAcross(
        100,
        [&] {
            // Unlike the ghost, which is one window shown and hidden, the overlay is created and
            // closed in every round. A failure here leaves only the current round.
            ASSERT_TRUE(overlay.Create(owner_.Handle()));
            dialogs_test::PumpPending();
            overlay.Close();
        },
        Settle, "loading overlay");
}

TEST_F(WindowLeakTest, AHundredMessageBoxesAndRenameDialogs) {
    // Escape ends the box by its "cancel"; Return ends the rename dialog by its "ok".
    const auto press = [](WORD key) { return ModalScript::Step{AnyDialog, [key](HWND) { PressKey(key); }}; };
    ExpectFlatAcross(
        100,
        [&] {
            // Built before the box opens, because ShowMessageBox returns only once the key has
            // ended it.
            ModalScript script({press(VK_ESCAPE)});
            EXPECT_EQ(ShowMessageBox(owner_.Handle(), L"您有修改的方案未保存，是否保存？", L"提示", MB_YESNOCANCEL),
                      IDCANCEL);
            EXPECT_FALSE(script.TimedOut());
        },
        Settle, "message boxes");
    ExpectFlatAcross(
        100,
        [&] {
            // A new dialog each round brings its construction and destruction into the count.
            CDlgReName dialog;
            dialog.SetText(L"方案 1*");
            dialog.SetPosition(POINT{300, 200});
            ModalScript script({press(VK_RETURN)});
            EXPECT_EQ(dialog.RunModal(owner_.Handle()), IDOK);
            EXPECT_FALSE(script.TimedOut());
        },
        Settle, "rename dialogs");
}

}  // namespace
