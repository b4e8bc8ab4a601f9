// One application module and message loop for a test program that makes main
// windows, as RecItem has, with the framework given the real Resources.dll.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/window/app_module.h"
#include "platform/window/message_loop.h"
#include "uiframework/framework_resources.h"

namespace mainwindow_test {

class ProgramEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        module_.Init(::GetModuleHandleW(nullptr));
        module_.AddMessageLoop(&loop_);
        resources = ::LoadLibraryW(L"Resources.dll");
        SetResourceModule(resources);
    }
    void TearDown() override { module_.RemoveMessageLoop(); }
    static inline HMODULE resources = nullptr;

private:
    CAppModule module_;
    CMessageLoop loop_;
};

}  // namespace mainwindow_test
