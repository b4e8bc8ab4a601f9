// The rename dialog as a real window: where it opens, its three ways out, and
// names the plan file could not store.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "dialogs/dialog_test_support.h"
#include "dialogs/dlg_rename.h"
#include "dialogs/message_box_skin.h"
#include "dialogs/plan_name_refusal.h"
#include "plans/plan_codec.h"
#include "uiframework/framework_state.h"

namespace {

using dialogs_test::AnyDialog;
using dialogs_test::ClickAt;
using dialogs_test::ModalScript;
using dialogs_test::PressKey;

// An empty answer from PlanNameRefusal means the name is accepted and any text is the reason for
// refusing it, so the rows only compare emptiness. A lone "[kind_6]" passes while the same form
// inside other text is refused, and an empty name passes too.
TEST(PlanNameRefusalTest, RefusesExactlyTheNamesThePlanFileCannotGiveBack) {
    // Taken from the codec instead of written out, so the rows at the limit and one past it move
    // along if the limit changes.
    const size_t longest = plans::kMaxAlwaysStorableNameLength;
    struct Case {
        std::wstring name;
        bool refused;
    } cases[] = {
        {L"方案 1", false},
        {L"", false},
        {L"(括号)", true},
        {L"打野[kind_3]出装", true},
        {L"[kind_6]", false},
        {L"两行\n名称", true},
        {L"回车\r", true},
        {std::wstring(longest, L'名'), false},
        {std::wstring(longest + 1, L'名'), true},
    };
    for (const Case& c : cases) {
        const std::wstring refusal = PlanNameRefusal(c.name);
        // PrintToString escapes line feeds and carriage returns, which keeps the failing row
        // readable.
        EXPECT_EQ(!refusal.empty(), c.refused) << testing::PrintToString(c.name);
    }
    // Plain letters leave the length as the only reason to refuse, and the message must contain
    // the limit in digits.
    EXPECT_NE(PlanNameRefusal(std::wstring(longest + 1, L'a')).find(std::to_wstring(longest)), std::wstring::npos)
        << "a name that is too long is told the limit";
}

class RenameDialogTest : public ::testing::Test {
protected:
    // UseResources comes first because the skin needs the module it returns. If the owner window
    // fails to open, the fatal assertion keeps the test body from running.
    void SetUp() override {
        module_ = dialogs_test::UseResources();
        dialogs_test::UseProgramLoop();
        dialogs_test::UseProgramSkin(module_);
        ASSERT_TRUE(owner_.Open(RECT{100, 80, 900, 680}));
    }

    // Gives null when the dialog has no such edit box, which TextOf turns into an empty string.
    static HWND EditOf(CDlgReName& dialog) {
        CUINEdit* edit = dialog.FindEdit(CDlgReName::kEditId);
        return edit ? edit->GetHWND() : nullptr;
    }

    // The zeroed buffer makes a failed read come back empty; text beyond 255 characters is cut.
    static std::wstring TextOf(HWND wnd) {
        wchar_t buffer[256] = {};
        ::GetWindowTextW(wnd, buffer, 256);
        return buffer;
    }

    // The id must belong to a control of the dialog, since the result of FindControl is used
    // unchecked. A control from (10, 20) to (30, 30) gives (20, 25).
    static POINT CentreOf(CDlgReName& dialog, int id) {
        const RECT pos = dialog.FindControl(id)->GetPos();
        return POINT{(pos.left + pos.right) / 2, (pos.top + pos.bottom) / 2};
    }

    // Runs the dialog with its steps; returns what RunModal returned.
    INT_PTR Run(CDlgReName& dialog, std::vector<ModalScript::Step> steps) {
        // The script must exist before RunModal, which holds the thread until the dialog ends, so
        // the steps can act only from inside that call. The checks use EXPECT because ASSERT
        // cannot return from a function that has a result.
        ModalScript script(std::move(steps));
        const INT_PTR result = dialog.RunModal(::GetActiveWindow());
        EXPECT_FALSE(script.TimedOut());
        EXPECT_TRUE(script.Finished());
        return result;
    }

    HMODULE module_ = nullptr;
    dialogs_test::OwnerWindow owner_;
};

TEST_F(RenameDialogTest, OpensOverTheTabWithTheNameCentredInItsEditBox) {
    CDlgReName dialog;
    dialog.SetText(L"方案 2");
    dialog.SetPosition(POINT{321, 234});
    // These locals carry what the step saw out of RunModal, as the window can be examined only
    // while the dialog is running.
    RECT window{};
    std::wstring shownText;
    LONG_PTR editStyle = 0;
    LONG_PTR exStyle = 0;
    Run(dialog, {{AnyDialog, [&](HWND wnd) {
                      ::GetWindowRect(wnd, &window);
                      shownText = TextOf(EditOf(dialog));
                      editStyle = ::GetWindowLongPtrW(EditOf(dialog), GWL_STYLE);
                      exStyle = ::GetWindowLongPtrW(wnd, GWL_EXSTYLE);
                      // Cancelling comes last, after all the readings, because it ends the dialog.
                      ClickAt(wnd, CentreOf(dialog, CDlgReName::kCancelId));
                  }}});
    // The two coordinates differ, so swapping them would show.
    EXPECT_EQ(window.left, 321);
    EXPECT_EQ(window.top, 234);
    // The test sets no size, so 70 by 40 is the dialog's own: its right edge lies at 391 and its
    // bottom at 274.
    EXPECT_EQ(window.right - window.left, 70);
    EXPECT_EQ(window.bottom - window.top, 40);
    EXPECT_EQ(shownText, L"方案 2");
    EXPECT_TRUE(editStyle & ES_CENTER);
    EXPECT_FALSE(exStyle & WS_EX_LAYERED);
}

TEST_F(RenameDialogTest, OkReturnAndAltReturnAcceptTheEditedNameAndCancelKeepsTheOldOne) {
    enum Way { ClickOk, ClickCancel, AltReturn, Return };
    struct Case {
        Way way;
        // Cancel is expected to give 0, not IDCANCEL.
        INT_PTR result;
        const wchar_t* text;
    } cases[] = {
        {ClickOk, IDOK, L"新名字"},
        {AltReturn, IDOK, L"新名字"},
        {Return, IDOK, L"新名字"},
        {ClickCancel, 0, L"旧名字"},
    };
    for (const Case& c : cases) {
        CDlgReName dialog;
        dialog.SetText(L"旧名字");
        dialog.SetPosition(POINT{300, 200});
        const INT_PTR result = Run(dialog, {{AnyDialog, [&](HWND wnd) {
                                                 // Every way starts from the same state, with the new
                                                 // name typed and the focus in the edit box, so the
                                                 // key presses arrive where a user would be typing.
                                                 HWND edit = EditOf(dialog);
                                                 ::SetWindowTextW(edit, L"新名字");
                                                 ::SetFocus(edit);
                                                 switch (c.way) {
                                                     case ClickOk:
                                                         ClickAt(wnd, CentreOf(dialog, CDlgReName::kOkId));
                                                         break;
                                                     case ClickCancel:
                                                         ClickAt(wnd, CentreOf(dialog, CDlgReName::kCancelId));
                                                         break;
                                                     case AltReturn:
                                                         PressKey(VK_RETURN, true);
                                                         break;
                                                     case Return:
                                                         PressKey(VK_RETURN);
                                                         break;
                                                 }
                                             }}});
        EXPECT_EQ(result, c.result) << "way " << c.way;
        // Read after the dialog has ended. In the cancel row the edit box already held the new
        // name, so getting the old one back proves that the edit was dropped.
        EXPECT_EQ(dialog.Text(), c.text) << "way " << c.way;
    }
}

TEST_F(RenameDialogTest, RefusedNameIsExplainedAndTheDialogStaysOpenForAnother) {
    CDlgReName dialog;
    dialog.SetText(L"方案 1");
    dialog.SetPosition(POINT{300, 200});
    // The rule the first test checks row by row, so the refusal here is a real one.
    dialog.SetNameCheck(&PlanNameRefusal);
    // Filled in by the first step and read by the conditions of the later ones, which is why they
    // capture it by reference.
    HWND renameWindow = nullptr;
    bool toldWhy = false;
    const INT_PTR result = Run(dialog, {
                                           {AnyDialog,
                                            [&](HWND wnd) {
                                                // Lets the next conditions tell the message box from
                                                // the dialog beneath it.
                                                renameWindow = wnd;
                                                ::SetWindowTextW(EditOf(dialog), L"坦克)");
                                                ClickAt(wnd, CentreOf(dialog, CDlgReName::kOkId));
                                            }},
                                           // The refusal comes in a message box over the dialog.
                                           {[&](HWND active) { return AnyDialog(active) && active != renameWindow; },
                                            [&](HWND box) {
                                                // Noted while the box is up: the rename window must
                                                // still be visible behind it.
                                                toldWhy = ::IsWindowVisible(renameWindow) != FALSE;
                                                PressKey(VK_RETURN);
                                            }},
                                           {[&](HWND active) { return active == renameWindow && AnyDialog(active); },
                                            [&](HWND wnd) {
                                                ::SetWindowTextW(EditOf(dialog), L"坦克");
                                                // Without the parenthesis the name passes, so this
                                                // second OK ends the dialog and its text is the one
                                                // kept.
                                                ClickAt(wnd, CentreOf(dialog, CDlgReName::kOkId));
                                            }},
                                       });
    EXPECT_TRUE(toldWhy);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.Text(), L"坦克");
}

}  // namespace
