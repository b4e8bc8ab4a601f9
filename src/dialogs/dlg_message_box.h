// The skinned message box: a caption strip with a close button, a system icon,
// the message and one, two or three buttons, sized to its text, cut to an
// octagon and centred on its owner. Built and run by ShowMessageBox.
#pragma once
#include <windows.h>

#include <memory>

#include "platform/scoped_win.h"
#include "uiframework/skin_dialog.h"
#include "uiframework/std_string.h"

class DlgMessgeBox : public CSkinDialog {
public:
    // module: made the current resource module while the box lives (null: keep
    // the one that is current).
    DlgMessgeBox(UINT templateId, HMODULE module);
    ~DlgMessgeBox() override;

    void SetText(const wchar_t* text) { text_ = text; }
    void SetCaption(const wchar_t* caption) { caption_ = caption; }
    void SetStyle(UINT style) { style_ = style; }
    // IDCANCEL until a button is pressed; a box closed some other way keeps it.
    int Result() const { return result_; }

    void BuildControls() override;
    LRESULT OnInitDialogWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
    void Notify(UINotification& notification) override;

    BEGIN_MSG_MAP(DlgMessgeBox)
        CHAIN_MSG_MAP(CSkinDialog)
        MESSAGE_HANDLER(WM_NCHITTEST, OnHitTest)
    END_MSG_MAP()

private:
    LRESULT OnHitTest(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    SIZE MeasureText();
    void CentreOnOwner();

    CStdString caption_;
    CStdString text_;
    UINT style_ = MB_OK;
    platform::ScopedIcon icon_;
    std::unique_ptr<Gdiplus::Bitmap> iconPicture_;
    HMODULE module_;
    int result_ = IDCANCEL;
};
