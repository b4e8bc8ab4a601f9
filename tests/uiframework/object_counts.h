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
// pictures kept for the program's life), then count times, letting settle()
// handle pending messages before each count; the counts must not move.
template <typename Action, typename Settle>
void ExpectFlatAcross(int count, Action action, Settle settle, const char* what) {
    for (int i = 0; i < 5; ++i) action();
    settle();
    const ObjectCounts before = CountObjects();
    ASSERT_GT(before.gdi, 0) << "the GDI object count is not available";
    for (int i = 0; i < count; ++i) action();
    settle();
    const ObjectCounts after = CountObjects();
    EXPECT_EQ(after.gdi, before.gdi) << what << ": GDI objects";
    EXPECT_EQ(after.windows, before.windows) << what << ": windows";
}

}  // namespace test_support
