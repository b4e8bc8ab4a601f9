// Skinned frame and dialog windows for the tests and the sample, whose
// controls come from a function the test gives, which record the
// notifications they get, and real pointer and keyboard input for them.
#pragma once
#include <windows.h>

#include <functional>
#include <vector>

#include "platform/window/app_module.h"
#include "platform/window/message_loop.h"
#include "uiframework/skin_dialog.h"
#include "uiframework/skin_frame.h"

namespace test_support {

class TestFrame : public CSkinFrame {
public:
    // Creates the frame as a popup over rect (screen coordinates) and shows it
    // without activating it; its controls come from build.
    bool Open(RECT rect, std::function<void(TestFrame&)> build, int cornerCut = 2);

    void BuildControls() override;
    LRESULT OnCreateWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
    void Notify(UINotification& notification) override;
    int CountNotifications(UINT type, int senderId) const;

    std::function<void(TestFrame&)> build;
    std::function<void(TestFrame&, UINotification&)> onNotify;
    std::vector<UINotification> notifications;
    std::vector<int> senderIds;
};

class TestDialog : public CSkinDialog {
public:
    TestDialog() = default;

    void BuildControls() override;
    LRESULT OnInitDialogWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
    void Notify(UINotification& notification) override;
    BOOL ProcessWindowMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId = 0) override;
    int CountNotifications(UINT type, int senderId) const;

    // The dialog's client size and screen position, set before it runs.
    RECT placement{100, 100, 400, 300};
    int roundShape = 0;
    std::function<void(TestDialog&)> build;
    // Called once the dialog is shown and its first paint is done (posted).
    std::function<void(TestDialog&)> onShown;
    std::function<void(TestDialog&, UINotification&)> onNotify;
    // Messages the derived map sees (what the base left), in order.
    std::function<bool(TestDialog&, UINT, WPARAM, LPARAM, LRESULT&)> onMessage;
    std::vector<UINotification> notifications;
    std::vector<int> senderIds;
};

// The message a test dialog posts to itself after its initialisation.
constexpr UINT WM_TEST_SHOWN = WM_APP + 7;

// One application module and message loop for the test program, as the
// program has, so that skinned windows find the loop of their thread.
CMessageLoop& TestLoop();

// Real input through the system.
void PointerTo(POINT screen);
void PointerToClient(HWND wnd, int x, int y);
void LeftButton(bool down);
void RightButton(bool down);
void Key(WORD vk, bool down);
void TypeKey(WORD vk);
// A pixel of a window as it is on the screen.
COLORREF WindowPixel(HWND wnd, int x, int y);
// Handles queued messages the way the loop does, for about ms milliseconds.
void Pump(DWORD ms);
bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs = 3000);

}  // namespace test_support
