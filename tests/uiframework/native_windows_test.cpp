// The framework's native window wrapper and its grey layer window.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "uiframework/framework_resources.h"
#include "uiframework/window_wnd.h"
#include "uiframework/wnd_layer.h"

namespace {

// In the application's private range, where the default window procedure answers 0. A reply of 31
// therefore proves that the object's handler saw the message.
constexpr UINT kProbe = WM_APP + 3;

class OwnClassWindow : public CWindowWnd {
public:
    const wchar_t* GetWindowClassName() const override { return L"RecItemTestOwnClass"; }
    UINT GetClassStyle() const override { return CS_DBLCLKS; }
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        seen.push_back(msg);
        if (msg == kProbe) return 31;
        return CWindowWnd::HandleMessage(msg, wParam, lParam);
    }
    void OnFinalMessage(HWND wnd) override {
        finalWindow = wnd;
        handleAtFinal = GetHWND();
    }
    std::vector<UINT> seen;
    HWND finalWindow = nullptr;
    // Starts as a non-null dummy, so that finding null afterwards proves OnFinalMessage ran and
    // that the handle had been cleared by then.
    HWND handleAtFinal = reinterpret_cast<HWND>(1);
};

// A copy of the system edit class whose messages pass through the object.
class EditSuperclass : public OwnClassWindow {
public:
    const wchar_t* GetWindowClassName() const override { return L"RecItemTestEdit"; }
    const wchar_t* GetSuperClassName() const override { return L"EDIT"; }
};

// Dispatches what is queued and returns when the queue is empty; it does not wait. Needed where
// the code under test posts a message instead of sending it.
void Pump() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

bool Seen(const std::vector<UINT>& seen, UINT msg) {
    for (UINT m : seen) {
        if (m == msg) return true;
    }
    return false;
}

}  // namespace

TEST(WindowWnd, OwnClassRoutesToTheObjectAndEndsWithTheFinalMessage) {
    OwnClassWindow window;
    HWND wnd = window.Create(nullptr, L"own", WS_OVERLAPPEDWINDOW, 0, 10, 10, 200, 100);
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(window.GetHWND(), wnd);
    EXPECT_EQ(reinterpret_cast<OwnClassWindow*>(::GetWindowLongPtrW(wnd, GWLP_USERDATA)), &window);
    EXPECT_TRUE(Seen(window.seen, WM_CREATE));
    EXPECT_EQ(::SendMessageW(wnd, kProbe, 0, 0), 31);

    wchar_t className[64] = {};
    ::GetClassNameW(wnd, className, 64);
    EXPECT_STREQ(className, L"RecItemTestOwnClass");
    EXPECT_EQ(::GetClassLongPtrW(wnd, GCL_STYLE), static_cast<ULONG_PTR>(CS_DBLCLKS));
    LOGBRUSH brush{};
    ::GetObjectW(reinterpret_cast<HBRUSH>(::GetClassLongPtrW(wnd, GCLP_HBRBACKGROUND)), sizeof(brush), &brush);
    EXPECT_EQ(brush.lbColor, RGB(128, 128, 128));

    // A second window of the same class registers nothing new and still works.
    OwnClassWindow second;
    // The first window has already registered the class name. This window is destroyed while its
    // object still lives, since its messages are routed to that object.
    ASSERT_NE(second.Create(nullptr, L"again", WS_OVERLAPPEDWINDOW, 0, 10, 10, 100, 100), nullptr);
    ::DestroyWindow(second.GetHWND());

    ::DestroyWindow(wnd);
    EXPECT_EQ(window.finalWindow, wnd);
    EXPECT_EQ(window.handleAtFinal, nullptr) << "the object has forgotten its window";
    EXPECT_EQ(window.GetHWND(), nullptr);
}

TEST(WindowWnd, SuperclassKeepsTheSystemBehaviourAndTheObjectInAProperty) {
    EditSuperclass edit;
    HWND wnd = edit.Create(nullptr, L"typed", WS_POPUP | ES_AUTOHSCROLL, 0, 10, 10, 120, 24);
    ASSERT_NE(wnd, nullptr);
    // A superclassed window keeps the object pointer in a window property, where the own-class
    // window above has it in GWLP_USERDATA. The pointer is compared as the base class type.
    EXPECT_EQ(::GetPropW(wnd, L"WndX"), static_cast<CWindowWnd*>(&edit));
    EXPECT_EQ(::SendMessageW(wnd, kProbe, 0, 0), 31);
    ::SetWindowTextW(wnd, L"changed");
    wchar_t text[32] = {};
    ::GetWindowTextW(wnd, text, 32);
    EXPECT_STREQ(text, L"changed") << "the edit procedure still keeps the text";
    // WM_SETTEXT must be seen by the object and also reach the edit procedure: if HandleMessage
    // did not pass it on to the base class, the text would still read "typed".
    EXPECT_TRUE(Seen(edit.seen, WM_SETTEXT));
    ::DestroyWindow(wnd);
    EXPECT_EQ(edit.finalWindow, wnd);
}

TEST(WindowWnd, SubclassingTakesOverAWindowUntilUndone) {
    HWND button = ::CreateWindowExW(0, L"BUTTON", L"b", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(button, nullptr);
    // Kept to show that Unsubclass puts back this exact procedure. The button lives on after the
    // hook lets go, and its own procedure answers 0 to the probe.
    const LONG_PTR original = ::GetWindowLongPtrW(button, GWLP_WNDPROC);
    OwnClassWindow hook;
    EXPECT_EQ(hook.Subclass(button), button);
    EXPECT_EQ(::SendMessageW(button, kProbe, 0, 0), 31);
    hook.Unsubclass();
    EXPECT_EQ(::GetWindowLongPtrW(button, GWLP_WNDPROC), original);
    EXPECT_EQ(::GetPropW(button, L"WndX"), nullptr);
    EXPECT_EQ(::SendMessageW(button, kProbe, 0, 0), 0) << "the object no longer sees the messages";
    ::DestroyWindow(button);
}

TEST(WndLayer, GreyTranslucentDisabledPopupOwnedByItsWindowThatDeletesItself) {
    // Static because a local struct's member functions cannot use an automatic variable of the
    // enclosing function.
    static int destroyed = 0;
    struct CountedLayer : CUIWndLayer {
        ~CountedLayer() override { ++destroyed; }
    };
    HWND owner =
        ::CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 50, 50, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    // Not deleted here: the layer deletes itself once its window is gone, so the pointer must not
    // be used after the Pump below. The counter in the destructor is how the test sees it happen.
    auto* layer = new CountedLayer();
    const RECT over{50, 50, 350, 250};
    HWND wnd = layer->Create(owner, over, 80);
    ASSERT_NE(wnd, nullptr);

    const LONG style = ::GetWindowLongW(wnd, GWL_STYLE);
    const LONG exStyle = ::GetWindowLongW(wnd, GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_TRUE(style & WS_DISABLED);
    EXPECT_TRUE(exStyle & WS_EX_LAYERED);
    EXPECT_EQ(::GetWindow(wnd, GW_OWNER), owner);
    BYTE alpha = 0;
    DWORD flags = 0;
    // Fails unless the opacity was set on the layered window, so this is asserted before alpha and
    // flags are looked at.
    ASSERT_TRUE(::GetLayeredWindowAttributes(wnd, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 80);
    EXPECT_TRUE(flags & LWA_ALPHA);
    RECT placed;
    ::GetWindowRect(wnd, &placed);
    EXPECT_TRUE(::EqualRect(&placed, &over));
    wchar_t className[32] = {};
    ::GetClassNameW(wnd, className, 32);
    EXPECT_STREQ(className, L"LayerWnd");

    layer->Show(true, false);
    EXPECT_TRUE(::IsWindowVisible(wnd));
    EXPECT_NE(::GetActiveWindow(), wnd) << "shown without activation";
    layer->Show(false, false);
    EXPECT_FALSE(::IsWindowVisible(wnd));

    layer->Close();
    EXPECT_EQ(destroyed, 0) << "the close is posted";
    Pump();
    EXPECT_FALSE(::IsWindow(wnd));
    EXPECT_EQ(destroyed, 1);

    // A layer left open ends with its owner.
    auto* second = new CountedLayer();
    ASSERT_NE(second->Create(owner, over, 80), nullptr);
    ::DestroyWindow(owner);
    // Windows destroys owned windows together with their owner, inside DestroyWindow, so the count
    // goes from 1 to 2 without a Pump.
    EXPECT_EQ(destroyed, 2);
}
