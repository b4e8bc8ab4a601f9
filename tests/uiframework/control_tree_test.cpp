// Control trees without a window: hit tests, visiting, ownership, layout,
// attributes and interfaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scoped_win.h"
#include "uiframework/ui_container.h"
#include "uiframework/ui_dialog_layout.h"
#include "uiframework/ui_test_host.h"
#include "uiframework/ui_vscrollbar.h"

using test_support::MakeProbe;
using test_support::ProbeControl;

namespace {

// Builds small control trees in memory and checks how they answer visits, painting, removal,
// layout, attributes, interface queries and events. This callback returns whatever control it is
// offered, which ends a visit at the first control that passes the filters; the hit tests are
// built on that. Probe children log their painting, count their destruction and record their
// events, so a test can see what a container did to them. Who deletes a child depends on the
// container's autoDestroy setting, and tests that switch it off delete their probes themselves.
CUIControl* ThisControl(CUIControl* control, void*) {
    return control;
}

// The point travels as the visitor's data pointer, and VisitHitTest makes the tree read it as a
// POINT. That flag must therefore not be combined with data of another type. Null means that no
// control accepted the point.
CUIControl* HitTest(CUIControl* root, POINT pt, UINT flags = VisitVisible | VisitEnabled | VisitHitTest) {
    return root->VisitControls(&ThisControl, &pt, flags);
}

bool SameRect(const RECT& a, const RECT& b) {
    return ::EqualRect(&a, &b) != FALSE;
}

// A container at (0, 0, 200, 200) with three overlapping probes added in order.
struct OverlapTree {
    CUIContainer container;
    ProbeControl* first = MakeProbe(1, RECT{0, 0, 50, 50}, RGB(255, 0, 0));
    ProbeControl* second = MakeProbe(2, RECT{25, 25, 75, 75}, RGB(0, 255, 0));
    ProbeControl* third = MakeProbe(3, RECT{60, 60, 90, 90}, RGB(0, 0, 255));
    OverlapTree() {
        container.CUIControl::SetPos(RECT{0, 0, 200, 200});  // a plain container would move its first child
        container.Add(first);
        container.Add(second);
        container.Add(third);
    }
};

}  // namespace

TEST(ControlTree, LastAddedOfOverlappingChildrenWinsTheHitTestAndIsPaintedLast) {
    OverlapTree tree;
    struct Case {
        POINT pt;
        CUIControl* expected;
    };
    // The point 30, 30 lies in the first two probes and 65, 65 in the last two, and the later one
    // must win both times. 150, 150 meets just the container, and 250, 10 is outside everything.
    for (const Case& c : {Case{{10, 10}, tree.first}, Case{{30, 30}, tree.second}, Case{{65, 65}, tree.third},
                          Case{{150, 150}, &tree.container}, Case{{250, 10}, nullptr}}) {
        EXPECT_EQ(HitTest(&tree.container, c.pt), c.expected) << c.pt.x << "," << c.pt.y;
    }

    platform::ScopedMemoryDc dc(::CreateCompatibleDC(nullptr));
    BITMAPINFO info{};
    // The negative height makes the bitmap top-down, with its first row at the top.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 200, -200, 1, 32, BI_RGB};
    void* bits = nullptr;
    platform::ScopedBitmap bitmap(::CreateDIBSection(dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // Declared after the bitmap and therefore destroyed before it: a bitmap has to be out of the
    // device context before it can be deleted.
    platform::ScopedSelect select(dc.Get(), bitmap.Get());
    std::vector<std::string> log;
    // The three probes write to one log, so their relative order shows.
    tree.first->log = tree.second->log = tree.third->log = &log;
    tree.container.Paint(dc.Get(), RECT{0, 0, 200, 200});
    // Painting runs from first to last while visiting runs from last to first, so the control seen
    // on top is also the one that gets hit.
    EXPECT_EQ(log, (std::vector<std::string>{"paint 1", "paint 2", "paint 3"}));
    EXPECT_EQ(::GetPixel(dc.Get(), 30, 30), RGB(0, 255, 0)) << "the later child covers the earlier";
    EXPECT_EQ(::GetPixel(dc.Get(), 65, 65), RGB(0, 0, 255));

    log.clear();
    // The second probe starts at 25, 25, beyond this rectangle, so it is skipped along with the
    // third.
    tree.container.Paint(dc.Get(), RECT{0, 0, 20, 20});
    EXPECT_EQ(log, (std::vector<std::string>{"paint 1"})) << "only children under the paint rectangle";
}

TEST(ControlTree, VisitFiltersNeverYieldDisabledOrHiddenControls) {
    enum Change { DisableChild, HideChild, DisableContainer, HideContainer };
    struct Case {
        Change change;
        UINT flags;
        bool expectContainer;  // else nothing at all
    };
    const Case cases[] = {
        {DisableChild, VisitEnabled | VisitHitTest, true},
        {HideChild, VisitVisible | VisitHitTest, true},
        {DisableContainer, VisitEnabled | VisitHitTest, false},
        {HideContainer, VisitVisible | VisitHitTest, false},
    };
    for (const Case& c : cases) {
        // Two nested containers of equal size, so that when the inner one is filtered out the
        // outer one is still there to answer.
        CUIContainer outer;
        outer.CUIControl::SetPos(RECT{0, 0, 100, 100});
        auto* inner = new CUIContainer();
        inner->CUIControl::SetPos(RECT{0, 0, 100, 100});
        ProbeControl* child = MakeProbe(1, RECT{10, 10, 20, 20});
        inner->Add(child);
        outer.Add(inner);
        switch (c.change) {
            case DisableChild:
                child->SetEnabled(false);
                break;
            case HideChild:
                child->SetVisible(false);
                break;
            case DisableContainer:
                inner->SetEnabled(false);
                break;
            case HideContainer:
                // The base version hides the container alone, whereas CUIContainer's own
                // SetVisible would also hide the child. The child stays visible here, so the case
                // shows that a hidden container closes off its whole subtree.
                inner->CUIControl::SetVisible(false);
                break;
        }
        CUIControl* hit = HitTest(&outer, POINT{15, 15}, c.flags);
        EXPECT_NE(hit, child);
        // A filtered child leaves the inner container as the answer. A filtered inner container
        // takes its child with it, and the outer container answers.
        EXPECT_EQ(hit, c.expectContainer ? static_cast<CUIControl*>(inner) : &outer) << c.change;
        EXPECT_EQ(HitTest(&outer, POINT{15, 15}, VisitHitTest), child) << "without filters the child is found";
    }
}

TEST(ControlTree, MeFirstOffersContainersBeforeAndAfterTheirChildren) {
    OverlapTree tree;
    std::vector<int> order;
    // Returning null keeps the visit going, so every control offered is recorded. The lambda
    // captures nothing, as it must to convert to a plain function pointer, and reaches the vector
    // through the data argument.
    auto record = [](CUIControl* control, void* data) -> CUIControl* {
        static_cast<std::vector<int>*>(data)->push_back(control->GetID());
        return nullptr;
    };
    tree.container.SetID(100);
    tree.container.VisitControls(record, &order, VisitMeFirst);
    // With the flag the container is offered twice, before and after its children, so a visitor
    // that counts or changes things must expect it again.
    EXPECT_EQ(order, (std::vector<int>{100, 3, 2, 1, 100}));
    order.clear();
    tree.container.VisitControls(record, &order, 0);
    // Without the flag children come before their container, which is why a hit test finds the
    // child and not the container behind it.
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 100}));
}

TEST(ControlTree, ShapeNarrowsTheHitTestOfALeaf) {
    CUIContainer container;
    container.CUIControl::SetPos(RECT{0, 0, 100, 100});
    ProbeControl* triangle = MakeProbe(1, RECT{0, 0, 100, 100});
    // A point count followed by x, y pairs: the triangle 0,0 - 100,0 - 0,100. Its long side is x +
    // y = 100, so 10, 10 is inside and 90, 90 is outside.
    triangle->SetShape(3, 0, 0, 100, 0, 0, 100);
    container.Add(triangle);
    EXPECT_EQ(HitTest(&container, POINT{10, 10}), triangle);
    EXPECT_EQ(HitTest(&container, POINT{90, 90}), &container) << "inside the rectangle, outside the polygon";
}

TEST(ControlTree, RemoveAndRemoveAllDeleteOnlyWhileAutoDestroy) {
    struct Case {
        bool autoDestroy;
        bool removeAll;
        BOOL removeResult;
        int deleted;
        int remaining;
    };
    // Without autoDestroy a single Remove is refused and the child stays, while RemoveAll still
    // empties the container but deletes nothing.
    const Case cases[] = {
        {true, false, TRUE, 1, 2},
        {false, false, FALSE, 0, 3},
        {true, true, TRUE, 3, 0},
        {false, true, TRUE, 0, 0},
    };
    for (const Case& c : cases) {
        // Declared outside the block below because the probes keep a pointer to it and count into
        // it until they are deleted.
        int deleted = 0;
        std::vector<ProbeControl*> probes;
        {
            // The inner block ends the container's life before the final checks, so that deletions
            // by its destructor are counted too.
            CUIContainer container;
            container.SetAutoDestroy(c.autoDestroy);
            for (int i = 0; i < 3; ++i) {
                probes.push_back(MakeProbe(i, RECT{}));
                probes.back()->destroyedCounter = &deleted;
                container.Add(probes.back());
            }
            if (c.removeAll) {
                container.RemoveAll();
            } else {
                EXPECT_EQ(container.Remove(probes[1]), c.removeResult);
                EXPECT_FALSE(container.Remove(probes[1])) << "gone already, or never removable";
            }
            EXPECT_EQ(deleted, c.deleted);
            EXPECT_EQ(container.GetCount(), c.remaining);
            if (!c.removeAll && c.autoDestroy) {
                // The gap closes: the former third child moves to index 1.
                EXPECT_EQ(container.GetItem(1), probes[2]);
            }
            // What the container no longer owns is the test's to delete.
            if (!c.autoDestroy && c.removeAll) {
                // The container is already empty here, so the probes can go while it still exists.
                for (ProbeControl* probe : probes) delete probe;
            }
        }
        if (c.autoDestroy) {
            // Either one by Remove and two by the destructor, or three by RemoveAll and none left
            // over.
            EXPECT_EQ(deleted, 3) << "the destructor deletes the rest";
        }
        if (!c.autoDestroy && !c.removeAll) {
            EXPECT_EQ(deleted, 0) << "no child deleted without autoDestroy";
            // In this case the container kept its pointers to the end, so the probes are deleted
            // after it has gone.
            for (ProbeControl* probe : probes) delete probe;
        }
    }
}

TEST(ControlTree, PlainContainerPositionsOnlyItsFirstChild) {
    CUIContainer container;
    // Left, top, right and bottom. The first child gets 10 + 5, 20 + 6, 110 - 7 and 220 - 8, which
    // is the rectangle expected below.
    container.SetInset(5, 6, 7, 8);
    const RECT untouched{300, 300, 310, 310};
    ProbeControl* first = MakeProbe(1, RECT{});
    ProbeControl* second = MakeProbe(2, untouched);
    ProbeControl* third = MakeProbe(3, untouched);
    container.Add(first);
    container.Add(second);
    container.Add(third);
    container.SetPos(RECT{10, 20, 110, 220});
    EXPECT_TRUE(SameRect(first->GetPos(), RECT{15, 26, 103, 212}));
    EXPECT_TRUE(SameRect(second->GetPos(), untouched));
    EXPECT_TRUE(SameRect(third->GetPos(), untouched));
}

TEST(DialogLayout, FirstSetPosBeforeAnyChildNeverMovesThem) {
    CDialogLayoutUI layout;
    // The first SetPos records the children present at that moment, and here there are none. The
    // recording is not repeated, so a child added later keeps its own rectangle through later
    // calls, even with a negative origin.
    layout.SetPos(RECT{0, 0, 800, 600});
    const RECT given{40, 50, 90, 80};
    ProbeControl* child = MakeProbe(1, given);
    layout.Add(child);
    layout.SetPos(RECT{100, 100, 900, 700});
    layout.SetPos(RECT{-20, 5, 300, 300});
    EXPECT_TRUE(SameRect(child->GetPos(), given));
}

TEST(DialogLayout, RecordsChildrenOnceRelativeToTheirUnion) {
    CDialogLayoutUI layout;
    ProbeControl* a = MakeProbe(1, RECT{40, 50, 90, 80});
    ProbeControl* b = MakeProbe(2, RECT{60, 30, 100, 120});
    layout.Add(a);
    layout.Add(b);
    // Records each child relative to the corner of the union, then places it from the layout's own
    // corner: a becomes 40 - 40, 50 - 30 and b becomes 60 - 40, 30 - 30, with sizes unchanged.
    layout.SetPos(RECT{0, 0, 800, 600});
    // Union (40, 30)-(100, 120): the children move to the layout's corner.
    EXPECT_TRUE(SameRect(a->GetPos(), RECT{0, 20, 50, 50}));
    EXPECT_TRUE(SameRect(b->GetPos(), RECT{20, 0, 60, 90}));
    // The extent keeps the original coordinates of the union, and Measure reports just its size,
    // 60 by 90.
    EXPECT_TRUE(SameRect(layout.GetNaturalExtent(), RECT{40, 30, 100, 120}));
    const SIZE natural = layout.Measure(0, 0);
    EXPECT_EQ(natural.cx, 60);
    EXPECT_EQ(natural.cy, 90);

    ProbeControl* late = MakeProbe(3, RECT{500, 500, 510, 510});
    layout.Add(late);
    // The recorded offsets are added to the new corner: a lands at 10 + 0, 100 + 20. Working from
    // the records, not from current positions, keeps repeated layouts from adding up.
    layout.SetPos(RECT{10, 100, 810, 700});
    EXPECT_TRUE(SameRect(a->GetPos(), RECT{10, 120, 60, 150}));
    EXPECT_TRUE(SameRect(b->GetPos(), RECT{30, 100, 70, 190}));
    EXPECT_TRUE(SameRect(late->GetPos(), RECT{500, 500, 510, 510})) << "added after the recording";

    // A removed child leaves the records: the next layout must not touch it.
    EXPECT_TRUE(layout.Remove(a));
    layout.SetPos(RECT{0, 0, 800, 600});
    EXPECT_TRUE(SameRect(b->GetPos(), RECT{20, 0, 60, 90}));
}

TEST(DialogLayout, GrowsAScrollBarForTallContentAndScrollsItsChildren) {
    CDialogLayoutUI layout;
    layout.EnableScrollBar(true);
    ProbeControl* top = MakeProbe(1, RECT{0, 0, 50, 20});
    // Ends at 300, which makes the content three times as tall as the rectangle given to the
    // layout.
    ProbeControl* bottom = MakeProbe(2, RECT{0, 280, 50, 300});
    layout.Add(top);
    layout.Add(bottom);
    layout.SetPos(RECT{0, 0, 100, 100});
    CUIVScrollBar* bar = layout.GetScrollBar();
    ASSERT_NE(bar, nullptr) << "content of 300 in 100 with the bar enabled";
    // The bar joins the children behind the two probes, so counts and indices change once it
    // appears.
    EXPECT_EQ(layout.GetItem(2), bar) << "the bar is one of the children";
    int low = -1, high = -1;
    layout.GetScrollRange(&low, &high);
    EXPECT_EQ(low, 0);
    // The range is the full content height and the page is the visible height, so the highest
    // position is 300 - 100 = 200. No unit is added to that, unlike the Win32 rule of maximum -
    // page + 1.
    EXPECT_EQ(high, 300);
    EXPECT_EQ(layout.GetScrollPage(), 100);
    EXPECT_EQ(layout.GetScrollLine(), 20);
    EXPECT_EQ(bar->GetPos().left, 100) << "right of the layout's rectangle";

    struct Step {
        UINT type;
        WPARAM code;  // scroll code or virtual key
        int expected;
    };
    // The steps build on each other, so their order matters: 0 + 100, + 20, to the end at 200, -
    // 100, back to 0, and a page up at 0 that stays there.
    const Step steps[] = {
        {EventScroll, ScrollPageDown, 100}, {EventKeyDown, VK_DOWN, 120}, {EventKeyDown, VK_END, 200},
        {EventKeyDown, VK_PRIOR, 100},      {EventKeyDown, VK_HOME, 0},   {EventScroll, ScrollPageUp, 0},
    };
    for (const Step& step : steps) {
        UIEvent event;
        event.type = step.type;
        // The code is put into both fields, so one loop can serve scroll events and key events
        // alike.
        event.wParam = step.code;
        event.key = static_cast<WORD>(step.code);
        layout.HandleEvent(event);
        EXPECT_EQ(layout.GetScrollPos(), step.expected) << step.type << "/" << step.code;
        // Scrolling shifts the recorded places upwards: at position 120 the first probe, recorded
        // at 0, sits at -120.
        EXPECT_EQ(top->GetPos().top, -step.expected) << "recorded children move with the scroll position";
    }
    layout.SetScrollPos(5000);
    EXPECT_EQ(layout.GetScrollPos(), 200) << "clamped so the page stays within the content";
}

TEST(DialogLayout, NoScrollBarUnlessEnabled) {
    CDialogLayoutUI layout;
    layout.Add(MakeProbe(1, RECT{0, 0, 50, 500}));
    layout.SetPos(RECT{0, 0, 100, 100});
    EXPECT_EQ(layout.GetScrollBar(), nullptr);
    // The fallback answers without a bar, independent of the 100 pixel height of the layout.
    EXPECT_EQ(layout.GetScrollPage(), 40);
    EXPECT_EQ(layout.GetScrollLine(), 1);
}

TEST(ControlAttributes, BooleansTakeOnlyExactlyTRUE) {
    // Other spellings, a number, an empty text and a trailing blank all count as false. New probes
    // are enabled and visible, so such a value switches the property off instead of being ignored.
    for (const wchar_t* value : {L"TRUE", L"true", L"True", L"1", L"", L"TRUE "}) {
        const bool expected = std::wstring(value) == L"TRUE";
        ProbeControl control(1, RECT{});
        control.SetAttribute(L"enabled", value);
        control.SetAttribute(L"visible", value);
        EXPECT_EQ(control.IsEnabled(), expected) << value;
        EXPECT_EQ(control.IsVisible(), expected) << value;
    }
}

TEST(ControlAttributes, ParseEveryNameAndIgnoreUnknownOnes) {
    struct PosCase {
        const wchar_t* value;
        RECT expected;
    };
    // Commas and semicolons both separate the numbers, and a minus sign is accepted. Missing
    // numbers become 0, so an empty text gives an empty rectangle.
    for (const PosCase& c :
         {PosCase{L"1,2,3,4", {1, 2, 3, 4}}, PosCase{L"10;20;30;40", {10, 20, 30, 40}},
          PosCase{L"-5,6,70,80", {-5, 6, 70, 80}}, PosCase{L"7,8", {7, 8, 0, 0}}, PosCase{L"", {0, 0, 0, 0}}}) {
        // Starts from 9s so that a field left untouched would show up, as the last two would for
        // the text "7,8".
        ProbeControl control(1, RECT{9, 9, 9, 9});
        control.SetAttribute(L"pos", c.value);
        EXPECT_TRUE(SameRect(control.GetPos(), c.expected)) << c.value;
    }

    ProbeControl control(1, RECT{});
    control.SetAttribute(L"name", L"ok");
    control.SetAttribute(L"text", L"Apply");
    control.SetAttribute(L"tooltip", L"%{12}");
    control.SetAttribute(L"shortcut", L"sx");
    // Must not replace the name set above, which is still expected to be "ok".
    control.SetAttribute(L"Name", L"ignored: names are case-sensitive");
    control.SetAttribute(L"inset", L"4");  // not a container: ignored
    EXPECT_STREQ(control.GetName().GetData(), L"ok");
    EXPECT_STREQ(control.GetText().GetData(), L"Apply");
    // The text is stored as given; nothing in the braces is replaced at this point.
    EXPECT_STREQ(control.GetToolTip().GetData(), L"%{12}");
    // The first character alone is taken from "sx".
    EXPECT_EQ(control.GetShortcut(), L's');

    CUIContainer container;
    // One number stands for all four sides.
    container.SetAttribute(L"inset", L"4");
    container.SetAttribute(L"padding", L"3");
    container.SetAttribute(L"width", L"120");
    container.SetAttribute(L"height", L"90");
    container.SetAttribute(L"scrollbar", L"TRUE");
    container.SetAttribute(L"name", L"panel");  // passed on to the base
    EXPECT_TRUE(SameRect(container.GetInset(), RECT{4, 4, 4, 4}));
    EXPECT_EQ(container.GetPadding(), 3);
    // The width and height attributes come back through Measure, even though nothing has been laid
    // out.
    EXPECT_EQ(container.Measure(0, 0).cx, 120);
    EXPECT_EQ(container.Measure(0, 0).cy, 90);
    EXPECT_TRUE(container.IsScrollBarEnabled());
    EXPECT_STREQ(container.GetName().GetData(), L"panel");
}

TEST(ControlInterfaces, FindInterfaceAndTypeNames) {
    ProbeControl control(1, RECT{});
    CUIContainer container;
    CDialogLayoutUI layout;
    CUIVScrollBar bar;
    struct Case {
        CUIControl* object;
        const wchar_t* name;
        void* expected;
    };
    // With several base classes the same object can have a different address for each of them. The
    // expected pointers are therefore cast to the very type the interface name stands for before
    // they become void*.
    const Case cases[] = {
        {&control, L"Control", &control},
        {&control, L"Container", nullptr},
        {&container, L"Control", static_cast<CUIControl*>(&container)},
        {&container, L"Container", static_cast<IContainerUI*>(&container)},
        {&container, L"DialogLayout", nullptr},
        {&layout, L"DialogLayout", &layout},
        {&layout, L"Container", static_cast<IContainerUI*>(&layout)},
        {&layout, L"ListItem", nullptr},
        {&bar, L"Control", static_cast<CUIControl*>(&bar)},
        {&bar, L"container", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(c.object->FindInterface(c.name), c.expected) << c.name;
    // The container part must work as the interface it is returned as.
    auto* items = static_cast<IContainerUI*>(layout.FindInterface(L"Container"));
    items->Add(MakeProbe(5, RECT{}));
    EXPECT_EQ(layout.GetCount(), 1);

    EXPECT_STREQ(container.GetTypeName(), L"ContainerUI");
    EXPECT_STREQ(layout.GetTypeName(), L"DialogLayoutUI");
    EXPECT_STREQ(bar.GetTypeName(), L"SliderCtrlUI");
    EXPECT_EQ(container.GetInputFlags(), 0u);
    EXPECT_EQ(layout.GetInputFlags(), 0u);
    // Compared as a whole value, so an additional flag would fail the test as well.
    EXPECT_EQ(bar.GetInputFlags(), static_cast<UINT>(FlagTabStop | FlagWantsCursor));
}

TEST(ControlEvents, UnhandledEventsBubbleToTheParentAndFocusEventsSetTheFlag) {
    CUIContainer container;
    ProbeControl* child = MakeProbe(1, RECT{});
    container.Add(child);
    // A probe parent records what bubbles up to it.
    auto* parent = new ProbeControl(2, RECT{});
    // Replaces the parent that Add gave the child, while the child stays in the container's list.
    // The manager is null, which the timer checks at the end rely on.
    child->AttachManager(nullptr, parent);
    UIEvent key;
    key.type = EventKeyDown;
    key.key = VK_F5;
    child->HandleEvent(key);
    // Exactly one, with the key intact: the event is passed up once and not altered on the way.
    ASSERT_EQ(parent->CountOf(EventKeyDown), 1);
    EXPECT_EQ(parent->EventsOf(EventKeyDown)[0].key, VK_F5);

    UIEvent focus;
    focus.type = EventSetFocus;
    // Handled by the child itself, which sets or clears its focus flag and passes nothing up to
    // the parent.
    child->HandleEvent(focus);
    EXPECT_TRUE(child->IsFocused());
    focus.type = EventKillFocus;
    child->HandleEvent(focus);
    EXPECT_FALSE(child->IsFocused());
    EXPECT_EQ(parent->CountOf(EventSetFocus), 0) << "focus events stop at the control";
    delete parent;

    // Without a manager, timers cannot start.
    EXPECT_FALSE(child->StartTimer(1, 10));
    EXPECT_FALSE(child->StopTimer(1));
}

TEST(ControlTree, HidingAContainerHidesItsChildren) {
    CUIContainer container;
    ProbeControl* child = MakeProbe(1, RECT{});
    container.Add(child);
    // The container's own SetVisible passes the state on to its children, in both directions.
    // Calling the CUIControl version instead would change the container alone.
    container.SetVisible(false);
    EXPECT_FALSE(child->IsVisible());
    container.SetVisible(true);
    EXPECT_TRUE(child->IsVisible());
}
