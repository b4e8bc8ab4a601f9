// The skinned dialog window: a dialog made from a template of the program's
// own resources (normally the empty template 129) whose client area is drawn
// by the framework, with native edit boxes where text is typed. It runs
// modally in a message loop of its own (nested inside the caller's, so the
// thread's message filters keep working) or modeless.
//
// A derived dialog builds its controls in BuildControls (from its
// OnInitDialogWindow override, after calling this one), receives their
// notifications through Notify and chains its message map after this one.
#pragma once
#include <windows.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/window/dialog_impl.h"
#include "platform/window/message_loop.h"
#include "uiframework/skin_window_base.h"
#include "uiframework/ui_nedit.h"

// The empty dialog template of the program's resources.
constexpr UINT kSkinDialogTemplate = 129;

class CSkinDialog : public CDialogImpl,
                    public CSkinWindowBase,
                    public CMessageFilter,
                    public CIdleHandler,
                    public INotifyUI {
public:
    explicit CSkinDialog(UINT templateId = kSkinDialogTemplate);
    ~CSkinDialog() override;

    // Runs the dialog over parent (disabled meanwhile) until EndSkinDialog,
    // and returns the value it was ended with; -1 when it cannot be created.
    INT_PTR RunModal(HWND parent, LPARAM param = 0);
    HWND CreateModeless(HWND parent, LPARAM param = 0);
    // Modal: ends the dialog with result. Modeless: destroys the window.
    void EndSkinDialog(INT_PTR result);
    bool IsModal() const { return modal_; }

    // A native edit over rect less the paddings, with font 1, and (picture id
    // not 0) a label behind it showing that PNG picture as its frame.
    // extraStyle: further edit styles that only count at creation (ES_CENTER).
    CUINEdit* CreateEdit(int id, const RECT& rect, UINT framePictureId, int paddingX, int paddingY, BOOL multiline,
                         DWORD extraStyle = 0);
    CUINEdit* FindEdit(int id) const;

    virtual void BuildControls() = 0;
    virtual void SetWindowShape(const std::vector<POINT>& topLeft, const std::vector<POINT>& topRight,
                                const std::vector<POINT>& bottomRight, const std::vector<POINT>& bottomLeft);
    // A rounded-rectangle outline with corner ellipses of diameter d.
    virtual void SetRoundShape(int diameter);
    // WM_INITDIALOG: registers with the thread's message loop and attaches
    // the manager. Overrides call this first.
    virtual LRESULT OnInitDialogWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    virtual LRESULT OnSkinMessage(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);

    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnIdle() override;
    void Notify(UINotification& notification) override;

    BOOL ProcessWindowMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId = 0) override;

    HWND GetHWND() const { return Handle(); }

private:
    // Handles messages until EndSkinDialog, the window's end or WM_QUIT.
    void RunModalLoop();

    std::vector<std::pair<std::unique_ptr<CUINEdit>, int>> edits_;
    bool modal_ = false;
    bool endRequested_ = false;
    INT_PTR result_ = 0;
};
