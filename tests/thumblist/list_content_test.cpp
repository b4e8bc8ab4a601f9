// Filling a thumbnail list: cells, content size, the scroll range given to the bar,
// and what the list copies from its caller.
#include <string>

#include "list_fixture.h"
#include "thumblist/scroll_kit.h"

namespace thumbtest {
namespace {

SCROLLINFO BarInfo(HWND wnd) {
    SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS};
    scrollkit::GetScrollInfo(wnd, SB_VERT, &info);
    return info;
}

class ListContent : public ListFixture {};

TEST_F(ListContent, ContentHeightAndScrollRangeFollowTheEntryCount) {
    struct Case {
        int count;
        int clientHeight;
        int content;   // whole rows of pitch 40, trailing gap included
        int barMax;    // 0 unless the content is taller than the client
        UINT barPage;  // the client height, cut by the bar to its range size
    } const cases[] = {
        {0, 130, 0, 0, 1},         // empty
        {3, 130, 40, 0, 1},        // fewer entries than columns: one partial row
        {13, 130, 160, 160, 130},  // three full rows and one partial
        {16, 160, 160, 0, 1},      // exactly as tall as the client is not taller
        {20, 130, 200, 200, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " entries, client height " << c.clientHeight);
        GridShape shape;
        shape.clientHeight = c.clientHeight;
        MakeList(shape);
        Fill(c.count);
        EXPECT_EQ(list->GetContentHeight(), c.content);
        const SCROLLINFO info = BarInfo(list->GetHwnd());
        EXPECT_EQ(info.nMin, 0);
        EXPECT_EQ(info.nMax, c.barMax);
        EXPECT_EQ(info.nPage, c.barPage);
        EXPECT_EQ(info.nPos, 0);
        list.reset();
    }
}

TEST_F(ListContent, CellsFillRowsLeftToRightAndKeepTheirPlace) {
    MakeList();
    Fill(6);
    // Entry 5 of a 4-column grid with pitch 45 x 40: column 1, row 1.
    const RECT cell = list->GetItem(5)->cell;
    EXPECT_EQ(cell.left, 45);
    EXPECT_EQ(cell.top, 40);
    EXPECT_EQ(cell.right, 85);
    EXPECT_EQ(cell.bottom, 70);
    EXPECT_EQ(list->GetItem(5)->position, 5);

    // New settings apply to later entries only.
    list->SetColumnCount(1);
    list->SetItemRect(0, 0, 20, 10);
    std::unique_ptr<Gdiplus::Bitmap> strip = MakeStrip(6, 20, 10);
    ASSERT_TRUE(list->AddItem(L"", TagOf(6), strip.get(), nullptr, L"", L"", L""));
    const RECT added = list->GetItem(6)->cell;
    EXPECT_EQ(added.left, 0);
    EXPECT_EQ(added.top, 6 * 20);  // row 6 of a one-column grid with the new pitch 10 + 10
    EXPECT_EQ(added.right, 20);
    EXPECT_EQ(list->GetItem(5)->cell.left, 45) << "existing cells never move";
}

TEST_F(ListContent, AddItemCopiesWhatItIsGivenAndCutsLongCaptions) {
    MakeList();
    const std::wstring longCaption(200, L'x');
    {
        std::unique_ptr<Gdiplus::Bitmap> strip = MakeStrip(0, grid.cellWidth, grid.cellHeight);
        std::unique_ptr<Gdiplus::Bitmap> extra = MakeStrip(1, 8, 8);
        ASSERT_TRUE(list->AddItem(longCaption.c_str(), 77, strip.get(), extra.get(), L"one", L"two", L"three"));
        ASSERT_TRUE(list->AddItem(nullptr, 78, nullptr, nullptr, L"", L"", L""));
        // The caller frees its pictures at once; the list keeps its own copies.
    }
    const ThumbItem* first = list->GetItem(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::wstring(first->caption), longCaption.substr(0, 127));
    EXPECT_EQ(first->tag, 77u);
    EXPECT_EQ(first->text1, L"one");
    EXPECT_EQ(first->text3, L"three");
    EXPECT_EQ(first->state, kThumbNormal);
    ASSERT_NE(first->picture, nullptr);
    EXPECT_EQ(first->picture->GetWidth(), static_cast<UINT>(4 * grid.cellWidth));
    ASSERT_NE(first->extraPicture, nullptr);
    EXPECT_EQ(first->extraPicture->GetWidth(), 32u);

    const ThumbItem* second = list->GetItem(1);
    EXPECT_EQ(second->picture, nullptr);
    EXPECT_EQ(second->caption[0], L'\0');
    EXPECT_EQ(second->position, 1);

    // The copied picture is still intact and drawn after the original is gone; the
    // entry without a picture is skipped.
    const unsigned long long before = list->PaintedEntryCount();
    ::InvalidateRect(list->GetHwnd(), nullptr, FALSE);
    ::UpdateWindow(list->GetHwnd());
    EXPECT_EQ(list->PaintedEntryCount() - before, 1u);
    EXPECT_EQ(ClientPixel(PointIn(0, 10, 10)), FrameColour(0, 0));
}

TEST_F(ListContent, SetItemsReplacesTheEntriesWithCopies) {
    MakeList();
    Fill(20);
    Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 40));
    ASSERT_EQ(list->GetScrollPosition(), 40);

    std::vector<ThumbItem> source(3);
    const int states[] = {kThumbNormal, kThumbDisabled, kThumbSelected};
    for (int i = 0; i < 3; ++i) {
        source[i].picture = MakeStrip(i, grid.cellWidth, grid.cellHeight);
        source[i].tag = 500 + i;
        source[i].state = states[i];
        source[i].overlayState = kOverlayHot;
        source[i].text2 = L"text";
        source[i].SetCaption(L"name");
        source[i].position = 99;  // recomputed by the list
    }
    list->SetItems(source);

    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetScrollPosition(), 0);
    EXPECT_EQ(scrollkit::GetScrollPos(list->GetHwnd(), SB_VERT), 0);
    for (int i = 0; i < 3; ++i) {
        const ThumbItem* item = list->GetItem(i);
        EXPECT_EQ(item->tag, static_cast<UINT_PTR>(500 + i));
        EXPECT_EQ(item->state, states[i]);
        EXPECT_EQ(item->overlayState, kOverlayHot);
        EXPECT_EQ(item->text2, L"text");
        EXPECT_EQ(std::wstring(item->caption), L"name");
        EXPECT_EQ(item->position, i);
        EXPECT_EQ(item->cell.left, i * 45);
        ASSERT_NE(item->picture, nullptr);
        EXPECT_NE(item->picture.get(), source[i].picture.get()) << "a clone, not the caller's picture";
    }
}

TEST_F(ListContent, DeleteAllItemsScrollsToTheTopButKeepsTheSelectionIndex) {
    MakeList();
    Fill(20);
    SendAt(WM_LBUTTONUP, PointIn(5));
    Send(WM_VSCROLL, SB_LINEDOWN);
    ASSERT_EQ(list->GetSelectedIndex(), 5);
    ASSERT_EQ(list->GetScrollPosition(), 40);

    EXPECT_TRUE(list->DeleteAllItems());
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(list->GetContentHeight(), 0);
    EXPECT_EQ(list->GetScrollPosition(), 0);
    const SCROLLINFO info = BarInfo(list->GetHwnd());
    EXPECT_EQ(info.nPos, 0);
    EXPECT_EQ(info.nMax, 0);
    EXPECT_EQ(list->GetSelectedIndex(), 5);
}

TEST_F(ListContent, DegenerateLayoutSettingsNeitherCrashNorLoseEntries) {
    struct Case {
        const char* what;
        int columns;
        int cellHeight;
        int gapY;
        int contentHeight;
    } const cases[] = {
        {"no columns: one column", 0, 30, 10, 3 * 40},
        {"negative columns: one column", -2, 30, 10, 3 * 40},
        {"rows of no height", 4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeList();
        list->SetColumnCount(c.columns);
        list->SetItemRect(0, 0, 40, c.cellHeight);
        list->SetItemSpace(5, c.gapY);
        grid.cellHeight = c.cellHeight;
        Fill(3);
        EXPECT_EQ(list->GetItemCount(), 3);
        EXPECT_EQ(list->GetContentHeight(), c.contentHeight);
        ::InvalidateRect(list->GetHwnd(), nullptr, FALSE);
        ::UpdateWindow(list->GetHwnd());
        Send(WM_KEYDOWN, VK_DOWN);
        Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA));
        EXPECT_GE(list->GetSelectedIndex(), 0);
        list.reset();
    }
}

TEST_F(ListContent, AListWithoutAWindowStillKeepsEntries) {
    CListThum unattached;
    std::unique_ptr<Gdiplus::Bitmap> strip = MakeStrip(0, 10, 10);
    EXPECT_TRUE(unattached.AddItem(L"a", 1, strip.get(), nullptr, L"", L"", L""));
    EXPECT_EQ(unattached.GetItemCount(), 1);
    EXPECT_EQ(unattached.GetContentHeight(), 60);  // default pitch 40 + 20
    EXPECT_TRUE(unattached.DeleteAllItems());
}

}  // namespace
}  // namespace thumbtest
