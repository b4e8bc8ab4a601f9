// The dialog base: modal and modeless dialogs from a template in this program's
// resources, with results returned the way the dialog manager expects.
#include "platform/window/dialog_impl.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

constexpr UINT kTemplate = 300;
constexpr UINT kEndWith = WM_APP + 10;  // wParam: the modal result
constexpr UINT kAsk = WM_APP + 11;      // answered through DWLP_MSGRESULT

class TestDialog : public CDialogImpl {
public:
    TestDialog() : CDialogImpl(kTemplate) {}

    // Starts at -1, a value neither test passes (1234 and 77), so a WM_INITDIALOG that never
    // arrived cannot look like a match.
    LPARAM initParam = -1;
    bool sawFinalMessage = false;

    BEGIN_MSG_MAP(TestDialog)
        MESSAGE_HANDLER(WM_INITDIALOG, OnInit)
        MESSAGE_HANDLER(kEndWith, OnEndWith)
        MESSAGE_HANDLER(kAsk, OnAsk)
        MESSAGE_HANDLER(WM_CTLCOLOREDIT, OnEditColor)
    END_MSG_MAP()

    void OnFinalMessage(HWND) override { sawFinalMessage = true; }
    // A stock object belongs to the system, so nothing here has to delete it.
    HBRUSH editBrush = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));

private:
    LRESULT OnInit(UINT, WPARAM, LPARAM lParam, BOOL&) {
        initParam = lParam;
        // Posted rather than ended on the spot, so initialisation finishes first and the modal
        // loop then dispatches kEndWith, whose 42 becomes DoModal's result.
        if (IsModal()) ::PostMessageW(Handle(), kEndWith, 42, 0);
        // TRUE leaves the initial keyboard focus to the dialog manager.
        return TRUE;
    }
    LRESULT OnEndWith(UINT, WPARAM wParam, LPARAM, BOOL&) {
        EndDialog(static_cast<INT_PTR>(wParam));
        return 0;
    }
    LRESULT OnAsk(UINT, WPARAM wParam, LPARAM, BOOL&) { return static_cast<LRESULT>(wParam * 2); }
    LRESULT OnEditColor(UINT, WPARAM, LPARAM, BOOL&) { return reinterpret_cast<LRESULT>(editBrush); }
};

}  // namespace

TEST(DialogImpl, ModalDialogGetsItsParameterAndReturnsTheEndValue) {
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(nullptr, 1234), 42);
    EXPECT_EQ(dialog.initParam, 1234) << "WM_INITDIALOG sees the caller's parameter";
    EXPECT_TRUE(dialog.sawFinalMessage);
    EXPECT_EQ(dialog.Handle(), nullptr);
}

TEST(DialogImpl, ModelessDialogAnswersThroughTheDialogManager) {
    TestDialog dialog;
    HWND wnd = dialog.Create(nullptr, 77);
    ASSERT_NE(wnd, nullptr);
    EXPECT_FALSE(dialog.IsModal());
    EXPECT_EQ(dialog.initParam, 77);
    // OnAsk doubles 21 to 42. A dialog procedure's own return normally says just whether the
    // message was handled, so the value has to travel separately.
    EXPECT_EQ(::SendMessageW(wnd, kAsk, 21, 0), 42) << "an ordinary message's value goes through DWLP_MSGRESULT";
    HWND edit = ::GetDlgItem(wnd, 301);
    HDC dc = ::GetDC(edit);
    EXPECT_EQ(::SendMessageW(wnd, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit)),
              reinterpret_cast<LRESULT>(dialog.editBrush))
        << "a colour message's brush is the procedure's own return value";
    ::ReleaseDC(edit, dc);
    // The refused call must leave the window alive, because the next line still destroys it and
    // expects success.
    EXPECT_FALSE(dialog.EndDialog(1)) << "a modeless dialog is destroyed, not ended";
    EXPECT_TRUE(dialog.DestroyWindow());
    EXPECT_TRUE(dialog.sawFinalMessage);
    EXPECT_FALSE(::IsWindow(wnd));
}

TEST(DialogImpl, MissingTemplateFails) {
    // The map can stay empty: with no template numbered 999 no window is created, so no message
    // arrives.
    struct NoTemplate : CDialogImpl{NoTemplate() : CDialogImpl(999){} BEGIN_MSG_MAP(NoTemplate) END_MSG_MAP()} dialog;
    EXPECT_EQ(dialog.DoModal(nullptr), -1);
    EXPECT_EQ(dialog.Create(nullptr), nullptr);
}
