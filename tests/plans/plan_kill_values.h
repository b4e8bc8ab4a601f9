// The two plans the kill test's saving process alternates between.
#pragma once
#include <string>

#include "catalogue/build_plan.h"

namespace plan_fixture {

inline catalogue::BuildPlan KillTestPlan(int which) {
    catalogue::BuildPlan plan;
    plan.name = which == 0 ? L"短" : L"一个很长的方案名称，" + std::wstring(60, L'长');
    plan.savedLines[0] = {1001 + which, 2003, 3006, 0, 0, 0};
    return plan;
}

}  // namespace plan_fixture
