// What the auxiliary-window tests share: the built Resources.dll as the
// framework's resource module, a plain owner window, and message pumping.
#pragma once
#include <windows.h>

#include <functional>
#include <vector>

#include "platform/window/window_impl.h"

namespace dialogs_test {

// Resources.dll beside the test program, loaded once and made the framework's
// resource and string module.
HMODULE UseResources();

// The application module with this thread's message loop, as the program runs
// them, and in the main window's place a loop filter that offers queued keys to
// the framework windows (Return and Escape for the "ok" and "cancel" controls).
// Set up once; the skinned dialogs register their own filters with the loop.
void UseProgramLoop();

// The framework's tables, the skin pictures the dialogs draw with (window
// background, close strip, push buttons) and the program's message-box look.
void UseProgramSkin(HMODULE resources);

// A visible top-level window that stands in for the main window; records the
// WM_ITEM_DROP messages it receives.
class OwnerWindow : public CWindowImpl {
public:
    ~OwnerWindow() override;
    bool Open(const RECT& screenRect);

    struct Drop {
        WPARAM item;
        LPARAM point;
    };
    std::vector<Drop> drops;

    BOOL ProcessWindowMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId = 0) override;

protected:
    WindowClassInfo GetWndClassInfo() const override;
};

// Handles every queued message until none is left.
void PumpPending();
// Pumps until condition holds or timeoutMs passes; returns the condition.
bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs = 5000);
void PumpFor(DWORD ms);

// Real pointer input through the system (screen coordinates).
void MovePointerTo(POINT screen);
void PressLeft();
void ReleaseLeft();

}  // namespace dialogs_test

namespace dialogs_test {

// Acts on modal dialogs while they run: each step waits (on a thread timer, so
// it runs inside whatever modal loop is running) until its condition holds for
// the active window, then acts once. A script that has not finished after
// timeoutMs destroys the active dialog so that the test fails instead of hanging.
class ModalScript {
public:
    struct Step {
        std::function<bool(HWND active)> ready;
        std::function<void(HWND active)> act;
    };

    explicit ModalScript(std::vector<Step> steps, DWORD timeoutMs = 15000);
    ~ModalScript();

    bool Finished() const { return next_ >= steps_.size(); }
    bool TimedOut() const { return timedOut_; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Tick();

    std::vector<Step> steps_;
    size_t next_ = 0;
    DWORD deadline_;
    UINT_PTR timer_ = 0;
    bool timedOut_ = false;
    bool acting_ = false;
};

// True for a visible, enabled dialog window ("#32770").
bool IsActiveDialog(HWND wnd);
// Step conditions: any active dialog / an active dialog other than `other`.
bool AnyDialog(HWND active);

// Real input, queued without pumping (for script steps): a left click at a
// point of wnd's client area; a key press.
void ClickAt(HWND wnd, POINT client);
void PressKey(WORD key, bool withAlt = false);
// A drag in two parts, so that the press is handled while the button is down:
// press at a point of wnd's client area; later move by `by` in steps and release.
void PressAt(HWND wnd, POINT client);
void MoveByAndRelease(POINT by);

}  // namespace dialogs_test
