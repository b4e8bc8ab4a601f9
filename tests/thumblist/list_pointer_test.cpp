// Pointer behaviour of the thumbnail list: hot and selected entries, drags, hover
// reports, disabled entries, the overlay button and the messages each one sends.
#include <gmock/gmock.h>

#include "list_fixture.h"

namespace thumbtest {
namespace {

// Feeds mouse and key messages straight to the thumbnail list and checks the entry states, the
// selected index and the notes the list sends back. Sent notes appear in notes at once, while
// posted ones arrive only when Pump runs, so where a test calls Pump decides what it can see.
// ClearNotes drops what earlier steps reported, so that a count covers just the step under test.
// ListOverlay builds on this fixture with a list that already has a button on its entries.
class ListPointer : public ListFixture {
protected:
    // Does not pump, so a click the list posts stays queued and the caller can check that nothing
    // was sent directly before calling Pump.
    void Click(POINT pt) {
        SendAt(WM_LBUTTONDOWN, pt, MK_LBUTTON);
        SendAt(WM_LBUTTONUP, pt);
    }
    int StateOf(int index) const { return list->GetItem(index)->state; }
    // The state is set before SetItems, so the list receives the entry already disabled. An index
    // outside 0..count-1 disables none.
    void FillWithDisabled(int count, int disabled) {
        std::vector<ThumbItem> items(count);
        for (int i = 0; i < count; ++i) {
            items[i].picture = MakeStrip(i, grid.cellWidth, grid.cellHeight);
            items[i].tag = TagOf(i);
            if (i == disabled) items[i].state = kThumbDisabled;
        }
        list->SetItems(items);
        ClearNotes();
    }
};

// Compares the delivery route as well as the contents, since a posted note and a sent one reach
// the receiver at different times.
void ExpectNote(const Note& note, UINT msg, WPARAM wParam, LPARAM lParam, bool posted) {
    EXPECT_EQ(note.msg, msg);
    EXPECT_EQ(note.wParam, wParam);
    EXPECT_EQ(note.lParam, lParam);
    EXPECT_EQ(note.posted, posted) << (posted ? "must be posted" : "must be sent");
}

// Covers presses, moves, a double-click and arrow keys with no entry to hit. Pump runs before the
// check so that a posted note would be caught too.
TEST_F(ListPointer, AnEmptyListSendsNothing) {
    MakeList();
    list->EnableDrag(true);
    list->EnableOverlay(true);
    const POINT pt{10, 10};
    SendAt(WM_MOUSEMOVE, pt);
    SendAt(WM_LBUTTONDOWN, pt, MK_LBUTTON);
    SendAt(WM_MOUSEMOVE, POINT{30, 30}, MK_LBUTTON);
    SendAt(WM_LBUTTONUP, pt);
    SendAt(WM_LBUTTONDBLCLK, pt, MK_LBUTTON);
    SendAt(WM_RBUTTONDOWN, pt, MK_RBUTTON);
    for (WPARAM key : {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN}) Send(WM_KEYDOWN, key);
    Pump();
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    EXPECT_EQ(list->GetScrollPosition(), 0);
}

TEST_F(ListPointer, WhileHoldingThePointerPointsAboveAndBelowTheListHitNoEntry) {
    MakeList();
    Fill(40);
    list->EnableHoverNotify(true);
    // Two rows of 40 put the position at 80, within the range of 40 entries (10 rows, 400 high, in
    // a client of 130). Client y -15 is then content y 65 in row 1, and y 145 is content y 225 in
    // row 5, so a hit test without a client bounds check would find entries there.
    Send(WM_VSCROLL, SB_LINEDOWN);
    Send(WM_VSCROLL, SB_LINEDOWN);
    ASSERT_GT(list->GetScrollPosition(), 0);
    const int height = GridShape{}.clientHeight;
    // Rows scrolled out above and below the list lie under these points.
    for (POINT outside : {POINT{10, -15}, POINT{10, height + 15}}) {
        SCOPED_TRACE(testing::Message() << "pointer at " << outside.x << "," << outside.y);
        const POINT press = PointIn(9);
        SendAt(WM_LBUTTONDOWN, press, MK_LBUTTON);
        Pump();
        // The press may report things of its own; dropping them after Pump leaves only what the
        // move outside causes.
        ClearNotes();
        SendAt(WM_MOUSEMOVE, outside, MK_LBUTTON);
        for (int i = 0; i < list->GetItemCount(); ++i) EXPECT_NE(StateOf(i), kThumbHot) << "entry " << i;
        for (const Note& hover : Notes(WM_THUMB_HOVER)) EXPECT_EQ(hover.wParam, 0u) << "only the tooltip hidden";
        // The release ends the hold outside the list, so no click is made and the next point
        // starts with nothing selected.
        SendAt(WM_LBUTTONUP, outside);
        Pump();
        EXPECT_TRUE(Notes(WM_THUMB_CLICK).empty());
        EXPECT_EQ(list->GetSelectedIndex(), -1);
    }
}

// The distance is taken per axis: (-4,-4) is about 5.7 pixels away in a straight line yet starts
// no drag, while (5,0) does. The key state must equal MK_LBUTTON exactly, so an added Shift or
// right button prevents the drag.
TEST_F(ListPointer, DragStartsFivePixelsFromThePressWithTheLeftButtonAlone) {
    struct Case {
        int dx, dy;
        WPARAM keys;
        bool drags;
    } const cases[] = {
        {4, 0, MK_LBUTTON, false},
        {0, 4, MK_LBUTTON, false},
        {-4, -4, MK_LBUTTON, false},
        {5, 0, MK_LBUTTON, true},
        {0, 5, MK_LBUTTON, true},
        {-5, 0, MK_LBUTTON, true},
        {17, 0, MK_LBUTTON, true},  // now over entry 1: still entry 0's tag
        {5, 0, MK_LBUTTON | MK_SHIFT, false},
        {5, 0, MK_LBUTTON | MK_RBUTTON, false},
        {5, 0, 0, false},
    };
    MakeList();
    Fill(8);
    list->EnableDrag(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "move " << c.dx << "," << c.dy << " keys " << c.keys);
        // Offset 30 leaves room for the small moves inside entry 0, while 30 + 17 = 47 passes the
        // column pitch of 45 and lands on entry 1.
        const POINT press = PointIn(0, 30, 10);
        SendAt(WM_LBUTTONDOWN, press, MK_LBUTTON);
        ClearNotes();
        SendAt(WM_MOUSEMOVE, POINT{press.x + c.dx, press.y + c.dy}, c.keys);
        const std::vector<Note> drags = Notes(WM_THUMB_DRAG);
        ASSERT_EQ(drags.size(), c.drags ? 1u : 0u);
        // The drag note is sent, so it can be read before Pump. It carries the tag of the pressed
        // entry and -1 where click notes carry an index.
        if (c.drags) ExpectNote(drags[0], WM_THUMB_DRAG, TagOf(0), -1, false);
        // Ends the press so the next case measures from a new one; the click this posts is
        // delivered by Pump and dropped by the next case's ClearNotes.
        SendAt(WM_LBUTTONUP, press);
        Pump();
    }
}

TEST_F(ListPointer, DragRepeatsOnEveryMoveAndNeedsToBeEnabled) {
    MakeList();
    Fill(8);
    const POINT press = PointIn(2, 5, 5);
    SendAt(WM_LBUTTONDOWN, press, MK_LBUTTON);
    SendAt(WM_MOUSEMOVE, POINT{press.x + 10, press.y}, MK_LBUTTON);
    EXPECT_TRUE(Notes(WM_THUMB_DRAG).empty()) << "drag is off by default";

    // Enabled in the middle of a press, with no new button-down: the press point is remembered
    // even while drag is off.
    list->EnableDrag(true);
    SendAt(WM_MOUSEMOVE, POINT{press.x + 10, press.y}, MK_LBUTTON);
    // One pixel from the previous move but 11 from the press, so the distance still counts from
    // the press point after a drag was reported.
    SendAt(WM_MOUSEMOVE, POINT{press.x + 11, press.y}, MK_LBUTTON);
    const std::vector<Note> drags = Notes(WM_THUMB_DRAG);
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags[1].wParam, TagOf(2));
}

TEST_F(ListPointer, HoverReportsTheEntryOnceAndHidesOverGapsAndOnLeaving) {
    MakeList();
    Fill(20);
    list->EnableHoverNotify(true);
    // A position of 25 is not a multiple of the row pitch of 40, so a report that ignored the
    // scroll would give a visibly wrong corner.
    Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 25));
    ClearNotes();

    const POINT over = PointIn(6, 4, 4);
    SendAt(WM_MOUSEMOVE, over);
    SendAt(WM_MOUSEMOVE, over);  // same point: no second report
    Pump();
    ASSERT_EQ(notes.size(), 1u);
    // Left edge and bottom edge of the cell on screen, the scroll subtracted.
    const RECT& cell = list->GetItem(6)->cell;
    // Cells are kept in content coordinates: subtracting 25 gives client coordinates, which are
    // then turned into the screen coordinates the note carries.
    const POINT corner = ClientToScreenPt(POINT{cell.left, cell.bottom - 25});
    ExpectNote(notes[0], WM_THUMB_HOVER, TagOf(6), MAKELPARAM(corner.x, corner.y), true);
    EXPECT_EQ(StateOf(6), kThumbHot);

    ClearNotes();
    // The third move repeats the second's point and still counts, unlike a repeated move over an
    // entry. These notes are sent, so no Pump is needed.
    SendAt(WM_MOUSEMOVE, Gap());
    SendAt(WM_MOUSEMOVE, POINT{Gap().x, Gap().y + 1});
    SendAt(WM_MOUSEMOVE, POINT{Gap().x, Gap().y + 1});
    ASSERT_EQ(notes.size(), 3u) << "every move over a gap hides the tooltip";
    for (const Note& note : notes) ExpectNote(note, WM_THUMB_HOVER, 0, 0, false);
    EXPECT_EQ(StateOf(6), kThumbNormal);

    SendAt(WM_MOUSEMOVE, over);
    ASSERT_EQ(StateOf(6), kThumbHot);
    // A hover report posted by the move may still be queued. Checking the leave without calling
    // Pump keeps it out of the count of one.
    ClearNotes();
    Send(WM_MOUSELEAVE);
    ASSERT_EQ(notes.size(), 1u);
    ExpectNote(notes[0], WM_THUMB_HOVER, 0, 0, false);
    EXPECT_EQ(StateOf(6), kThumbNormal);
}

TEST_F(ListPointer, ClickSelectsOneEntryAndHotStateFollowsThePointer) {
    MakeList();
    Fill(8);
    SendAt(WM_MOUSEMOVE, PointIn(1));
    EXPECT_EQ(StateOf(1), kThumbHot);
    SendAt(WM_MOUSEMOVE, PointIn(2));
    EXPECT_EQ(StateOf(1), kThumbNormal);
    EXPECT_EQ(StateOf(2), kThumbHot);

    // The list has no hover notification enabled here, so the moves above add no notes and the
    // click stands alone.
    Click(PointIn(2));
    EXPECT_TRUE(notes.empty()) << "the click is posted, not sent";
    Pump();
    ASSERT_EQ(notes.size(), 1u);
    ExpectNote(notes[0], WM_THUMB_CLICK, TagOf(2), 2, true);
    EXPECT_EQ(StateOf(2), kThumbSelected);
    EXPECT_EQ(list->GetSelectedIndex(), 2);

    SendAt(WM_MOUSEMOVE, PointIn(3));
    EXPECT_EQ(StateOf(2), kThumbSelected) << "selection survives the pointer leaving";
    Click(PointIn(3));
    EXPECT_EQ(StateOf(2), kThumbNormal);
    EXPECT_EQ(StateOf(3), kThumbSelected);
    // Makes entry 4 hot first, so the leave has a state to undo; it resets the hot entry but not
    // the selected one.
    SendAt(WM_MOUSEMOVE, PointIn(4));
    Send(WM_MOUSELEAVE);
    EXPECT_EQ(StateOf(4), kThumbNormal);
    EXPECT_EQ(StateOf(3), kThumbSelected);

    ClearNotes();
    Click(Gap());
    Pump();
    EXPECT_THAT(notes, testing::IsEmpty()) << "a click between cells reports nothing";
    EXPECT_EQ(StateOf(3), kThumbSelected);
}

TEST_F(ListPointer, ADisabledEntryNeverTurnsHotOrSelectedButDragsHoversAndOpensTheMenu) {
    MakeList();
    list->EnableDrag(true);
    list->EnableHoverNotify(true);
    // Both notifications are on before the entries are set, and SetItems does not turn them off.
    FillWithDisabled(8, 1);
    const POINT pt = PointIn(1, 6, 6);

    SendAt(WM_MOUSEMOVE, pt);
    Pump();
    EXPECT_EQ(StateOf(1), kThumbDisabled);
    ASSERT_EQ(Notes(WM_THUMB_HOVER).size(), 1u);
    EXPECT_EQ(Notes(WM_THUMB_HOVER)[0].wParam, TagOf(1));

    ClearNotes();
    Click(pt);
    Pump();
    EXPECT_TRUE(Notes(WM_THUMB_CLICK).empty());
    EXPECT_EQ(StateOf(1), kThumbDisabled);
    EXPECT_EQ(list->GetSelectedIndex(), -1);

    SendAt(WM_LBUTTONDOWN, pt, MK_LBUTTON);
    // Six pixels is past the five-pixel limit. Being disabled blocks selection and clicks, but not
    // the drag.
    SendAt(WM_MOUSEMOVE, POINT{pt.x + 6, pt.y}, MK_LBUTTON);
    ASSERT_EQ(Notes(WM_THUMB_DRAG).size(), 1u);
    EXPECT_EQ(Notes(WM_THUMB_DRAG)[0].wParam, TagOf(1));
    SendAt(WM_LBUTTONUP, pt);

    ClearNotes();
    SendAt(WM_RBUTTONDOWN, pt, MK_RBUTTON);
    Pump();
    // One note only: a right press on a disabled entry opens the menu without a click note, and
    // its lParam is the entry's index.
    ASSERT_THAT(notes, testing::SizeIs(1));
    ExpectNote(notes[0], WM_THUMB_MENU, TagOf(1), 1, true);

    // Selecting another entry leaves the disabled one alone.
    Click(PointIn(2));
    // The key moves the selected index from 2 to 1 although entry 1 is disabled. Its state stays
    // kThumbDisabled, so the selected index and kThumbSelected do not always name the same entry.
    Send(WM_KEYDOWN, VK_LEFT);
    EXPECT_EQ(list->GetSelectedIndex(), 1);
    EXPECT_EQ(StateOf(1), kThumbDisabled);
    EXPECT_EQ(StateOf(2), kThumbNormal);
}

class ListOverlay : public ListPointer {
protected:
    void SetUp() override {
        ListPointer::SetUp();
        MakeList();
        list->EnableOverlay(true);
        // The rectangle is relative to the cell and 12 by 12, the size of the bitmap made below.
        // Offset (30,20) used by OnButton falls inside it, and the (3,3) used by the tests falls
        // outside.
        list->SetOverlayRect(25, 15, 37, 27);
        std::unique_ptr<Gdiplus::Bitmap> button = MakeOverlay(12, 12);
        list->SetOverlayImage(button.get());
        Fill(8);
    }
    POINT OnButton(int index) const { return PointIn(index, 30, 20); }
};

TEST_F(ListOverlay, ReleasingOnTheButtonClicksThenActs) {
    SendAt(WM_MOUSEMOVE, OnButton(2));
    EXPECT_EQ(list->GetItem(2)->overlayState, kOverlayHot);
    SendAt(WM_LBUTTONDOWN, OnButton(2), MK_LBUTTON);
    EXPECT_EQ(list->GetItem(2)->overlayState, kOverlayPressed);
    SendAt(WM_LBUTTONUP, OnButton(2));
    Pump();
    // Both notes are posted, so they arrive in the order the list queued them: the click first,
    // then the action. The action carries 0 in lParam, not the index.
    ASSERT_EQ(notes.size(), 2u);
    ExpectNote(notes[0], WM_THUMB_CLICK, TagOf(2), 2, true);
    ExpectNote(notes[1], WM_THUMB_ACTION, TagOf(2), 0, true);
    EXPECT_EQ(list->GetItem(2)->overlayState, kOverlayHot);

    ClearNotes();
    Click(PointIn(3, 3, 3));
    Pump();
    ASSERT_EQ(notes.size(), 1u) << "off the button a release only clicks";
    EXPECT_EQ(notes[0].msg, static_cast<UINT>(WM_THUMB_CLICK));
}

TEST_F(ListOverlay, RightPressOnTheButtonClicksActsAndOpensTheMenuInThatOrder) {
    // No release follows: the press alone selects the entry and posts all three notes.
    SendAt(WM_RBUTTONDOWN, OnButton(5), MK_RBUTTON);
    Pump();
    ASSERT_EQ(notes.size(), 3u);
    ExpectNote(notes[0], WM_THUMB_CLICK, TagOf(5), 5, true);
    ExpectNote(notes[1], WM_THUMB_ACTION, TagOf(5), 0, true);
    ExpectNote(notes[2], WM_THUMB_MENU, TagOf(5), 5, true);
    EXPECT_EQ(list->GetSelectedIndex(), 5);
}

// Off the button the double-click message itself gives the action, between the clicks of the two
// releases. On the button each release already gives click and action, so the double-click adds
// nothing and the action is not reported a third time.
TEST_F(ListOverlay, DoubleClickActsOnlyOffTheButton) {
    struct Case {
        const char* where;
        bool onButton;
        std::vector<UINT> expected;
    } const cases[] = {
        {"off the button", false, {WM_THUMB_CLICK, WM_THUMB_ACTION, WM_THUMB_CLICK}},
        {"on the button", true, {WM_THUMB_CLICK, WM_THUMB_ACTION, WM_THUMB_CLICK, WM_THUMB_ACTION}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ClearNotes();
        const POINT pt = c.onButton ? OnButton(4) : PointIn(4, 3, 3);
        // The system's order for a double-click: down, up, double-click, up.
        SendAt(WM_LBUTTONDOWN, pt, MK_LBUTTON);
        SendAt(WM_LBUTTONUP, pt);
        SendAt(WM_LBUTTONDBLCLK, pt, MK_LBUTTON);
        SendAt(WM_LBUTTONUP, pt);
        Pump();
        std::vector<UINT> got;
        for (const Note& note : notes) got.push_back(note.msg);
        EXPECT_EQ(got, c.expected);
    }
    // Only the double-click message is sent, with no release after it, so a click note cannot hide
    // whether the action was dropped.
    list->EnableOverlay(false);
    ClearNotes();
    SendAt(WM_LBUTTONDBLCLK, PointIn(4, 3, 3), MK_LBUTTON);
    Pump();
    EXPECT_TRUE(notes.empty()) << "without the overlay a double-click is nothing";
}

}  // namespace
}  // namespace thumbtest
