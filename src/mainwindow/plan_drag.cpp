// Dragging items into and between the plan slots, and renaming a plan. These
// need the drag ghost and the rename dialog, which the window does not have yet:
// until then a drag or a rename does nothing.
#include "mainwindow/dlg_redefine_item.h"

namespace mainwindow {

void CDlgRedefineItem::StartItemDrag(WPARAM, LPARAM) {}
void CDlgRedefineItem::DropItem(WPARAM, LPARAM) {}
void CDlgRedefineItem::RenamePlan(int) {}

}  // namespace mainwindow
