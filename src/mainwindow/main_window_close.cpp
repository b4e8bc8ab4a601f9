// The unsaved-plans question and the close sequence: the close button, the
// system's close command and any other close request.
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/unsaved_plans.h"

namespace mainwindow {

bool CDlgRedefineItem::ConfirmUnsaved() {
    // A drag in progress ends first, its item back where it came from, so that the
    // question and its answer see the plans as the player left them.
    CancelItemDrag();
    const bool mayLeave = ConfirmUnsavedPlans(planEditor_, Messages(), PlanFilePath());
    // "No" put the plans back to their saved lines.
    if (planEditor_.Champion()) ShowPlanEditor();
    return mayLeave;
}

bool CDlgRedefineItem::StopForClosing() {
    if (stopping_) return true;
    if (!ConfirmUnsaved()) return false;
    stopping_ = true;
    if (workers_) workers_->Stop();
    ::Sleep(1);
    // The champion worker is waited for when the window object goes, before the
    // tables it reads are freed.
    if (workers_ && workers_->ItemWorkerStarted()) workers_->WaitForItemWorkerDone();
    return true;
}

void CDlgRedefineItem::CloseApp() {
    if (!StopForClosing()) return;
    DestroyWindow();
    ::PostQuitMessage(0);
}

LRESULT CDlgRedefineItem::OnSysCommand(UINT msg, WPARAM wParam, LPARAM lParam, BOOL&) {
    // Exactly SC_CLOSE: the system's own bits in the low four bits make it another command.
    if (wParam != SC_CLOSE) return DefWindowProc(msg, wParam, lParam);
    // The window itself is destroyed after the message loop has ended.
    if (StopForClosing()) ::PostQuitMessage(0);
    return 0;
}

LRESULT CDlgRedefineItem::OnCloseRequest(UINT, WPARAM, LPARAM, BOOL&) {
    // Any other close request (another program, the default handling of a system
    // command) takes the same way out, instead of destroying the window while the
    // message loop and the workers go on.
    if (StopForClosing()) ::PostQuitMessage(0);
    return 0;
}

}  // namespace mainwindow
