// The other side of the kill test: saves one plan of "Annie" over and over,
// alternating a short and a long name (so every save moves the sections after it),
// until the test kills it.
// Usage: plan_save_loop <host directory without its last backslash> <ready event name>
#include <windows.h>

#include <string>

#include "plans/plan_kill_values.h"
#include "plans/plan_store.h"

namespace {

std::wstring Widen(const char* text) {
    const int units = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(units > 0 ? units : 1), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), units);
    wide.resize(wcslen(wide.c_str()));
    return wide;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const plans::PlanStore store(Widen(argv[1]) + L"\\");
    HANDLE ready = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, Widen(argv[2]).c_str());
    if (!ready) return 3;
    ::SetEvent(ready);
    for (unsigned n = 0;; ++n) store.SavePlan(plan_fixture::KillTestPlan(n % 2), L"Annie", 0);
}
