// The drag ghost: a 48 x 48 semi-transparent picture of the item being dragged
// that follows the pointer while the left button is held and, on release, tells
// its parent (the main window) which item was dropped where.
//
// The main window starts a drag by calling SetDragItem, setting the slot fields,
// centring the ghost on the cursor, showing it and, while the button is still
// down, sending it WM_LBUTTONDOWN (0, (30, 30)): the press lands on the ghost's
// picture, its paint manager captures the mouse and every move comes here.
#pragma once
#include <windows.h>

#include "dialogs/item_drop_message.h"
#include "uiframework/skin_dialog.h"

class CDlgItemDrag : public CSkinDialog {
public:
    static constexpr int kPictureLabelId = 1000;
    static constexpr int kSize = 48;

    CDlgItemDrag();

    // Shows the item's picture (JPG resource by item id); the id is kept even
    // when the picture or the label is missing.
    void SetDragItem(int itemId);
    int GetDragItem() const { return itemId_; }
    bool IsPressed() const { return pressed_; }
    // Ends a drag without a drop (the main window had to stop it): hidden, the mouse
    // let go, and the release that follows drops nothing.
    void Cancel();

    // Written by the main window before it shows the ghost: the plan slot the
    // drag started from, and whether it started from a slot (cleared on drop).
    int sourceSlot = 0;
    int fromSlot = 0;

    void BuildControls() override;
    LRESULT OnInitDialogWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
    void Notify(UINotification& notification) override;

    BEGIN_MSG_MAP(CDlgItemDrag)
        CHAIN_MSG_MAP(CSkinDialog)
        MESSAGE_HANDLER(WM_LBUTTONDOWN, OnLeftButtonDown)
        MESSAGE_HANDLER(WM_MOUSEMOVE, OnMouseMove)
        MESSAGE_HANDLER(WM_LBUTTONUP, OnLeftButtonUp)
    END_MSG_MAP()

private:
    LRESULT OnLeftButtonDown(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnMouseMove(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnLeftButtonUp(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);

    int itemId_ = 0;
    bool pressed_ = false;
};
