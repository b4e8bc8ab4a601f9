// The message loop, the application module and the window base, with real
// windows and real window messages.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/window/app_module.h"
#include "platform/window/message_loop.h"
#include "platform/window/window_impl.h"

namespace {

constexpr UINT kProbe = WM_APP + 1;

// A filter that logs its name, optionally consumes, and can run an action once.
class LoggingFilter : public CMessageFilter {
public:
    // The log is held by reference, so several filters can write to one vector and show the order
    // they were asked in; it must outlive them.
    LoggingFilter(std::vector<std::string>& log, std::string name, BOOL consume = FALSE)
        : log_(log), name_(std::move(name)), consume_(consume) {}
    BOOL PreTranslateMessage(MSG* msg) override {
        // Other messages pass unlogged and unconsumed, so a stray one in the thread's queue cannot
        // disturb the expected logs.
        if (msg->message != kProbe) return FALSE;
        log_.push_back(name_);
        if (action) {
            // Moved out and cleared before it runs: a moved-from std::function is left in an
            // unspecified state, so the explicit reset is what makes the action run once.
            auto run = std::move(action);
            action = nullptr;
            run();
        }
        return consume_;
    }
    std::function<void()> action;

private:
    std::vector<std::string>& log_;
    std::string name_;
    BOOL consume_;
};

class CountingIdle : public CIdleHandler {
public:
    BOOL OnIdle() override {
        ++calls;
        return FALSE;
    }
    int calls = 0;
};

MSG ProbeMessage() {
    MSG msg{};
    msg.message = kProbe;
    return msg;
}

}  // namespace

TEST(MessageLoop, NewestFilterFirstAndAConsumerEndsTheRound) {
    struct Case {
        BOOL consumeMiddle;
        std::vector<std::string> expected;
    };
    // In the second case "third" logs and returns FALSE, "second" logs and returns TRUE, and
    // "first" is never asked. In the first case all three log and the round returns FALSE.
    for (const Case& c : {Case{FALSE, {"third", "second", "first"}}, Case{TRUE, {"third", "second"}}}) {
        std::vector<std::string> log;
        LoggingFilter first(log, "first"), second(log, "second", c.consumeMiddle), third(log, "third");
        CMessageLoop loop;
        loop.AddMessageFilter(&first);
        loop.AddMessageFilter(&second);
        loop.AddMessageFilter(&third);
        MSG msg = ProbeMessage();
        EXPECT_EQ(loop.PreTranslateMessage(&msg), c.consumeMiddle);
        EXPECT_EQ(log, c.expected);
    }
}

TEST(MessageLoop, RegistrationRejectsDuplicatesAndUnknownRemovals) {
    std::vector<std::string> log;
    LoggingFilter filter(log, "f");
    CountingIdle idle;
    CMessageLoop loop;
    EXPECT_TRUE(loop.AddMessageFilter(&filter));
    EXPECT_FALSE(loop.AddMessageFilter(&filter));
    EXPECT_TRUE(loop.RemoveMessageFilter(&filter));
    EXPECT_FALSE(loop.RemoveMessageFilter(&filter));
    EXPECT_TRUE(loop.AddIdleHandler(&idle));
    EXPECT_FALSE(loop.AddIdleHandler(&idle));
    EXPECT_TRUE(loop.RemoveIdleHandler(&idle));
    EXPECT_FALSE(loop.RemoveIdleHandler(&idle));
    // Driving the loop once more shows that the removals took effect and did not merely return
    // TRUE: the filter logs nothing and the idle count stays 0.
    MSG msg = ProbeMessage();
    loop.PreTranslateMessage(&msg);
    loop.OnIdle();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(idle.calls, 0);
}

TEST(MessageLoop, FiltersMayRemoveThemselvesAndOthersWhileBeingAsked) {
    std::vector<std::string> log;
    LoggingFilter first(log, "first"), second(log, "second"), third(log, "third");
    CMessageLoop loop;
    loop.AddMessageFilter(&first);
    loop.AddMessageFilter(&second);
    loop.AddMessageFilter(&third);
    // The newest removes itself and the one it would reach next; a filter added
    // meanwhile waits for the next message.
    LoggingFilter late(log, "late");
    // The action changes the filter list from inside the round that is walking it, which is the
    // case the loop has to survive.
    third.action = [&] {
        loop.RemoveMessageFilter(&third);
        loop.RemoveMessageFilter(&second);
        loop.AddMessageFilter(&late);
    };
    MSG msg = ProbeMessage();
    loop.PreTranslateMessage(&msg);
    // "second" was registered when the round began but is gone before its turn; "late" is not
    // asked yet; "first" is still reached, and just once.
    EXPECT_EQ(log, (std::vector<std::string>{"third", "first"}));
    log.clear();
    loop.PreTranslateMessage(&msg);
    // "late" is now the newest, so it comes before "first".
    EXPECT_EQ(log, (std::vector<std::string>{"late", "first"}));
}

TEST(MessageLoop, RunRunsIdleOnceTheQueueIsDrainedAndReturnsTheQuitValue) {
    // The idle handler ends the loop: had it run between the queued messages it
    // would have been called more than once.
    struct QuittingIdle : CIdleHandler {
        int calls = 0;
        BOOL OnIdle() override {
            // The quit value 7 posted here is what Run has to return.
            ++calls;
            ::PostQuitMessage(7);
            return FALSE;
        }
    } idle;
    std::vector<std::string> log;
    // Consuming the probes keeps them from being passed on; as thread messages they have no window
    // to be dispatched to.
    LoggingFilter consumer(log, "consumer", TRUE);
    CMessageLoop loop;
    loop.AddIdleHandler(&idle);
    loop.AddMessageFilter(&consumer);
    // All three are queued before Run starts, so the loop finds a filled queue and must empty it
    // before it goes idle.
    for (int i = 0; i < 3; ++i) ::PostThreadMessageW(::GetCurrentThreadId(), kProbe, 0, 0);
    EXPECT_EQ(loop.Run(), 7);
    EXPECT_EQ(log.size(), 3u) << "every queued message went past the filters";
    EXPECT_EQ(idle.calls, 1);
}

TEST(AppModule, KeepsOneLoopPerThread) {
    CAppModule module;
    module.Init(::GetModuleHandleW(nullptr));
    EXPECT_EQ(CAppModule::Current(), &module);
    CMessageLoop mine, another;
    EXPECT_TRUE(module.AddMessageLoop(&mine));
    EXPECT_FALSE(module.AddMessageLoop(&another)) << "one loop per thread";
    EXPECT_EQ(module.GetMessageLoop(), &mine);

    // Starts non-null, so reading nullptr after the join proves that the worker stored its own
    // lookup result.
    CMessageLoop* seenFromWorker = &another;
    BOOL workerAdded = FALSE;
    std::thread worker([&] {
        seenFromWorker = module.GetMessageLoop();
        // The very loop the main thread was refused is accepted here, so the limit counts per
        // thread and not per module.
        workerAdded = module.AddMessageLoop(&another);
        // The call takes no loop: the calling thread decides which entry goes. It therefore runs
        // on the worker, and the main thread's loop must still be found afterwards.
        module.RemoveMessageLoop();
    });
    // The worker writes the captured locals without a lock, so they may be read only after the
    // join.
    worker.join();
    EXPECT_EQ(seenFromWorker, nullptr) << "another thread has no loop of its own";
    EXPECT_TRUE(workerAdded);
    EXPECT_EQ(module.GetMessageLoop(), &mine);

    EXPECT_TRUE(module.RemoveMessageLoop());
    EXPECT_FALSE(module.RemoveMessageLoop());
    module.Term();
    EXPECT_EQ(CAppModule::Current(), nullptr);
}

namespace {

// A base window whose map answers kProbe and WM_GETMINMAXINFO; a derived one
// that chains to it first and adds its own handlers.
class BaseWindow : public CWindowImpl {
public:
    std::vector<UINT> seen;
    LPVOID createParam = nullptr;
    bool sawMinMaxBeforeCreate = false;

    BEGIN_MSG_MAP(BaseWindow)
        MESSAGE_HANDLER(WM_GETMINMAXINFO, OnMinMax)
        MESSAGE_HANDLER(WM_CREATE, OnCreate)
        MESSAGE_HANDLER(kProbe, OnProbe)
    END_MSG_MAP()

protected:
    LRESULT OnMinMax(UINT, WPARAM, LPARAM, BOOL& handled) {
        // OnCreate is what fills createParam, so a null here means WM_CREATE has not come yet.
        // This tells something only when the window is created with a non-null parameter.
        if (createParam == nullptr) sawMinMaxBeforeCreate = true;
        handled = FALSE;  // the default processing fills the record
        return 0;
    }
    LRESULT OnCreate(UINT, WPARAM, LPARAM lParam, BOOL&) {
        createParam = reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams;
        return 0;
    }
    LRESULT OnProbe(UINT msg, WPARAM wParam, LPARAM, BOOL& handled) {
        seen.push_back(msg);
        // With wParam 1 the message counts as handled and 100 is the answer. With 0 the 100 is
        // dropped, the chain entry falls through and OnDerivedProbe answers 200.
        handled = wParam == 1;  // 1: the base answers; else it lets the derived map see it
        return 100;
    }
};

class DerivedWindow : public BaseWindow {
public:
    int finalMessages = 0;
    HWND finalHandle = nullptr;

    BEGIN_MSG_MAP(DerivedWindow)
        CHAIN_MSG_MAP(BaseWindow)
        MESSAGE_HANDLER(kProbe, OnDerivedProbe)
        MESSAGE_HANDLER(kProbe + 1, OnThrow)
        COMMAND_ID_HANDLER(42, OnCommand42)
    END_MSG_MAP()

    void OnFinalMessage(HWND wnd) override {
        ++finalMessages;
        // Stores Handle() and not the wnd argument, so that the test can see whether the object
        // has already let go of its window.
        finalHandle = Handle();
    }
    WORD lastCommandCode = 0;

private:
    LRESULT OnDerivedProbe(UINT, WPARAM, LPARAM, BOOL&) { return 200; }
    // The exception must not travel out through the window procedure into the system's code; the
    // window base has to stop it.
    LRESULT OnThrow(UINT, WPARAM, LPARAM, BOOL&) { throw std::runtime_error("handler failure"); }
    LRESULT OnCommand42(WORD code, WORD, HWND, BOOL&) {
        lastCommandCode = code;
        return 5;
    }
};

// No parent, and a 200 by 100 rectangle. A null param leaves createParam null, so only callers
// that test the parameter pass one.
HWND CreateTestWindow(CWindowImpl& window, LPVOID param = nullptr) {
    RECT rect{10, 10, 210, 110};
    return window.Create(nullptr, &rect, L"layer test", WS_OVERLAPPEDWINDOW, 0, 0, param);
}

}  // namespace

TEST(WindowImpl, RoutesMessagesThroughChainedMapsToTheDefault) {
    DerivedWindow window;
    // Serves for its address alone, a pointer value no other code could supply by chance.
    int marker = 0;
    HWND wnd = CreateTestWindow(window, &marker);
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(window.Handle(), wnd);
    EXPECT_EQ(window.createParam, &marker) << "the creation parameter stays the caller's";
    EXPECT_TRUE(window.sawMinMaxBeforeCreate) << "messages before WM_NCCREATE reach the object";

    EXPECT_EQ(::SendMessageW(wnd, kProbe, 1, 0), 100) << "the chained base answers first";
    EXPECT_EQ(::SendMessageW(wnd, kProbe, 0, 0), 200) << "what the base leaves goes on to the derived map";
    // Both probes were logged by the base, including the one the derived map answered.
    EXPECT_EQ(window.seen.size(), 2u);
    // MAKEWPARAM puts the command id 42 in the low word, which selects the handler, and the
    // notification code 7 in the high word, which reaches it as code.
    EXPECT_EQ(::SendMessageW(wnd, WM_COMMAND, MAKEWPARAM(42, 7), 0), 5);
    EXPECT_EQ(window.lastCommandCode, 7);

    wchar_t title[32] = {};
    ::GetWindowTextW(wnd, title, 32);
    EXPECT_STREQ(title, L"layer test") << "unhandled messages get DefWindowProc";

    EXPECT_EQ(::SendMessageW(wnd, kProbe + 1, 0, 0), 0) << "a throwing handler answers 0";
    // The failed handler costs just its own message; the window lives on and can still be
    // destroyed normally below.
    EXPECT_TRUE(::IsWindow(wnd));

    // DestroyWindow sends its messages before it returns, so the final message can be checked at
    // once.
    EXPECT_TRUE(window.DestroyWindow());
    EXPECT_EQ(window.finalMessages, 1);
    EXPECT_EQ(window.finalHandle, nullptr) << "the object has forgotten its window by then";
    EXPECT_EQ(window.Handle(), nullptr);
}

TEST(WindowImpl, DestructorDestroysALiveWindowWithoutReachingTheObject) {
    HWND wnd = nullptr;
    {
        // The window is still alive when this scope ends. DerivedWindow's own members are gone
        // before the base destructors run, so messages sent during destruction must no longer be
        // routed to its handlers.
        DerivedWindow window;
        wnd = CreateTestWindow(window);
        ASSERT_TRUE(::IsWindow(wnd));
    }
    EXPECT_FALSE(::IsWindow(wnd));
}

TEST(WindowImpl, FinalMessageMayDeleteTheObject) {
    struct SelfDeleting : DerivedWindow {
        // Points to a flag outside the object, which can still be read once the object is gone.
        bool* deleted;
        explicit SelfDeleting(bool* flag) : deleted(flag) {}
        ~SelfDeleting() override { *deleted = true; }
        // The object must come from new, and the window base may not touch any member after this
        // call returns.
        void OnFinalMessage(HWND) override { delete this; }
    };
    bool deleted = false;
    // There is no delete in the test, because OnFinalMessage frees the object when the window
    // dies.
    auto* window = new SelfDeleting(&deleted);
    // The handle is kept separately: the window is destroyed through it, and the object pointer is
    // dangling afterwards.
    HWND wnd = CreateTestWindow(*window);
    ASSERT_NE(wnd, nullptr);
    ::DestroyWindow(wnd);
    EXPECT_TRUE(deleted);
}
