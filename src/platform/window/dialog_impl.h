// Base of a dialog made from a dialog template, modal or modeless, whose
// messages go to its own object (kept in the dialog's DWLP_USER slot from
// WM_INITDIALOG on; earlier messages get the dialog manager's default).
//
// A handled message's result is returned the way the dialog manager expects:
// directly for the messages whose value is the dialog procedure's own return
// value, through DWLP_MSGRESULT for every other message. Nothing thrown by a
// handler crosses back into the system. After WM_NCDESTROY the object forgets
// its window and OnFinalMessage runs; it may delete the object.
#pragma once
#include <windows.h>

#include "platform/window/message_map.h"

class CDialogImpl : public CMessageMap {
public:
    // templateModule null: the program's own module.
    explicit CDialogImpl(UINT templateId, HINSTANCE templateModule = nullptr);
    virtual ~CDialogImpl();
    CDialogImpl(const CDialogImpl&) = delete;
    CDialogImpl& operator=(const CDialogImpl&) = delete;

    // Runs the dialog modally; returns the value given to EndDialog, or -1 when
    // the dialog cannot be created. initParam reaches WM_INITDIALOG as lParam.
    INT_PTR DoModal(HWND parent = nullptr, LPARAM initParam = 0);
    // Creates the dialog modeless; null on failure.
    HWND Create(HWND parent, LPARAM initParam = 0);
    // Ends a modal dialog (FALSE for a modeless one, which is destroyed instead).
    BOOL EndDialog(INT_PTR result);
    BOOL DestroyWindow();

    HWND Handle() const { return hwnd_; }
    bool IsModal() const { return modal_; }
    UINT TemplateId() const { return templateId_; }

    virtual DLGPROC GetDialogProc();
    virtual void OnFinalMessage(HWND wnd);

protected:
    static INT_PTR CALLBACK DialogProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

private:
    INT_PTR Dispatch(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
    HINSTANCE Module() const;

    UINT templateId_;
    HINSTANCE templateModule_;
    HWND hwnd_ = nullptr;
    bool modal_ = false;
    LPARAM initParam_ = 0;
};
