// A host window on screen with its manager, a message loop, and real pointer
// input sent through the system.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include "uiframework/ui_test_host.h"

namespace test_support {

class ManagerTest : public ::testing::Test {
protected:
    static constexpr RECT kWindow{100, 100, 500, 400};

    void SetUp() override {
        UseTestResources();
        // The pointer starts away from the window, whatever an earlier test left.
        SendPointerTo(POINT{20, 20});
        PumpFor(loop, 20);
        ASSERT_TRUE(host.Open(loop, kWindow));
    }
    void TearDown() override {
        host.Close();
        PumpPending(loop);
    }

    // Lets the next paint lay the tree out (the first one also focuses the
    // first tab stop and sends NotifyWindowReady).
    void Settle() {
        PumpPending(loop);
        ::UpdateWindow(host.Handle());
        PumpPending(loop);
    }

    static void SendPointerTo(POINT screen) { test_support::SendPointerTo(screen); }

    // Moves the real pointer to a point of the host's client area (or beyond).
    void MoveMouseTo(int x, int y) {
        POINT pt{x, y};
        ::ClientToScreen(host.Handle(), &pt);
        SendPointerTo(pt);
        const POINT expected{x, y};
        const bool inside = x >= 0 && y >= 0 && x < kWindow.right - kWindow.left && y < kWindow.bottom - kWindow.top;
        if (inside) {
            PumpUntil(loop, [&] {
                const POINT at = host.Manager().GetMousePos();
                return at.x == expected.x && at.y == expected.y;
            });
        }
        PumpPending(loop);
    }
    // Presses or releases a real mouse button and waits until the window got it.
    void Button(DWORD flags) {
        const int before = host.buttonMessages;
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flags;
        ::SendInput(1, &input, sizeof(input));
        PumpUntil(loop, [&] { return host.buttonMessages > before; });
        PumpPending(loop);
    }

    CMessageLoop loop;
    TestHostWindow host;
};

}  // namespace test_support
