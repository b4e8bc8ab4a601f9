// Focus, Tab order, Return and Escape, Alt shortcuts, timers and the name map,
// driven by window messages through the message loop's filters.
#include <gtest/gtest.h>

#include <vector>

#include "uiframework/manager_fixture.h"

using test_support::MakeProbe;
using test_support::ManagerTest;
using test_support::ProbeControl;

namespace {

// Key messages do not say whether Shift is held; that comes from the thread's keyboard state,
// which this changes. The whole table is read first because setting it replaces all 256 entries. A
// test that sets Shift must clear it again, or later keys on this thread would still see it held.
void SetShiftDown(bool down) {
    BYTE keys[256];
    ::GetKeyboardState(keys);
    // The high bit of an entry means that the key is down.
    keys[VK_SHIFT] = down ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

}  // namespace

class ManagerKeys : public ManagerTest {
protected:
    // Posts the key instead of sending it: a sent message goes straight to the window procedure
    // and would bypass the filters of the message loop, where Tab, Return and Escape are handled.
    void PostKey(UINT msg, WPARAM key) {
        ::PostMessageW(host.Handle(), msg, key, 0);
        test_support::PumpPending(loop);
    }
};

TEST_F(ManagerKeys, TabMovesFocusThroughVisibleEnabledTabStopsAndWraps) {
    // Walk order is newest first: the tab stops come as 4, 2, 1.
    ProbeControl* one = host.Add(MakeProbe(1, RECT{10, 10, 40, 40}));
    ProbeControl* two = host.Add(MakeProbe(2, RECT{50, 10, 80, 40}));
    ProbeControl* plain = host.Add(MakeProbe(3, RECT{90, 10, 120, 40}));
    ProbeControl* four = host.Add(MakeProbe(4, RECT{130, 10, 160, 40}));
    ProbeControl* hidden = host.Add(MakeProbe(5, RECT{170, 10, 200, 40}));
    ProbeControl* disabled = host.Add(MakeProbe(6, RECT{210, 10, 240, 40}));
    // The flags and states must be set before the first layout, since that layout chooses the
    // initial focus. The control with id 3 is left out on purpose, to show that a control without
    // the flag is passed over.
    for (ProbeControl* p : {one, two, four, hidden, disabled}) p->inputFlags = FlagTabStop;
    hidden->SetVisible(false);
    disabled->SetEnabled(false);
    (void)plain;
    Settle();
    EXPECT_EQ(host.Manager().GetFocus(), four) << "the first layout focuses the first tab stop";

    std::vector<CUIControl*> forward;
    // Starting at four, the moves are two, one, then round to four and on to two. The focus moves
    // on the key-up, so no key-down is posted.
    for (int i = 0; i < 4; ++i) {
        PostKey(WM_KEYUP, VK_TAB);
        forward.push_back(host.Manager().GetFocus());
    }
    EXPECT_EQ(forward, (std::vector<CUIControl*>{two, one, four, two}));
    EXPECT_TRUE(host.Manager().GetCueState());

    SetShiftDown(true);
    std::vector<CUIControl*> backward;
    // From two, the step back is four, then round the other way to one, then two again.
    for (int i = 0; i < 3; ++i) {
        PostKey(WM_KEYUP, VK_TAB);
        backward.push_back(host.Manager().GetFocus());
    }
    SetShiftDown(false);
    EXPECT_EQ(backward, (std::vector<CUIControl*>{four, one, two}));

    // Every move told the listener, and the controls saw their focus events.
    EXPECT_GE(host.CountNotifications(NotifySetFocus), 8);
    EXPECT_GE(host.CountNotifications(NotifyKillFocus), 7);
    EXPECT_TRUE(two->IsFocused());
    EXPECT_FALSE(one->IsFocused());
    // Asserted, because back() on an empty vector is undefined. The last loss of this control was
    // the final backward step, from one to two.
    ASSERT_FALSE(one->EventsOf(EventKillFocus).empty());
    EXPECT_EQ(one->EventsOf(EventKillFocus).back().sender, two) << "kill focus names the control gaining it";
}

TEST_F(ManagerKeys, ReturnInvokesOkAndEscapeInvokesCancel) {
    ProbeControl* ok = host.Add(MakeProbe(1, RECT{10, 10, 40, 40}));
    ok->SetName(L"ok");
    ProbeControl* cancel = host.Add(MakeProbe(2, RECT{50, 10, 80, 40}));
    cancel->SetName(L"cancel");
    ProbeControl* other = host.Add(MakeProbe(3, RECT{90, 10, 120, 40}));
    ProbeControl* multiline = host.Add(MakeProbe(4, RECT{130, 10, 160, 40}));
    // This flag keeps Return for the control itself; the table shows that it has no effect on
    // Escape.
    multiline->inputFlags = FlagWantsReturn;
    Settle();

    struct Case {
        ProbeControl* focus;
        WPARAM key;
        int okInvokes;
        int cancelInvokes;
        const char* why;
    };
    // The expected numbers are invocations of ok and cancel for one key press. When both are 0,
    // the filter must leave the key alone and the focused control must see it.
    const Case cases[] = {
        {nullptr, VK_RETURN, 1, 0, "no focus: Return is ok"},
        {other, VK_RETURN, 1, 0, "another control focused"},
        {ok, VK_RETURN, 0, 0, "ok itself focused"},
        {multiline, VK_RETURN, 0, 0, "the focused control wants Return"},
        {other, VK_ESCAPE, 0, 1, "Escape is cancel"},
        {multiline, VK_ESCAPE, 0, 1, "whatever has focus"},
    };
    for (const Case& c : cases) {
        host.Manager().ResetNameMap();  // forgets the focus too
        // A null focus stands for the case where no control is focused; the reset above has
        // already cleared the one from the previous pass.
        if (c.focus) c.focus->TakeFocus();
        ok->invokes = cancel->invokes = 0;
        other->events.clear();
        // Cleared after taking the focus and before the key, so the count below covers this case
        // only.
        if (c.focus) c.focus->events.clear();
        PostKey(WM_KEYDOWN, c.key);
        EXPECT_EQ(ok->invokes, c.okInvokes) << c.why;
        EXPECT_EQ(cancel->invokes, c.cancelInvokes) << c.why;
        const bool consumed = c.okInvokes + c.cancelInvokes > 0;
        if (c.focus) {
            EXPECT_EQ(c.focus->CountOf(EventKeyDown), consumed ? 0 : 1)
                << c.why << ": a key the filter did not take reaches the focused control";
        }
    }

    // Without a "cancel" Escape goes on to the focused control.
    host.Root()->Remove(cancel);
    // The removed control must not be touched from here on. The focus is taken anew so that the
    // key has a receiver.
    other->TakeFocus();
    other->events.clear();
    PostKey(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(other->CountOf(EventKeyDown), 1);
    PostKey(WM_KEYUP, VK_ESCAPE);
    EXPECT_EQ(other->CountOf(EventKeyUp), 1) << "the key-up goes to the control that got the key-down";
}

// The walk visits button, label, target, earlier. The letter n matches the label's N, so the next
// control visited, target, is invoked and focused, and earlier must stay untouched.
TEST_F(ManagerKeys, AltShortcutOfALabelActivatesTheControlVisitedAfterIt) {
    // Walk order is newest first: the label (added last) is followed by `target`.
    ProbeControl* earlier = host.Add(MakeProbe(1, RECT{10, 10, 40, 40}));
    ProbeControl* target = host.Add(MakeProbe(2, RECT{50, 10, 80, 40}));
    ProbeControl* label = host.Add(MakeProbe(3, RECT{90, 10, 120, 40}));
    // The type name is what makes this probe count as a label; CUILabel returns the same string.
    label->typeName = L"LabelPanelUI";
    label->SetShortcut(L'N');
    ProbeControl* button = host.Add(MakeProbe(4, RECT{130, 10, 160, 40}));
    button->SetShortcut(L'b');
    Settle();

    ::PostMessageW(host.Handle(), WM_SYSCHAR, L'n', 0);
    test_support::PumpPending(loop);
    EXPECT_EQ(label->invokes, 0) << "a label is never the result";
    EXPECT_EQ(target->invokes, 1);
    EXPECT_EQ(host.Manager().GetFocus(), target);
    EXPECT_EQ(earlier->invokes, 0);

    ::PostMessageW(host.Handle(), WM_SYSCHAR, L'B', 0);
    test_support::PumpPending(loop);
    EXPECT_EQ(button->invokes, 1) << "a control's own shortcut, in either case";
    // One click from target and one from button; the label adds none.
    EXPECT_EQ(host.CountNotifications(NotifyClick), 2);

    LRESULT result = 0;
    host.Manager().HandleMessage(WM_SYSCHAR, L'q', 0, result);
    // False means that the filter did not take the key, so the message goes on its normal way.
    EXPECT_FALSE(host.Manager().TranslateKey(WM_SYSCHAR, L'q', 0)) << "no control with that shortcut";
}

// Both controls use timer id 7, which is unique only within one control. The manager has to keep a
// native timer for each and turn it back into the right control and id.
TEST_F(ManagerKeys, ControlTimersReachTheirOwnControls) {
    ProbeControl* a = host.Add(MakeProbe(1, RECT{10, 10, 40, 40}));
    ProbeControl* b = host.Add(MakeProbe(2, RECT{50, 10, 80, 40}));
    Settle();
    ASSERT_TRUE(a->StartTimer(7, 20));
    ASSERT_TRUE(b->StartTimer(7, 20));
    ASSERT_TRUE(test_support::PumpUntil(
        loop, [&] { return a->CountOf(EventTimer) >= 2 && b->CountOf(EventTimer) >= 2; }, 3000));
    EXPECT_EQ(a->EventsOf(EventTimer)[0].wParam, 7u);
    int timerNotes = 0;
    for (const UINotification& n : host.notifications) {
        if (n.type != NotifyTimer) continue;
        ++timerNotes;
        EXPECT_EQ(n.wParam, 7u);
        EXPECT_EQ(n.lParam, 0);
        EXPECT_TRUE(n.sender == a || n.sender == b);
    }
    // The wait above ended with at least two timer events for each control, and every one of them
    // must also have reached the listener.
    EXPECT_GE(timerNotes, 4);

    EXPECT_TRUE(a->StopTimer(7));
    // The second stop finds no record any more and reports that.
    EXPECT_FALSE(a->StopTimer(7));
    test_support::PumpPending(loop);
    // Counted after the queue is drained, so a timer message that was already waiting cannot be
    // mistaken for one sent after the stop.
    const int aFired = a->CountOf(EventTimer);
    const int bFired = b->CountOf(EventTimer);
    EXPECT_TRUE(test_support::PumpUntil(
        loop, [&] { return b->CountOf(EventTimer) >= bFired + 3; }, 3000))
        << "the other control's timer with the same id runs on";
    EXPECT_EQ(a->CountOf(EventTimer), aFired) << "stopped";

    // A control that goes away takes its timers with it (only the pointer's
    // value is used below, to ask for the record).
    host.Root()->Remove(b);
    EXPECT_FALSE(host.Manager().StopTimer(b, 7)) << "no timer record is left for a deleted control";
    // Five intervals of 20 ms pass, in which a timer left running for the deleted control would
    // fire.
    test_support::PumpFor(loop, 100);
}

// Native ids are handed out in sequence: first gets 17, second 18, the loop 19 to 254, and the
// next start wraps to 0. The intervals of a minute keep the real timers silent, so the only timer
// messages are those the test sends.
TEST_F(ManagerKeys, NativeTimerIdsCountFromSeventeenAndWrapAfter254) {
    ProbeControl* first = host.Add(MakeProbe(1, RECT{10, 10, 40, 40}));
    ProbeControl* second = host.Add(MakeProbe(2, RECT{50, 10, 80, 40}));
    ProbeControl* wrapped = host.Add(MakeProbe(3, RECT{90, 10, 120, 40}));
    Settle();
    ASSERT_TRUE(first->StartTimer(100, 60000));
    ASSERT_TRUE(second->StartTimer(200, 60000));
    // The loop variable follows the native id each start should receive. Adding 1000 makes the
    // control's own id tell which one it was: native 254 must report 1254.
    for (UINT id = 19; id <= 254; ++id) ASSERT_TRUE(first->StartTimer(1000 + id, 60000));
    ASSERT_TRUE(wrapped->StartTimer(300, 60000));

    struct Case {
        WPARAM nativeId;
        ProbeControl* control;
        WPARAM timerId;
    };
    for (const Case& c : {Case{17, first, 100}, Case{18, second, 200}, Case{254, first, 1254}, Case{0, wrapped, 300}}) {
        c.control->events.clear();
        ::SendMessageW(host.Handle(), WM_TIMER, c.nativeId, 0);
        ASSERT_EQ(c.control->CountOf(EventTimer), 1) << c.nativeId;
        EXPECT_EQ(c.control->EventsOf(EventTimer)[0].wParam, c.timerId) << c.nativeId;
    }
    // Native id 1 was not handed out, because only one timer was started after the wrap, and that
    // took 0.
    first->events.clear();
    second->events.clear();
    ::SendMessageW(host.Handle(), WM_TIMER, 1, 0);
    EXPECT_EQ(second->CountOf(EventTimer) + first->CountOf(EventTimer), 0) << "an id with no record is the host's";
}

// The 254 short-lived starts use up 18 to 254 (237 ids) and 0 to 16 (17 ids), so the next id in
// turn is 17 again. Setting a timer with an id already in use on the same window would replace the
// running one, so the id must be skipped.
TEST_F(ManagerKeys, AnIdStillHeldByARunningTimerIsPassedOverAfterTheWrap) {
    ProbeControl* holder = host.Add(MakeProbe(1, RECT{10, 10, 40, 40}));
    ProbeControl* passing = host.Add(MakeProbe(2, RECT{50, 10, 80, 40}));
    ProbeControl* late = host.Add(MakeProbe(3, RECT{90, 10, 120, 40}));
    Settle();
    ASSERT_TRUE(holder->StartTimer(1, 60000));  // 17, kept running
    for (int i = 0; i < 254; ++i) {             // 18 .. 254, 0 .. 16, each stopped again
        ASSERT_TRUE(passing->StartTimer(2, 60000));
        ASSERT_TRUE(passing->StopTimer(2));
    }
    ASSERT_TRUE(late->StartTimer(3, 60000));  // 17 is taken: 18
    ::SendMessageW(host.Handle(), WM_TIMER, 17, 0);
    ::SendMessageW(host.Handle(), WM_TIMER, 18, 0);
    EXPECT_EQ(holder->CountOf(EventTimer), 1) << "the running timer keeps its id";
    EXPECT_EQ(late->CountOf(EventTimer), 1);
}

TEST_F(ManagerKeys, NameMapFindsControlsAddedAfterALookup) {
    host.Add(MakeProbe(1001, RECT{10, 10, 40, 40}));
    Settle();
    // This first lookup makes the map exist before the other controls are added, which is what the
    // test needs.
    EXPECT_NE(host.Manager().FindControlById(1001), nullptr);
    EXPECT_EQ(host.Manager().FindControlById(1005), nullptr);
    ProbeControl* late = nullptr;
    // Adds 29 controls, 30 with the first one, so the later loop checks the lookup over a map with
    // many entries and not just one.
    for (int id = 1002; id <= 1030; ++id) {
        ProbeControl* p = host.Add(MakeProbe(id, RECT{0, 0, 5, 5}));
        if (id == 1005) late = p;
    }
    EXPECT_EQ(host.Manager().FindControlById(1005), late) << "the map is rebuilt after the tree changed";
    EXPECT_EQ(host.Manager().FindControlByName(L"1005"), late);
    for (int id = 1001; id <= 1030; ++id) {
        CUIControl* found = host.Manager().FindControlById(id);
        ASSERT_NE(found, nullptr) << id;
        EXPECT_EQ(found->GetID(), id);
    }
    EXPECT_EQ(host.Manager().FindControlByName(L"9999"), nullptr);

    host.Root()->Remove(late);
    // A stale entry would hand out a pointer to a deleted control here.
    EXPECT_EQ(host.Manager().FindControlById(1005), nullptr) << "and after a removal";
}

TEST_F(ManagerKeys, ReplacedRootLivesUntilTheDeferredDeleteArrives) {
    int deleted = 0;
    ProbeControl* old = host.Add(MakeProbe(1, RECT{10, 10, 40, 40}));
    // The counter is raised when the probe is destroyed, which lets the test see the moment of
    // deletion without touching the old pointer.
    old->destroyedCounter = &deleted;
    Settle();
    old->TakeFocus();
    auto* newRoot = new CDialogLayoutUI();
    host.Manager().SetRoot(newRoot);
    EXPECT_EQ(deleted, 0) << "messages already queued may still reach the old tree";
    EXPECT_EQ(host.Manager().GetRoot(), newRoot);
    test_support::PumpPending(loop);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(host.Manager().GetFocus(), nullptr) << "a deleted control does not stay focused";
}

// The host is on the heap because a listener deletes it in the middle of a notification. The loop
// is declared first and is still alive when the window ends.
TEST(ManagerLifetime, AListenerMayEndTheWindowWhileANotificationIsHandedOut) {
    CMessageLoop loop;
    auto* host = new test_support::TestHostWindow();
    ASSERT_TRUE(host->Open(loop, RECT{100, 100, 300, 200}));
    struct Closer : INotifyUI {
        test_support::TestHostWindow* host = nullptr;
        void Notify(UINotification& n) override {
            // Reacts to the first click only; once the host is gone the null pointer keeps it from
            // being deleted twice.
            if (n.type != NotifyClick || !host) return;
            delete host;  // the window, its manager and its controls end here
            host = nullptr;
        }
    } closer;
    struct Later : INotifyUI {
        int clicks = 0;
        void Notify(UINotification& n) override { clicks += n.type == NotifyClick; }
    } later;
    closer.host = host;
    // The order matters: closer is registered first, so later is still waiting for its turn when
    // the manager ends.
    host->Manager().AddNotifier(&closer);
    host->Manager().AddNotifier(&later);
    ProbeControl* probe = host->Add(MakeProbe(1, RECT{10, 10, 40, 40}));
    // When this returns, the probe itself has been deleted along with the host, so neither pointer
    // is used again.
    probe->Invoke();
    EXPECT_EQ(closer.host, nullptr);
    EXPECT_EQ(later.clicks, 0) << "no listener of an ended manager is called";
    test_support::PumpPending(loop);
}
