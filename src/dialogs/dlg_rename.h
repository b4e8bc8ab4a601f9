// The rename dialog: a tiny popup with an edit box and "确定" / "取消" placed
// exactly over the plan tab being renamed. Run modally; IDOK means the user
// accepted and Text() holds the edited name, 0 means "取消".
#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "uiframework/skin_dialog.h"

class CDlgReName : public CSkinDialog {
public:
    static constexpr int kEditId = 1001;
    static constexpr int kOkId = 1002;
    static constexpr int kCancelId = 1003;
    static constexpr int kWidth = 70;
    static constexpr int kHeight = 40;

    // Says why a name cannot be taken (empty: it can). See PlanNameRefusal.
    using NameCheck = std::function<std::wstring(const std::wstring& name)>;

    CDlgReName();

    // Set before the dialog runs: the name shown, and the dialog's top-left
    // corner on the screen.
    void SetText(const std::wstring& text) { text_ = text; }
    const std::wstring& Text() const { return text_; }
    void SetPosition(POINT position) { position_ = position; }
    POINT Position() const { return position_; }
    // A name the check refuses is not accepted: the user is told why and the
    // dialog stays open with the name selected.
    void SetNameCheck(NameCheck check) { nameCheck_ = std::move(check); }

    void BuildControls() override;
    LRESULT OnInitDialogWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void Notify(UINotification& notification) override;

    BEGIN_MSG_MAP(CDlgReName)
        CHAIN_MSG_MAP(CSkinDialog)
        COMMAND_ID_HANDLER(IDOK, OnOkCommand)
    END_MSG_MAP()

private:
    LRESULT OnOkCommand(WORD code, WORD id, HWND control, BOOL& handled);
    void Accept();

    std::wstring text_;
    POINT position_{0, 0};
    NameCheck nameCheck_;
    bool accepting_ = false;
};
