/*
 * Lets the editor decide whether to ask, hands it the box's answer to carry out, and reports a
 * failed save in a second box.
 */
#include "mainwindow/unsaved_plans.h"

#include "mainwindow/plan_write_notices.h"

namespace mainwindow {

bool ConfirmUnsavedPlans(PlanEditor& editor, platform::IMessageBox& messageBox, const std::wstring& planFile) {
    if (!editor.MustAskBeforeLeaving()) return true;
    const int answer = messageBox.Show(kUnsavedPlansText, kUnsavedPlansCaption, kUnsavedPlansStyle);
    // Whatever is neither IDYES nor IDNO means Stay, so an unexpected result neither writes nor
    // discards a plan.
    const UnsavedAnswer meant = answer == IDYES  ? UnsavedAnswer::Save
                                : answer == IDNO ? UnsavedAnswer::Discard
                                                 : UnsavedAnswer::Stay;
    const LeaveOutcome outcome = editor.AnswerUnsavedQuestion(meant);
    if (outcome.failedSave)
        messageBox.Show(PlansNotSavedText(*outcome.failedSave, outcome.unsavedNames, planFile), kUnsavedPlansCaption,
                        kPlansNotSavedStyle);
    return outcome.mayLeave;
}

}  // namespace mainwindow
