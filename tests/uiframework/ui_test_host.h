// Fixtures for the framework tests: a control that records what reaches it, a
// window that hosts a tree the way the skinned windows do, and message pumps.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/window/message_loop.h"
#include "platform/window/window_impl.h"
#include "uiframework/paint_manager.h"
#include "uiframework/ui_control.h"
#include "uiframework/ui_dialog_layout.h"

namespace test_support {

// A leaf control that records its events, notifications and paints, fills its
// rectangle when given a colour, and acts like a button: a release over it
// (or Invoke) sends NotifyClick.
class ProbeControl : public CUIControl {
public:
    ProbeControl(int id, RECT pos, COLORREF fill = NoColor);
    ~ProbeControl() override;

    const wchar_t* GetTypeName() const override { return typeName; }
    UINT GetInputFlags() const override { return inputFlags; }
    SIZE Measure(int, int) override { return SIZE{pos_.right - pos_.left, pos_.bottom - pos_.top}; }
    void Paint(HDC dc, const RECT& paintRect) override;
    void HandleEvent(UIEvent& event) override;
    void OnNotify(UINotification& notification) override;
    BOOL Invoke() override;

    // Events of one type, in arrival order.
    std::vector<UIEvent> EventsOf(UINT type) const;
    int CountOf(UINT type) const { return static_cast<int>(EventsOf(type).size()); }

    const wchar_t* typeName = L"ProbeUI";
    UINT inputFlags = 0;
    COLORREF fill;
    int* destroyedCounter = nullptr;
    std::vector<std::string>* log = nullptr;  // shared with other probes and listeners
    std::vector<UIEvent> events;
    std::vector<UINT> ownNotifications;
    int invokes = 0;
    int paints = 0;
    DWORD lastPaintDcType = 0;
    HDC lastPaintDc = nullptr;
    SIZE lastSurfaceSize{};  // of the bitmap selected into that DC while painting
};

// Makes a probe with id, rectangle and the decimal id as its name.
ProbeControl* MakeProbe(int id, RECT pos, COLORREF fill = NoColor);

// A top-level window whose tree is served by a paint manager: the manager sees
// every message first, its listener records notifications, and its message
// filter offers queued messages to PreTranslateAll.
class TestHostWindow : public CWindowImpl, public INotifyUI, public CMessageFilter {
public:
    TestHostWindow() = default;
    ~TestHostWindow() override;

    // Creates the window at rect (screen coordinates) with a root layout whose
    // first SetPos is done before any child comes, registers with loop and shows
    // it without activating it.
    bool Open(CMessageLoop& loop, RECT rect, COLORREF background = RGB(240, 240, 240));
    void Close();

    CUIPaintManager& Manager() { return manager_; }
    CDialogLayoutUI* Root() { return root_; }
    // Adds to the root and positions the root first, so children keep their rectangles.
    template <typename T>
    T* Add(T* control) {
        root_->Add(control);
        return control;
    }

    void Notify(UINotification& notification) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    std::vector<UINotification> notifications;
    std::vector<std::string>* log = nullptr;
    int buttonMessages = 0;  // mouse button messages that reached the window
    int CountNotifications(UINT type) const;

    // The manager sees every message first; what it leaves goes to the default.
    BOOL ProcessWindowMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId = 0) override;

protected:
    WindowClassInfo GetWndClassInfo() const override;

private:
    CUIPaintManager manager_;
    CDialogLayoutUI* root_ = nullptr;
    CMessageLoop* loop_ = nullptr;
};

// Handles every queued message the way the loop does (filters first) until
// none is left.
void PumpPending(CMessageLoop& loop);
// Pumps until condition holds or timeoutMs passes; returns the condition.
bool PumpUntil(CMessageLoop& loop, const std::function<bool()>& condition, DWORD timeoutMs = 5000);
// Pumps for the given time.
void PumpFor(CMessageLoop& loop, DWORD ms);

// Loads the tests' resource module (beside the test program) once and makes it
// the framework's resource and string module.
HMODULE UseTestResources();

// Moves the real pointer to a screen point (absolute input through the system).
void SendPointerTo(POINT screen);

}  // namespace test_support
