// The fixture of the skinned-window tests: the test program's message loop and
// resource module, and the pointer parked away from the windows.
#pragma once
#include <gtest/gtest.h>

#include "uiframework/skin_test_windows.h"
#include "uiframework/ui_test_host.h"

namespace test_support {

class SkinTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TestLoop();
        UseTestResources();
    }
    void SetUp() override {
        PointerTo(POINT{5, 5});
        Pump(20);
    }
};

}  // namespace test_support
