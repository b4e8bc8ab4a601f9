// Undo and redo of the plan edits from the keyboard: Ctrl+Z, and Ctrl+Y or
// Ctrl+Shift+Z, on the plan page. The plan editor keeps the history; a search field
// keeps its own undo for its text.
#include "dialogs/dlg_item_drag.h"
#include "mainwindow/dlg_redefine_item.h"

namespace mainwindow {

bool CDlgRedefineItem::PlanHistoryKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || (msg.wParam != 'Z' && msg.wParam != 'Y')) return false;
    if (CurrentPage() != Page::Plans || ::GetKeyState(VK_CONTROL) >= 0 || ::GetKeyState(VK_MENU) < 0) return false;
    if (IsSearchField(msg.hwnd)) return false;
    const bool redo = msg.wParam == 'Y' || ::GetKeyState(VK_SHIFT) < 0;
    CancelItemDrag();
    if (redo ? planEditor_.Redo() : planEditor_.Undo()) ShowPlanEditor();
    return true;
}

}  // namespace mainwindow
