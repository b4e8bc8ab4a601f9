// The question asked before the current champion's edited plans could be left
// behind (closing, going back to the champion grid, following champion select).
#pragma once
#include "models/plan_editor.h"
#include "platform/message_box.h"

namespace mainwindow {

// The window works in its models' terms.
using namespace models;

inline constexpr wchar_t kUnsavedPlansText[] = L"您有修改的方案未保存，是否保存？";
inline constexpr wchar_t kUnsavedPlansCaption[] = L"提示";
inline constexpr UINT kUnsavedPlansStyle = MB_ICONASTERISK | MB_YESNO;
// Shown when answering yes could not write every plan; the window then stays.
inline constexpr wchar_t kPlansNotSavedText[] = L"方案未能保存，请检查方案文件是否可以写入。";
inline constexpr UINT kPlansNotSavedStyle = MB_ICONASTERISK | MB_OK;

// True when the caller may go on: no modified plan, "no" (the edits stay in memory
// only) or "yes" with every plan written. Anything else (the box's close button,
// Escape) stays, and so does "yes" when a plan could not be written (the player is
// told, and the edits stay).
bool ConfirmUnsavedPlans(PlanEditor& editor, platform::IMessageBox& messageBox);

}  // namespace mainwindow
