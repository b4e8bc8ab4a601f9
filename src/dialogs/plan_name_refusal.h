// Why a plan name typed by the user cannot be stored so that it reads back the
// same from the plan file, as a text for the user.
#pragma once
#include <string>

// Empty when the name can be stored; otherwise the reason, ready to show.
// An empty name is not refused here: renaming to nothing leaves the plan as it was.
std::wstring PlanNameRefusal(const std::wstring& name);
