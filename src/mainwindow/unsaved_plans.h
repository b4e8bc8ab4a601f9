// The question asked before the current champion's edited plans could be left
// behind (closing, going back to the champion grid, following champion select): the
// plan editor says whether to ask and what each answer does; this shows the box.
#pragma once
#include <string>

#include "models/plan_editor.h"
#include "platform/message_box.h"

namespace mainwindow {

// The window works in its models' terms.
using namespace models;

inline constexpr wchar_t kUnsavedPlansCaption[] = L"提示";
inline constexpr UINT kUnsavedPlansStyle = MB_ICONASTERISK | MB_YESNO;
inline constexpr UINT kPlansNotSavedStyle = MB_ICONASTERISK | MB_OK;

// True when the caller may go on: no modified plan, "no" (the edits are discarded,
// and undo can bring them back while the champion stays open) or "yes" with every
// plan written. Anything else (the box's close button, Escape) stays, and so does
// "yes" when a plan could not be written: the player is told why and which plans
// stayed unsaved (planFile names the file), and the edits stay.
bool ConfirmUnsavedPlans(PlanEditor& editor, platform::IMessageBox& messageBox, const std::wstring& planFile);

}  // namespace mainwindow
