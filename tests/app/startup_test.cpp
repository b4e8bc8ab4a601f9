// Start-up and shutdown of the real RecItem.exe, with this test playing the host
// client through the substitute host's record code.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "host_record.h"
#include "platform/app_directory.h"
#include "test_support/temp_dir.h"

namespace {

const std::wstring kBin = platform::GetAppDirectory();
const std::wstring kProbeDir = kBin + L"probe\\";
const std::wstring kMarker = kProbeDir + L"resources-loaded.marker";

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 20000) {
    const DWORD start = ::GetTickCount();
    while (!condition()) {
        if (::GetTickCount() - start > timeoutMs) return false;
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
        ::Sleep(20);
    }
    return true;
}

// Runs a copy of the program to its end; returns its exit code (or -1 on timeout).
int RunToEnd(const std::wstring& exe, DWORD timeoutMs = 30000) {
    platform::ScopedHandle process = hostsim::StartProcess(exe, L"");
    if (!process) return -2;
    if (!WaitUntil([&] { return ::WaitForSingleObject(process.Get(), 0) == WAIT_OBJECT_0; }, timeoutMs)) {
        ::TerminateProcess(process.Get(), 99);
        return -1;
    }
    DWORD code = 0;
    ::GetExitCodeProcess(process.Get(), &code);
    return static_cast<int>(code);
}

class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        // The probe folder holds a copy of the program beside a Resources.dll that
        // leaves a marker when loaded.
        ASSERT_TRUE(::CopyFileW((kBin + L"RecItem.exe").c_str(), (kProbeDir + L"RecItem.exe").c_str(), FALSE));
        ::DeleteFileW(kMarker.c_str());
    }
    const std::wstring probeExe = kProbeDir + L"RecItem.exe";
};

}  // namespace

TEST_F(Startup, EndsSilentlyWithoutALiveHostWindow) {
    // No record at all: the program creates an empty one and finds no host.
    EXPECT_EQ(RunToEnd(probeExe), 0);
    EXPECT_TRUE(test_support::FileExists(kMarker)) << "a first copy loads Resources.dll before asking for the host";

    hostsim::HostRecord record;
    ASSERT_TRUE(record.IsOpen());
    record.SetHostDirectory(L"C:\\Host");
    record.SetHostWindow(nullptr);
    EXPECT_EQ(RunToEnd(probeExe), 0) << "host slot 0";

    HWND stale = hostsim::CreateHostWindow(::GetModuleHandleW(nullptr));
    ::DestroyWindow(stale);
    record.SetHostWindow(stale);
    EXPECT_EQ(RunToEnd(probeExe), 0) << "stale host handle";
    EXPECT_EQ(record.ToolWindow(), nullptr) << "no main window was ever published";
}

TEST_F(Startup, SecondCopyWhileTheFirstIsStartingEndsWithoutLoading) {
    // Holding the single-instance mutex is what a copy still starting up looks like.
    HANDLE starting = ::CreateMutexW(nullptr, FALSE, L"Ombrix-LOL-RecItem");
    hostsim::HostRecord record;
    record.SetHostWindow(hostsim::CreateHostWindow(::GetModuleHandleW(nullptr)));
    record.SetOwnWindowSlot(nullptr);
    EXPECT_EQ(RunToEnd(probeExe), 0);
    EXPECT_FALSE(test_support::FileExists(kMarker));
    ::DestroyWindow(record.HostWindow());
    ::CloseHandle(starting);
}

TEST_F(Startup, SecondCopyHandsOverAndNormalEndClearsTheSlot) {
    hostsim::HostRecord record;
    HWND host = hostsim::CreateHostWindow(::GetModuleHandleW(nullptr));
    record.SetHostWindow(host);
    record.SetOwnWindowSlot(nullptr);
    platform::ScopedHandle first = hostsim::StartProcess(kBin + L"RecItem.exe", L"");
    ASSERT_TRUE(first);
    ASSERT_TRUE(WaitUntil([&] { return record.ToolWindow() && ::IsWindowVisible(record.ToolWindow()); }));
    HWND main = record.ToolWindow();

    ::ShowWindow(main, SW_HIDE);
    ASSERT_FALSE(::IsWindowVisible(main));
    EXPECT_EQ(RunToEnd(probeExe), 0);
    EXPECT_FALSE(test_support::FileExists(kMarker)) << "the second copy must not load Resources.dll";
    EXPECT_TRUE(WaitUntil([&] { return ::IsWindowVisible(main) != FALSE; }, 5000)) << "first copy shown again";

    ::PostMessageW(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return ::WaitForSingleObject(first.Get(), 0) == WAIT_OBJECT_0; }));
    DWORD code = 99;
    ::GetExitCodeProcess(first.Get(), &code);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(record.ToolWindow(), nullptr) << "own-window slot cleared after a normal end";
    ::DestroyWindow(host);
}
