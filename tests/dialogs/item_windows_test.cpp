// The drag ghost and the item tooltip as real windows over a stand-in main
// window, with real pointer input for the drag.
#include <gtest/gtest.h>
#include <windows.h>
#include <windowsx.h>

#include <memory>
#include <string>

#include "catalogue/item_picture_number.h"
#include "dialogs/dialog_test_support.h"
#include "dialogs/dlg_item_drag.h"
#include "dialogs/dlg_item_tip.h"
#include "dialogs/picture_compare.h"
#include "dialogs/tip_text_height.h"
#include "uiframework/framework_resources.h"
#include "uiframework/framework_state.h"

namespace {

using dialogs_test::MovePointerTo;
using dialogs_test::PressLeft;
using dialogs_test::PumpPending;
using dialogs_test::ReleaseLeft;

constexpr int kDoransBlade = 1055;
// An item of the current edition whose id needs more than 16 bits.
constexpr int kLargeItemId = 322065;

// Taken by value so that constants and temporaries can be compared, although EqualRect wants
// addresses.
bool SameRect(RECT a, RECT b) {
    return ::EqualRect(&a, &b) != FALSE;
}

// The null module stands for the framework's resource module, so SetUp must have called
// UseResources. The result is null when the picture cannot be loaded.
std::unique_ptr<Gdiplus::Bitmap> ItemPicture(unsigned number) {
    std::unique_ptr<Gdiplus::Bitmap> picture;
    LoadJpgPicture(picture, number, nullptr);
    return picture;
}

class ItemWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resource module, tables and background come before any window is created, since the
        // windows under test draw with them.
        module_ = dialogs_test::UseResources();
        FrameworkState::Get().FillTables();
        LoadWindowBackgroundPicture(106, module_);
        ASSERT_TRUE(owner_.Open(kOwnerRect));
    }

    static RECT WindowRect(HWND wnd) {
        RECT rect{};
        ::GetWindowRect(wnd, &rect);
        return rect;
    }

    // Screen coordinates, 800 by 600. The points the drags visit, from (300, 300) to (500, 450),
    // lie inside it.
    static constexpr RECT kOwnerRect{100, 80, 900, 680};
    HMODULE module_ = nullptr;
    dialogs_test::OwnerWindow owner_;
};

class DragGhostTest : public ItemWindowsTest {
protected:
    void SetUp() override {
        ItemWindowsTest::SetUp();
        ASSERT_NE(ghost_.CreateModeless(owner_.Handle()), nullptr);
        ghost_.SetDragItem(100);
        PumpPending();
    }
    void TearDown() override {
        // A test that stops early may leave the real mouse button down, which would carry over
        // into the next test and the desktop. It is released while the ghost still exists to
        // receive it.
        ReleaseLeft();
        ghost_.EndSkinDialog(0);
    }

    Gdiplus::Bitmap* GhostPicture() {
        // The cast relies on this id belonging to a label; a missing control stays null through
        // the cast and is caught below.
        auto* label = static_cast<CUILabel*>(ghost_.FindControl(CDlgItemDrag::kPictureLabelId));
        return label ? label->GetPicture() : nullptr;
    }

    // What the main window does on a drag start: centre the ghost on the
    // cursor, show it, and hand it the press while the button is down.
    void StartDrag(int itemId) {
        // The pointer must already be in place, and the button down if the ghost is to follow. The
        // offset of 24 is half the ghost's 48 pixels, which puts its centre under the pointer.
        ghost_.SetDragItem(itemId);
        POINT cursor{};
        ::GetCursorPos(&cursor);
        ::SetWindowPos(ghost_.GetHWND(), nullptr, cursor.x - 24, cursor.y - 24, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
        ::ShowWindow(ghost_.GetHWND(), SW_SHOWNORMAL);
        // The high bit tells whether the button is down now. The real press happened before the
        // ghost was on screen, so it has to be passed on by hand. Its point (30, 30) does not
        // become the grip: the drag test still expects 24 pixels from pointer to edge.
        if (::GetAsyncKeyState(VK_LBUTTON) & 0x8000)
            ::SendMessageW(ghost_.GetHWND(), WM_LBUTTONDOWN, 0, MAKELPARAM(30, 30));
        PumpPending();
    }

    // A member of the derived fixture, so it is destroyed before the owner window it was created
    // on.
    CDlgItemDrag ghost_;
};

TEST_F(DragGhostTest, WaitsHiddenOffScreenAsATranslucentSquare) {
    HWND wnd = ghost_.GetHWND();
    EXPECT_FALSE(::IsWindowVisible(wnd));
    const RECT rect = WindowRect(wnd);
    // With a width of 48 the right edge falls exactly at 0, just outside the primary screen.
    EXPECT_EQ(rect.left, -48);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right - rect.left, 48);
    EXPECT_EQ(rect.bottom - rect.top, 48);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(::GetLayeredWindowAttributes(wnd, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 200);
    EXPECT_TRUE(flags & LWA_ALPHA);
    // For a popup window GetParent returns its owner, so this checks ownership and not a child
    // relation.
    EXPECT_EQ(::GetParent(wnd), owner_.Handle());
}

TEST_F(DragGhostTest, ShowsThePictureOfTheItemItIsGiven) {
    struct Case {
        int itemId;
        unsigned pictureNumber;
    } cases[] = {
        {100, 100},
        {kDoransBlade, kDoransBlade},
        {kLargeItemId, catalogue::ItemPictureNumber(kLargeItemId)},
    };
    for (const Case& c : cases) {
        ghost_.SetDragItem(c.itemId);
        // The ghost reports the full id even where the picture is found under a shorter number.
        EXPECT_EQ(ghost_.GetDragItem(), c.itemId);
        const std::unique_ptr<Gdiplus::Bitmap> expected = ItemPicture(c.pictureNumber);
        ASSERT_TRUE(expected) << "Resources.dll has picture " << c.pictureNumber;
        EXPECT_TRUE(SamePicture(GhostPicture(), expected.get())) << "item " << c.itemId;
    }
    // Resource numbers have 16 bits, so the large id is reduced to its low part, 59921. The two
    // small ids in the table serve as picture numbers unchanged.
    EXPECT_EQ(catalogue::ItemPictureNumber(kLargeItemId), 322065u - 4u * 65536u);
}

TEST_F(DragGhostTest, FollowsThePointerWhileHeldAndReportsTheDropOnRelease) {
    const POINT start{300, 300};
    // Pointer first, then the button, then the drag: StartDrag reads both states and positions the
    // ghost from them.
    MovePointerTo(start);
    PressLeft();
    // Set to a nonzero value so that the last check can show the drop clearing it.
    ghost_.fromSlot = 1;
    StartDrag(kDoransBlade);
    ASSERT_TRUE(ghost_.IsPressed());
    ASSERT_TRUE(::IsWindowVisible(ghost_.GetHWND()));

    // Each move pumps before it returns, so the window can be read at once: a pointer at (340,
    // 320) means a ghost at (316, 296).
    for (POINT to : {POINT{340, 320}, POINT{420, 380}, POINT{500, 450}}) {
        MovePointerTo(to);
        const RECT rect = WindowRect(ghost_.GetHWND());
        EXPECT_EQ(rect.left, to.x - 24) << "the ghost keeps the pointer at its centre";
        EXPECT_EQ(rect.top, to.y - 24);
    }
    ReleaseLeft();
    ASSERT_EQ(owner_.drops.size(), 1u);
    EXPECT_EQ(owner_.drops[0].item, static_cast<WPARAM>(kDoransBlade));
    // The drop carries the pointer's screen position at release, the last point of the loop above.
    EXPECT_EQ(GET_X_LPARAM(owner_.drops[0].point), 500);
    EXPECT_EQ(GET_Y_LPARAM(owner_.drops[0].point), 450);
    EXPECT_FALSE(::IsWindowVisible(ghost_.GetHWND())) << "the ghost hides after the drop";
    EXPECT_EQ(ghost_.fromSlot, 0);
}

TEST_F(DragGhostTest, ReleaseBeyondSixteenBitsIsCutAndReadsBackSigned) {
    // The ghost waits at (-48, 0): a release at client (10, 10) is at screen (-38, 10).
    ghost_.SetDragItem(kDoransBlade);
    ::SendMessageW(ghost_.GetHWND(), WM_LBUTTONDOWN, 0, MAKELPARAM(30, 30));
    ::SendMessageW(ghost_.GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    // Nothing is pumped between the release and this check, so the drop must reach the owner while
    // the release is still being handled.
    ASSERT_EQ(owner_.drops.size(), 1u);
    // -38 in 16 bits is 65536 - 38 = 65498, or 0xFFDA. It has to be read back as a signed short;
    // as an unsigned word it would be a point far to the right.
    EXPECT_EQ(owner_.drops[0].point, static_cast<LPARAM>(MAKELPARAM(0xFFDA, 10)));
    EXPECT_EQ(static_cast<short>(LOWORD(owner_.drops[0].point)), -38);
    EXPECT_EQ(static_cast<short>(HIWORD(owner_.drops[0].point)), 10);
}

TEST_F(DragGhostTest, WithoutAPressTheShownGhostStaysWhereItIs) {
    // A whole drag first, so that any state it leaves behind would show.
    MovePointerTo(POINT{300, 300});
    PressLeft();
    StartDrag(kDoransBlade);
    MovePointerTo(POINT{320, 310});
    ReleaseLeft();
    ASSERT_EQ(owner_.drops.size(), 1u);

    // The button is already up when the next drag starts.
    MovePointerTo(POINT{400, 400});
    // StartDrag finds the button up and sends no press, so the ghost is shown but does not take
    // hold of the pointer.
    StartDrag(kDoransBlade);
    EXPECT_FALSE(ghost_.IsPressed());
    const RECT shown = WindowRect(ghost_.GetHWND());
    MovePointerTo(POINT{410, 405});
    MovePointerTo(POINT{415, 412});
    const RECT after = WindowRect(ghost_.GetHWND());
    EXPECT_TRUE(::EqualRect(&shown, &after)) << "no press, no following";
    EXPECT_TRUE(::IsWindowVisible(ghost_.GetHWND()));
    // Still the one drop of the first drag: the moves without a press report nothing.
    EXPECT_EQ(owner_.drops.size(), 1u);
}

class ItemTipTest : public ItemWindowsTest {
protected:
    void SetUp() override {
        ItemWindowsTest::SetUp();
        ASSERT_NE(tip_.CreateModeless(owner_.Handle()), nullptr);
        ::ShowWindow(tip_.GetHWND(), SW_HIDE);
    }
    void TearDown() override { tip_.EndSkinDialog(0); }

    // Null for an unknown id. LabelText and TipPicture use the result unchecked, so they need an
    // id the tooltip really has.
    CUIControl* Label(int id) { return tip_.FindControl(id); }
    std::wstring LabelText(int id) { return Label(id)->GetText().GetData(); }
    Gdiplus::Bitmap* TipPicture() { return static_cast<CUILabel*>(Label(CDlgItemTip::kPictureLabelId))->GetPicture(); }

    // The description's height as the tooltip's own font measures it.
    int ExpectedLines(int lines) {
        const TEXTMETRICW metrics = FrameworkState::Get().GetTextMetrics(1, nullptr);
        // All lines but the last add the gap; the last adds its height alone, and 4 pixels come on
        // top. With a text height of 12 and a gap of 3, four lines would make 3 * 15 + 12 + 4 =
        // 61.
        return (lines - 1) * (metrics.tmHeight + kTipLineGap) + metrics.tmHeight + 4;
    }

    CDlgItemTip tip_;
};

TEST_F(ItemTipTest, ItsHeightFollowsTheDescription) {
    const std::unique_ptr<Gdiplus::Bitmap> picture = ItemPicture(kDoransBlade);
    struct Case {
        const wchar_t* description;
        // Tags and blanks alone count as empty, and the blank line between two line breaks counts
        // as a line, which is why the last row has four.
        int descriptionHeight;  // 0: the empty description's 70
    } cases[] = {
        {L"", 0},
        {L"<b></b>   ", 0},
        {L"+8 攻击力", ExpectedLines(1)},
        {L"+8 攻击力\n+80 生命值\n\n唯一被动：攻击回复3生命值。", ExpectedLines(4)},
    };
    for (const Case& c : cases) {
        tip_.ShowTip(picture.get(), L"多兰之刃", c.description, L"价格: 440", RECT{200, 300, 310, 350});
        const RECT window = WindowRect(tip_.GetHWND());
        const int d = c.descriptionHeight != 0 ? c.descriptionHeight : 70;
        EXPECT_EQ(window.right - window.left, 251);
        // The rows add up from the top: the description starts at 30 and is d high, the price
        // follows 4 pixels below it and is 16 high, and 5 pixels remain at the bottom. An empty
        // description gives 70 + 55 = 125.
        EXPECT_EQ(window.bottom - window.top, d + 55) << testing::PrintToString(std::wstring(c.description));
        const RECT description = Label(CDlgItemTip::kDescriptionLabelId)->GetPos();
        EXPECT_TRUE(SameRect(description, RECT{45, 30, 240, 30 + d}));
        const RECT price = Label(CDlgItemTip::kPriceLabelId)->GetPos();
        EXPECT_TRUE(SameRect(price, RECT{45, d + 34, 245, d + 50}));
    }
}

TEST_F(ItemTipTest, LongChineseDescriptionWrapsOntoMoreLines) {
    const std::wstring oneLine = L"唯一被动：";
    std::wstring longText;
    // Eight clauses of 16 characters make 128 in all, without a line break, so any further line
    // comes from wrapping.
    for (int i = 0; i < 8; ++i) longText += L"攻击时对目标造成额外的魔法伤害，";
    const int shortHeight = tip_.MeasureDescription(oneLine);
    const int longHeight = tip_.MeasureDescription(longText);
    EXPECT_EQ(shortHeight, ExpectedLines(1));
    const int lineAdvance = FrameworkState::Get().GetTextMetrics(1, nullptr).tmHeight + kTipLineGap;
    // The difference must be a whole number of line advances. The exact count is left open because
    // it depends on the font's character widths.
    EXPECT_GE((longHeight - shortHeight) / lineAdvance, 3) << "eight clauses take several lines at 195 pixels";
    EXPECT_EQ((longHeight - shortHeight) % lineAdvance, 0) << "whole lines only";
}

TEST_F(ItemTipTest, ItemsSharingANameEachShowTheirOwnContent) {
    // Boot enchantments share one name across ids with different prices.
    const std::unique_ptr<Gdiplus::Bitmap> first = ItemPicture(kDoransBlade);
    const std::unique_ptr<Gdiplus::Bitmap> second = ItemPicture(3001);
    const std::wstring name = L"附魔：家园卫士";
    tip_.ShowTip(first.get(), name, L"+1 移动速度", L"价格: 1275", RECT{200, 300, 0, 0});
    EXPECT_EQ(LabelText(CDlgItemTip::kPriceLabelId), L"价格: 1275");
    // The tooltip is still open from the first call and the name is the same, so a refresh decided
    // by name alone would leave the old price and text standing.
    tip_.ShowTip(second.get(), name, L"+2 移动速度\n回城加速", L"价格: 1675", RECT{260, 320, 0, 0});
    EXPECT_EQ(LabelText(CDlgItemTip::kPriceLabelId), L"价格: 1675");
    EXPECT_EQ(LabelText(CDlgItemTip::kDescriptionLabelId), L"+2 移动速度\n回城加速");
    // Compares what the label shows with the picture passed in, so a picture left over from the
    // first call would fail here.
    EXPECT_TRUE(SamePicture(TipPicture(), second.get()));
    // Same name, text and price but another picture: the picture changes too.
    tip_.ShowTip(first.get(), name, L"+2 移动速度\n回城加速", L"价格: 1675", RECT{260, 320, 0, 0});
    EXPECT_TRUE(SamePicture(TipPicture(), first.get()));
    // The name is stored inside font markup, unlike the price and description, which read back
    // exactly as given.
    EXPECT_EQ(LabelText(CDlgItemTip::kNameLabelId), L"<f 10>" + name + L"</f>");
}

TEST_F(ItemTipTest, ShowingTheSameItemAgainOnlyMovesItKeptOnTheWorkArea) {
    const std::unique_ptr<Gdiplus::Bitmap> picture = ItemPicture(kDoransBlade);
    tip_.ShowTip(picture.get(), L"多兰之刃", L"+8 攻击力", L"价格: 440", RECT{200, 300, 310, 350});
    const RECT first = WindowRect(tip_.GetHWND());
    // With enough room the tooltip's top-left corner lies on that of the rectangle passed in.
    EXPECT_EQ(first.left, 200);
    EXPECT_EQ(first.top, 300);
    // An item in the work area's bottom-right corner: the tooltip goes above the
    // item (50 high) and back inside the right edge.
    RECT work{};
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    // Only 20 pixels remain to the right of the item's left edge and the tooltip is 251 wide, so
    // it is pushed back to the work area's edge. With a work area ending at 1040 the item's top is
    // 1030 and the tooltip must end at 980.
    tip_.ShowTip(picture.get(), L"多兰之刃", L"+8 攻击力", L"价格: 440",
                 RECT{work.right - 20, work.bottom - 10, work.right + 90, work.bottom + 40});
    const RECT moved = WindowRect(tip_.GetHWND());
    EXPECT_EQ(moved.right, work.right);
    EXPECT_EQ(moved.bottom, work.bottom - 10 - 50);
    // Name, text, price and picture are the same as before, so the size must not change with the
    // move.
    EXPECT_EQ(moved.right - moved.left, first.right - first.left);
    EXPECT_EQ(moved.bottom - moved.top, first.bottom - first.top);
    EXPECT_TRUE(::IsWindowVisible(tip_.GetHWND()));
    BYTE alpha = 0;
    ASSERT_TRUE(::GetLayeredWindowAttributes(tip_.GetHWND(), nullptr, &alpha, nullptr));
    EXPECT_EQ(alpha, 240);
}

}  // namespace
