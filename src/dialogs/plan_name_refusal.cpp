/*
 * Turns the verdict of plans::CheckPlanName into a text for the user and adds a length limit of
 * its own.
 */
#include "dialogs/plan_name_refusal.h"

#include "plans/plan_codec.h"

std::wstring PlanNameRefusal(const std::wstring& name) {
    switch (plans::CheckPlanName(name)) {
        case plans::PlanNameProblem::ClosingMark:
            return L"方案名称不能包含“)”。";
        case plans::PlanNameProblem::LineMarker:
            return L"方案名称不能包含“[kind_1]”到“[kind_5]”这样的标记。";
        case plans::PlanNameProblem::LineBreak:
            return L"方案名称不能包含换行。";
        case plans::PlanNameProblem::None:
            break;
    }
    // Reached only when the characters are fine; a name exactly at the limit still passes.
    if (name.size() > plans::kMaxAlwaysStorableNameLength) {
        return L"方案名称太长，最多 " + std::to_wstring(plans::kMaxAlwaysStorableNameLength) + L" 个字符。";
    }
    return std::wstring();
}
