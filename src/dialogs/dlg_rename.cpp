/*
 * Shows the current name in an edit box and hands the edited one back. A click on the OK button,
 * the IDOK command and Alt+Return all lead to Accept, which puts the typed text to the name check
 * and then either ends the dialog or keeps it open. text_ is overwritten only on acceptance, so
 * after a cancel Text() still gives the name set before the run.
 */
#include "dialogs/dlg_rename.h"

#include "dialogs/show_message_box.h"
#include "uiframework/framework_resources.h"

namespace {

constexpr COLORREF kEditBack = RGB(218, 224, 230);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kDisabledText = RGB(112, 123, 141);
constexpr UINT kOkPicture = 103;
constexpr UINT kCancelPicture = 102;
constexpr wchar_t kRefusalCaption[] = L"提示";

bool IsSameOrChild(HWND dialog, HWND wnd) {
    return wnd && (wnd == dialog || ::IsChild(dialog, wnd));
}

}  // namespace

CDlgReName::CDlgReName() = default;

LRESULT CDlgReName::OnInitDialogWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    // The module current before the base handler runs is put back after it, so BuildControls runs
    // with the caller's module current.
    const HMODULE resources = GetResourceModule();
    CSkinDialog::OnInitDialogWindow(msg, wParam, lParam, handled);
    SetResourceModule(resources);
    ::SetWindowPos(Handle(), nullptr, position_.x, position_.y, kWidth, kHeight, SWP_NOZORDER);
    BuildControls();
    handled = TRUE;
    return TRUE;
}

// The edit fills the upper half of the 70 x 40 popup; the buttons share the lower half, spanning x
// 1 to 35 and 36 to 70.
void CDlgReName::BuildControls() {
    // The edit reads its alignment only when it is created.
    if (CUINEdit* edit = CreateEdit(kEditId, RECT{0, 0, 68, 20}, 0, 0, 0, FALSE, ES_CENTER)) {
        edit->SetText(text_.c_str());
        edit->SetBackColor(kEditBack);
    }
    if (CUIButton* ok = CreateButton(kOkId, 1, 20, 35, 40, L"确定")) {
        ok->SetTextColors(kWhite, kWhite, kWhite, kDisabledText);
        ok->LoadPicture(kOkPicture, nullptr);
    }
    if (CUIButton* cancel = CreateButton(kCancelId, 36, 20, 70, 40, L"取消")) {
        cancel->SetTextColors(kWhite, kWhite, kWhite, kDisabledText);
        cancel->LoadPicture(kCancelPicture, nullptr);
    }
}

void CDlgReName::Accept() {
    // A refusal's message box runs its own loop: no second accept meanwhile.
    if (accepting_) return;
    CUINEdit* edit = FindEdit(kEditId);
    // Without an edit control the name set earlier counts as typed, so it still goes through the
    // check.
    const std::wstring typed = edit ? std::wstring(edit->GetText().GetData()) : text_;
    if (nameCheck_) {
        const std::wstring refusal = nameCheck_(typed);
        if (!refusal.empty()) {
            accepting_ = true;
            ShowMessageBox(Handle(), refusal.c_str(), kRefusalCaption, MB_ICONEXCLAMATION);
            accepting_ = false;
            // The message box has dispatched messages meanwhile, so the edit's window is checked
            // again before it gets the focus.
            if (edit && edit->GetHWND()) {
                ::SetFocus(edit->GetHWND());
                edit->SetSel(0, -1);
            }
            return;
        }
    }
    // Stored before the dialog ends, so that Text() is ready when the modal run returns.
    text_ = typed;
    EndSkinDialog(IDOK);
}

LRESULT CDlgReName::OnOkCommand(WORD, WORD, HWND, BOOL&) {
    Accept();
    return 0;
}

BOOL CDlgReName::PreTranslateMessage(MSG* msg) {
    // Alt+Return accepts too; the key still goes on its way.
    if (msg->message == WM_SYSKEYDOWN && msg->wParam == VK_RETURN && Handle() && IsSameOrChild(Handle(), msg->hwnd)) {
        Accept();
    }
    return FALSE;
}

void CDlgReName::Notify(UINotification& notification) {
    if (notification.type != NotifyClick || !notification.sender) return;
    switch (notification.sender->GetID()) {
        case kOkId:
            Accept();
            break;
        case kCancelId:
            EndSkinDialog(0);
            break;
        default:
            break;
    }
}
