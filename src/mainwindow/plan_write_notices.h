// What the user is told when a plan could not be written or deleted: the plan
// file keeps only what reads back exactly, and a write that did not happen is
// never passed off as a saved plan.
#pragma once
#include <windows.h>

#include <string>

#include "plans/plan_store.h"

namespace mainwindow {

inline constexpr wchar_t kSavePlanCaption[] = L"保存方案";
inline constexpr wchar_t kPlanNoticeCaption[] = L"提示";
inline constexpr UINT kPlanNoticeStyle = MB_ICONASTERISK | MB_OK;
inline constexpr wchar_t kPlanNotDeletedText[] = L"方案未能从方案文件中删除，请检查方案文件是否可以写入。";
inline constexpr wchar_t kPlansNotMovedUpText[] =
    L"方案已删除，但其余方案未能在方案文件中前移，请检查方案文件是否可以写入。";

// Why a plan was not saved; empty for a plan that was written.
std::wstring PlanNotSavedText(plans::PlanWriteStatus status);
// Why a new name was not kept; empty for a plan that was written.
std::wstring PlanNotRenamedText(plans::PlanWriteStatus status);

}  // namespace mainwindow
