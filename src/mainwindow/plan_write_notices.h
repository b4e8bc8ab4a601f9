// What the user is told when a plan could not be written or deleted, or a champion's
// plans could not be read or put in order: the plan file keeps only what reads back
// exactly, a write that did not happen is never passed off as a saved plan, and plans
// that cannot be read are never taken for no plans.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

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

// Saving every modified plan (on closing, going back, champion select) failed: why
// (the first failure), and the names of the plans that stayed unsaved. Empty when
// the status is Written.
std::wstring PlansNotSavedText(plans::PlanWriteStatus status, const std::vector<std::wstring>& unsavedNames,
                               const std::wstring& planFile = std::wstring());

// The champion's plans could not be read (they are unknown, and shown read only);
// empty when they were read.
std::wstring PlansUnreadableText(plans::PlanReadStatus status, const std::wstring& planFile = std::wstring());
// The champion's section could not be put in normal form when it was opened, so its
// plans are shown read only; empty when it was.
std::wstring PlansNotRewrittenText(plans::PlanWriteStatus status, const std::wstring& planFile = std::wstring());

}  // namespace mainwindow
