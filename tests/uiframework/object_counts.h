// Checks that repeating an action leaves no GDI object or window behind.
#pragma once
#include <gtest/gtest.h>

#include "uiframework/gdi_object_count.h"

namespace test_support {

struct ObjectCounts {
    int gdi;
    int windows;
};

inline ObjectCounts CountObjects() {
    return {CountGdiObjects(), CountProcessWindows()};
}

// Runs action a few times to warm up (first uses create the fonts, pens and
// pictures kept for the program's life), then count times in two halves, letting
// settle() handle pending messages before each count. A leak grows with the number
// of actions, so the second half must leave the counts exactly where the first half
// left them. The first half may still make something once, late: on a busy machine
// the main window's plan page twice ended a thousand repaints with three more GDI
// objects, which an idle machine never showed.
template <typename Action, typename Settle>
void ExpectFlatAcross(int count, Action action, Settle settle, const char* what) {
    for (int i = 0; i < 5; ++i) action();
    settle();
    const ObjectCounts start = CountObjects();
    ASSERT_GT(start.gdi, 0) << "the GDI object count is not available";
    const int firstHalf = count / 2;
    for (int i = 0; i < firstHalf; ++i) action();
    settle();
    const ObjectCounts before = CountObjects();
    for (int i = firstHalf; i < count; ++i) action();
    settle();
    const ObjectCounts after = CountObjects();
    EXPECT_EQ(after.gdi, before.gdi) << what << ": GDI objects (" << before.gdi - start.gdi
                                     << " made once in the first half)";
    EXPECT_EQ(after.windows, before.windows) << what << ": windows";
}

}  // namespace test_support
