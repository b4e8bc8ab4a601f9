#include "mainwindow/unsaved_plans.h"

namespace mainwindow {

bool ConfirmUnsavedPlans(PlanEditor& editor, platform::IMessageBox& messageBox) {
    if (!editor.HasUnsavedPlans()) return true;
    const int answer = messageBox.Show(kUnsavedPlansText, kUnsavedPlansCaption, kUnsavedPlansStyle);
    if (answer == IDNO) return true;
    if (answer != IDYES) return false;
    if (editor.SaveAllModified() == plans::PlanWriteStatus::Written) return true;
    messageBox.Show(kPlansNotSavedText, kUnsavedPlansCaption, kPlansNotSavedStyle);
    return false;
}

}  // namespace mainwindow
