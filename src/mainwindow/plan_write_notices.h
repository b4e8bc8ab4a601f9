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

// Why a plan was not saved; empty for a plan that was written. planFile, when
// given, is named where it helps the user find the file (PlanStore::FilePath).
std::wstring PlanNotSavedText(plans::PlanWriteStatus status, const std::wstring& planFile = std::wstring());
// Why a new name was not kept; empty for a plan that was written.
std::wstring PlanNotRenamedText(plans::PlanWriteStatus status, const std::wstring& planFile = std::wstring());
// Why a plan was not deleted (the file and the list are as they were); empty when it was.
std::wstring PlanNotDeletedText(plans::PlanWriteStatus status, const std::wstring& planFile = std::wstring());

}  // namespace mainwindow
