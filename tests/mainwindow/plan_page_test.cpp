// The plan page of the main window in this test program: the item browser's
// filters and details, the plan sources and tabs, slot editing, the plan
// commands and applying to the game, driven by real pointer input where a
// person would click, and checked by the window's controls and the files on disk.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/champion_table.h"
#include "dialogs/dlg_item_drag.h"
#include "dialogs/dlg_item_tip.h"
#include "gamefiles/item_set_json.h"
#include "host/host_link.h"
#include "host_record.h"
#include "main_window_fixture.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/main_window_messages.h"
#include "mainwindow/plan_write_notices.h"
#include "mainwindow/search_layout.h"
#include "models/paste_notice.h"
#include "plans/plan_store.h"
#include "platform/clipboard_text.h"
#include "platform/window/app_module.h"
#include "platform/window/message_loop.h"
#include "program_environment.h"
#include "test_support/temp_dir.h"
#include "thumblist/list_thum.h"
#include "uiframework/framework_resources.h"
#include "uiframework/ui_button.h"
#include "uiframework/ui_label.h"
#include "window_settings.h"

using namespace mainwindow;
using namespace mainwindow_test;
using plans::EMPTY_SLOT;

namespace {

// Registered while static objects are built, before RUN_ALL_TESTS starts, so the environment is
// set up ahead of the first test. GoogleTest takes ownership of the pointer, so nothing here
// deletes it; the variable exists to give the call a place at namespace scope.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

// Answers questions from a script (then with IDOK) and records every box.
class ScriptedMessageBox : public platform::IMessageBox {
public:
    struct Shown {
        std::wstring text, caption;
        UINT style;
    };
    // Records the box before choosing an answer, so a test can check a question's text even when
    // the script is empty. An unscripted question gets IDOK, which is neither IDYES nor IDNO, so
    // tests that reach a yes/no box script its answer first.
    int Show(const std::wstring& text, const std::wstring& caption, UINT style) override {
        shown.push_back({text, caption, style});
        if (answers.empty()) return IDOK;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Used up from the front, one answer per box. Tests assign a whole new list, which also drops
    // whatever an earlier step left over.
    std::deque<int> answers;
    // Grows for the whole test unless the test clears it, so an index such as shown[2] counts from
    // the start of the test or from the last clear.
    std::vector<Shown> shown;
};

// The fixture catalogue's items in id order, which is the grid's order for "全部".
const std::vector<int> kAllItems = {1001, 1004, 1026, 1036, 1042, 1058, 2003, 3006, 3009, 3089, 3115, 3153};

// Client coordinates, turned into screen points by Click. The index is the tab's place in its row:
// category 0 is "全部", 2 "攻击", 3 "魔法", 4 "移动速度" and 5 "工具". These points depend on the window's
// fixed layout and must move with it.
constexpr POINT kCategoryTab[] = {{39, 48}, {97, 48}, {151, 48}, {206, 48}, {264, 48}, {326, 48}};
constexpr POINT kTagTab[] = {{48, 74}, {124, 74}, {195, 74}, {266, 74}, {332, 74}};
constexpr POINT kMyPlansSourceTab{582, 155};
constexpr POINT kRecommendedSourceTab{502, 155};
constexpr POINT kNewPlanPoint{766, 182};
constexpr POINT kSavePoint{751, 518};
constexpr POINT kRevertPoint{686, 518};
constexpr POINT kApplyPoint{740, 570};

// The grid fills two columns from left to right, 168 apart, with rows 47 apart. Index 3 is column
// 1, row 1: x = 11 + 168 + 40 = 219, y = 114 + 47 + 21 = 182. The index equals the place in
// kAllItems only while no filter is chosen, and the point holds for an unscrolled grid.
POINT GridCell(int index) {
    return POINT{11 + (index % 2) * 168 + 40, 114 + (index / 2) * 47 + 21};
}
// Same cell arithmetic as GridCell with a different offset inside the cell. Index 6 is column 0,
// row 3, which gives (160, 284).
POINT GridAddButton(int index) {
    return POINT{11 + (index % 2) * 168 + 149, 114 + (index / 2) * 47 + 29};
}
// Slots are 52 apart across and 60 apart down. Row 2, position 4 gives x = 470 + 208 + 23 = 701
// and y = 213 + 120 + 22 = 355.
POINT SlotCentre(int row, int position) {
    return POINT{470 + 52 * position + 23, 213 + 60 * row + 22};
}
// Lies up and to the right of the slot's centre: slot (0, 1) has its centre at (545, 235) and this
// point at (559, 222). The button shows while the pointer is over a filled slot of an editable
// plan, so tests hover over the centre before they click here.
POINT SlotRemovePoint(int row, int position) {
    return POINT{499 + 52 * position + 8, 213 + 60 * row + 9};
}
// Plan tabs are 93 apart. The button sits 45 to the right of the point that Rename double-clicks
// on the same tab.
POINT DeletePlanPoint(int index) {
    return POINT{465 + 93 * index, 182};
}

// Annie alone has builds here: a default one and one recommended plan. Their five lines become
// slot rows 0 to 4, so the default build shows 1001 at (0, 0) and 2003 at (4, 1), while the
// recommended one shows 3089 at (1, 0). The first rows differ, which lets a test tell which source
// is on screen.
const wchar_t kHeroes[] =
    LR"xml(<?xml version="1.0" encoding="utf-8"?>
<heroes>
  <champion Key="Ahri" Type="0348" Name="九尾妖狐(阿狸)"/>
  <champion Key="Annie" Type="03" Name="Annie">
    <classic_itemS3>
      <LineFirst>1001,2003</LineFirst>
      <LineSecond>3006</LineSecond>
      <LineThird>3153</LineThird>
      <LineFourth>1036</LineFourth>
      <LineFifth>2003,2003</LineFifth>
    </classic_itemS3>
    <recmd_item name="打野出装">
      <LineFirst>1042</LineFirst>
      <LineSecond>3089</LineSecond>
      <LineThird>3115</LineThird>
      <LineFourth>1058</LineFourth>
      <LineFifth>2003</LineFifth>
    </recmd_item>
  </champion>
  <champion Key="Garen" Type="0127" Name="德玛西亚之力(盖伦)"/>
</heroes>
)xml";

std::string Utf8(const std::wstring& text) {
    // Passing -1 as the length makes the count include the terminating zero, hence size - 1 for
    // the string. The second call writes that zero onto the string's own terminator. Empty text
    // gives size 1 and an empty result.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size - 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &bytes[0], size, nullptr, nullptr);
    return bytes;
}

void RightClickAt(POINT screen) {
    PointerTo(screen);
    // Button events carry no position, so the pointer has to be in place first. Sending press and
    // release in one SendInput call keeps other input from slipping in between them.
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    ::SendInput(2, input, sizeof(INPUT));
}

// Presses a key as a hand does, with the modifiers held around it.
void PressChord(std::initializer_list<WORD> held, WORD key) {
    // The events are gathered first and sent in one call, so real or injected input from elsewhere
    // cannot land between a modifier and its key.
    std::vector<INPUT> keys;
    auto push = [&](WORD vk, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        keys.push_back(input);
    };
    for (WORD vk : held) push(vk, false);
    push(key, false);
    push(key, true);
    // Modifiers come up in reverse order, after the key. {VK_CONTROL} with 'V' makes four events:
    // Ctrl down, V down, V up, Ctrl up. With no modifiers the loops add nothing and just the key's
    // two events are sent.
    for (auto vk = std::rbegin(held); vk != std::rend(held); ++vk) push(*vk, true);
    ::SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
}

POINT Centre(const RECT& at) {
    return POINT{(at.left + at.right) / 2, (at.top + at.bottom) / 2};
}

// While a context menu runs its own loop on this thread, picks its entry by the
// keyboard, as a person might: down arrow to the entry, then Enter.
int g_menuEntry = 0;
// Cleared before the timer starts and set once a visible menu is found; MenuOnGridCell waits on
// it. Both values are globals because a timer callback has no parameter for the test's own data.
bool g_menuSeen = false;
// A timer without a window calls this from whichever loop dispatches messages on the thread, so it
// still runs inside the menu's modal loop, where the test's own code is blocked. "#32768" is the
// system's window class for menus.
void CALLBACK PickMenuEntry(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND menu = ::FindWindowW(L"#32768", nullptr);
    // Returning without killing the timer means another try 100 ms later, so it does not matter
    // how long the menu takes to appear.
    if (!menu || !::IsWindowVisible(menu)) return;
    ::KillTimer(nullptr, timer);
    g_menuSeen = true;
    std::vector<INPUT> keys;
    auto key = [&](WORD vk) {
        INPUT down{}, up{};
        down.type = up.type = INPUT_KEYBOARD;
        down.ki.wVk = up.ki.wVk = vk;
        up.ki.dwFlags = KEYEVENTF_KEYUP;
        keys.push_back(down);
        keys.push_back(up);
    };
    // A menu opened by the mouse starts with no entry highlighted, so entry 0 needs one press of
    // the down arrow and entry 5 needs six.
    for (int i = 0; i <= g_menuEntry; ++i) key(VK_DOWN);
    key(VK_RETURN);
    ::SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
}

// Acts in the rename dialog while it runs modally on this thread: notes the text
// it opened with, types a new one (unless empty) and clicks "确定" or "取消".
struct RenameScript {
    std::optional<std::wstring> type;  // none: leave the text as it opened
    bool accept = true;
    std::wstring seen;
    // Set when the clicks have been queued, not when the dialog has closed, which is why Rename
    // goes on pumping after it sees this.
    bool done = false;
};
// Shared between Rename, which fills it in, and the timer callback, which cannot be handed a
// pointer. One rename runs at a time.
RenameScript g_rename;

// Called for the thread's top-level windows until it returns FALSE. It knows the dialog by its 70
// by 40 size and its Edit child, so a change to the dialog's size must be matched here, or the
// rename tests run into their timeout.
BOOL CALLBACK FindRenameDialog(HWND wnd, LPARAM found) {
    RECT at{};
    ::GetWindowRect(wnd, &at);
    if (!::IsWindowVisible(wnd) || at.right - at.left != 70 || at.bottom - at.top != 40) return TRUE;
    if (!::FindWindowExW(wnd, nullptr, L"Edit", nullptr)) return TRUE;
    *reinterpret_cast<HWND*>(found) = wnd;
    return FALSE;
}

void SendPointer(POINT screen, DWORD buttonFlags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute mouse input spans 0 to 65535 over the primary screen, whatever its resolution. On a
    // screen 1920 wide, x = 960 becomes 960 * 65535 / 1919 = 32784.
    input.mi.dx = static_cast<LONG>(screen.x * 65535 / (::GetSystemMetrics(SM_CXSCREEN) - 1));
    input.mi.dy = static_cast<LONG>(screen.y * 65535 / (::GetSystemMetrics(SM_CYSCREEN) - 1));
    // The move flag goes with button events too, so a press or release lands on the given point
    // even if the pointer has been moved since. Zero button flags give a plain move.
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttonFlags;
    ::SendInput(1, &input, sizeof(input));
}

// Runs on the dialog's own modal loop through a windowless timer, and tries again at each tick
// until the dialog is found. The text is read before it is replaced, so `seen` holds what the user
// would have been shown.
void CALLBACK ActInRenameDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindRenameDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog) return;
    ::KillTimer(nullptr, timer);
    HWND edit = ::FindWindowExW(dialog, nullptr, L"Edit", nullptr);
    wchar_t text[64] = {};
    ::GetWindowTextW(edit, text, 64);
    g_rename.seen = text;
    // Tests whether a text was given, not whether it has characters: an empty string clears the
    // field, while nullopt leaves it alone.
    if (g_rename.type) ::SetWindowTextW(edit, g_rename.type->c_str());
    RECT at{};
    ::GetWindowRect(dialog, &at);
    // Offsets from the dialog's top left corner: 18 across is "确定", 53 is "取消", both 30 down.
    const POINT button{at.left + (g_rename.accept ? 18 : 53), at.top + 30};
    // These inputs are only queued here. The dialog handles them after this callback has returned
    // to its loop.
    SendPointer(button, 0);
    SendPointer(button, MOUSEEVENTF_LEFTDOWN);
    SendPointer(button, MOUSEEVENTF_LEFTUP);
    g_rename.done = true;
}

// SetUp writes the files but opens no window, so a test can still change or lock a file before
// OpenAndLoad or OpenChampion reads it. The helpers work in client coordinates and check two
// separate things: what the controls show and, through StoredPlans, what is on disk.
class PlanPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetQuit();
        ASSERT_TRUE(WriteChampionFixture(root.path()));
        // The XML header declares UTF-8, so the wide literal has to be converted before its bytes
        // are written.
        test_support::WriteFileBytes(HostFolder(root.path()) + L"hero.xml", Utf8(kHeroes));
        ::CreateDirectoryW((root.path() + L"cache").c_str(), nullptr);
    }
    void TearDown() override {
        // The window is destroyed here, while the link, the message box and the folder it was
        // given are all still alive.
        window.reset();
        ForgetQuit();
    }

    void OpenAndLoad() {
        // Passing the address of `messages` sends the window's boxes to the script; a real modal
        // box would stop the test until someone answered it.
        MainWindowSettings settings = FixtureSettings(root.path(), L"PlanPageFixture.dll", &messages);
        window = std::make_unique<CDlgRedefineItem>(L"", ownLink, settings);
        ASSERT_TRUE(window->CreateFrame(nullptr, WS_POPUP | WS_VISIBLE));
        ::ShowWindow(window->GetHWND(), SW_SHOWNORMAL);
        ::SetForegroundWindow(window->GetHWND());
        // Items and champions become ready at their own pace, so both are awaited. A click before
        // that could meet an empty grid or an empty portrait page.
        ASSERT_TRUE(PumpUntil([&] { return window->ItemsReady() && window->ChampionsReady(); }));
        Pump(50);
    }
    // Opens the champion's plan page (default build shown) by clicking its cell.
    void OpenChampion(const std::wstring& key) {
        OpenAndLoad();
        ChooseChampion(key);
    }
    void ChooseChampion(const std::wstring& key) {
        // The portrait's place is its rank in the filtered map, so this relies on the page laying
        // out portraits in the map's order. Counting it afresh keeps the tests free of fixed
        // portrait positions.
        int index = 0;
        for (const auto& entry : window->FilteredChampionMap()) {
            if (entry.first == key) break;
            ++index;
        }
        Click(PortraitCentre(index));
        ASSERT_TRUE(PumpUntil([&] { return window->CurrentPage() == Page::Plans; }, 5000));
        // Guards against having clicked a neighbouring portrait, which would also open the plan
        // page.
        ASSERT_EQ(window->CurrentChampion()->Key, key);
    }

    // Pumps as the program's message loop does, the window's key filter first, until
    // the condition holds.
    bool PumpKeys(const std::function<bool()>& condition, DWORD timeoutMs = 5000) {
        const DWORD start = ::GetTickCount();
        while (!condition()) {
            MSG message;
            while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                // A true result means the window has used the key itself, and dispatching it as
                // well would handle it twice. Shortcuts such as Ctrl+V depend on this step, which
                // is why the clipboard test uses this pump.
                if (window->PreTranslateMessage(&message)) continue;
                ::TranslateMessage(&message);
                ::DispatchMessageW(&message);
            }
            // The condition gets one last look, since the messages just handled may have met it.
            // Unsigned subtraction keeps the elapsed time right when the tick count wraps. The
            // wait that follows lasts at most 10 ms, so a condition that no message announces is
            // still noticed.
            if (::GetTickCount() - start > timeoutMs) return condition();
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
        return true;
    }

    // Visible, Enabled, Text and SlotItem use the result at once, so the id must belong to an
    // existing control. A hidden control still counts as existing.
    CUIControl* Control(int id) { return window->Manager().FindControlById(id); }
    bool Visible(int id) { return Control(id)->IsVisible(); }
    bool Enabled(int id) { return Control(id)->IsEnabled(); }
    std::wstring Text(int id) { return Control(id)->GetText().GetData(); }
    bool Checked(int id) {
        // A control that offers no checked state counts as not checked.
        auto* checked = static_cast<IUIChecked*>(Control(id)->FindInterface(L"UIChecked"));
        return checked && checked->GetCheck();
    }
    // The item id is kept in the slot label's user data. An empty slot holds EMPTY_SLOT there,
    // while plans on disk use 0 for the same thing.
    int SlotItem(int row, int position) { return static_cast<int>(Control(SlotLabelId(row, position))->GetUserData()); }
    // A snapshot of the controls, not of the plan behind them. Comparing two snapshots is direct;
    // comparing one with stored lines needs EMPTY_SLOT turned into 0 first.
    catalogue::ItemLines Slots() {
        catalogue::ItemLines lines{};
        for (int r = 0; r < kBlockRows; ++r)
            for (int n = 0; n < kSlotsPerRow; ++n) lines[r][n] = SlotItem(r, n);
        return lines;
    }
    std::vector<int> GridItems() {
        std::vector<int> ids;
        CListThum* grid = window->ItemGrid();
        for (int i = 0; i < grid->GetItemCount(); ++i) ids.push_back(static_cast<int>(grid->GetItem(i)->tag));
        return ids;
    }
    void Click(POINT client) {
        ClickAt(ClientToScreenPoint(window->GetHWND(), client));
        Pump(80);
    }
    void Hover(POINT client) { PointerTo(ClientToScreenPoint(window->GetHWND(), client)); }
    // Opens the item menu with a real right-click and picks entry 0..5.
    void MenuOnGridCell(int cell, int entry) {
        // Set before the timer starts, because the callback may run during any of the pumping
        // below. A flag left true by an earlier menu would end the wait too soon.
        g_menuEntry = entry;
        g_menuSeen = false;
        ::SetTimer(nullptr, 0, 100, PickMenuEntry);
        // Arrive at the cell first: the tooltip of the cell passed on the way
        // moves below the one under the pointer before the click.
        const POINT at = GridCell(cell);
        Hover(POINT{at.x - 1, at.y});
        Pump(150);
        RightClickAt(ClientToScreenPoint(window->GetHWND(), at));
        ASSERT_TRUE(PumpUntil([] { return g_menuSeen; }, 5000)) << "no menu";
        Pump(200);
    }
    // Presses, moves in small steps like a hand, releases.
    void Drag(POINT from, POINT to) {
        Hover(from);
        LeftButton(true);
        // A first small step still over the item lifts it, as a hand would.
        Hover(POINT{from.x + 6, from.y});
        // The step counts from 1 to 6 so that the last move lands exactly on the target, with no
        // rounding left over. From (219, 182) to (701, 355) the first step goes to (299, 210) and
        // the sixth to (701, 355).
        for (int step = 1; step <= 6; ++step) {
            Hover(POINT{from.x + (to.x - from.x) * step / 6, from.y + (to.y - from.y) * step / 6});
        }
        LeftButton(false);
        Pump(150);
    }
    // Double-clicks the plan tab and answers the rename dialog with the script.
    void Rename(int tab, std::optional<std::wstring> type, bool accept) {
        // Building a new script also resets `seen` and `done`, so the wait below cannot be
        // satisfied by an earlier rename.
        g_rename = RenameScript{type, accept};
        ::SetTimer(nullptr, 0, 100, ActInRenameDialog);
        Hover(POINT{420 + 93 * tab, 182});
        // Two press and release pairs at one point, with no pumping by this helper in between, so
        // they fall within the double-click time.
        for (int click = 0; click < 2; ++click) {
            LeftButton(true);
            LeftButton(false);
        }
        ASSERT_TRUE(PumpUntil([] { return g_rename.done; }, 5000)) << "no rename dialog";
        Pump(300);
    }
    // Sends the message the window handles for an add, without the pointer. SendMessage returns
    // after it is handled, so the slots can be checked at once. With a command the item goes to
    // one block instead: 32791, 32792 and 32793 fill rows 2, 3 and 4 in these tests.
    void AddInOrder(int itemId, int command = 0) {
        ::SendMessageW(window->GetHWND(), WM_THUMB_ACTION, static_cast<WPARAM>(itemId), command);
    }
    std::vector<catalogue::BuildPlan> StoredPlans(const std::wstring& key) {
        // A fresh store and a champion with nothing but its key make this a real read of the file;
        // nothing held by the window can leak into the result.
        catalogue::ChampionInfo champion;
        champion.Key = key;
        plans::PlanStore(HostFolder(root.path())).LoadPlans(&champion);
        return champion.userPlans;
    }
    std::wstring PlanFile() { return HostFolder(root.path()) + L"Config\\ItemConfigS3.ini"; }

    // Declared before the window, as are the link and the message box, so they outlive it even if
    // TearDown does not get to reset it.
    test_support::TempDir root;
    host::HostLink ownLink;
    ScriptedMessageBox messages;
    std::unique_ptr<CDlgRedefineItem> window;
};

TEST_F(PlanPageTest, CategoryAndTagTabsListTheMatchingItems) {
    OpenChampion(L"Annie");
    EXPECT_EQ(GridItems(), kAllItems) << "the first fill lists every item";
    struct Step {
        const char* what;
        POINT click;
        std::vector<int> items;
        // The enabled tabs are always the first ones, so a count describes them: 2 means tabs 0
        // and 1 are enabled and tabs 2 to 4 are not.
        int enabledTagTabs;
    } steps[] = {
        {"攻击 drops spell_damage items", kCategoryTab[2], {1036, 1042, 3006, 3153}, 4},
        {"sub-filter damage", kTagTab[0], {1036, 3153}, 4},
        {"魔法 matches mana as a substring", kCategoryTab[3], {1004, 1026, 1058, 3089, 3115}, 5},
        {"sub-filter mana_regen", kTagTab[2], {1004}, 5},
        {"移动速度", kCategoryTab[4], {1001, 3006, 3009}, 2},
        {"sub-filter boots drops nonboots_movement", kTagTab[0], {1001, 3006}, 2},
        {"a disabled sub-filter does nothing", kTagTab[3], {1001, 3006}, 2},
        {"工具", kCategoryTab[5], {2003}, 3},
        {"全部 lists everything again", kCategoryTab[0], kAllItems, 0},
    };
    // The steps build on one another: a sub-filter narrows the category clicked before it, and
    // choosing the next category drops that narrowing. Their order therefore matters.
    for (const Step& step : steps) {
        Click(step.click);
        EXPECT_EQ(GridItems(), step.items) << step.what;
        for (int k = 0; k < 5; ++k) {
            EXPECT_TRUE(Visible(kFirstItemTagFilter + k));
            EXPECT_EQ(Enabled(kFirstItemTagFilter + k), k < step.enabledTagTabs) << step.what << " tab " << k;
            // A tab without a filter stays in place but is disabled and blank, so a caption left
            // from the previous category would show up here.
            if (k >= step.enabledTagTabs) {
                EXPECT_EQ(Text(kFirstItemTagFilter + k), L"") << step.what;
            }
        }
    }
}

TEST_F(PlanPageTest, ChosenItemShowsBuildsIntoRowRecipeTreeAndLines) {
    OpenChampion(L"Annie");
    auto labelAt = [&](int id) { return Control(id)->GetPos(); };
    Click(GridCell(7));  // 3006: two components, 1001 and 1042
    EXPECT_EQ(Control(kSelectedItemPicture)->GetUserData(), 3006u);
    EXPECT_TRUE(Visible(kSelectedItemPicture));
    for (int id = kFirstBuildsIntoLabel; id <= kLastBuildsIntoLabel; ++id) EXPECT_FALSE(Visible(id));
    // Two components are centred at x = 141 and x = 236, on either side of the root's line at 188.
    // A single component, checked further down, spans 173 to 203 and so sits right under it.
    EXPECT_EQ(labelAt(1043).left, 126);
    EXPECT_EQ(labelAt(1043).right, 156);
    EXPECT_EQ(labelAt(1044).left, 221);
    EXPECT_EQ(labelAt(1044).right, 251);
    EXPECT_EQ(labelAt(1044).top, 520);
    EXPECT_EQ(Control(1043)->GetUserData(), 1001u);
    EXPECT_EQ(Control(1044)->GetUserData(), 1042u);
    EXPECT_FALSE(Visible(1045));
    for (int id = 1047; id <= 1062; ++id) EXPECT_FALSE(Visible(id)) << id;

    // This choice has no checks of its own. It leaves a tree with two components on screen, which
    // the next choice has to take down to one.
    Click(GridCell(9));  // 3089: components 1026 and 1058, each without components
    Click(GridCell(8));  // 3009: one component, straight under the root
    EXPECT_EQ(labelAt(1043).left, 173);
    EXPECT_EQ(labelAt(1043).right, 203);
    EXPECT_TRUE(Visible(1043));
    EXPECT_FALSE(Visible(1044));
    Pump(100);
    const Rgb line{41, 50, 76};
    const HWND wnd = window->GetHWND();
    // Both sampled points lie above the component labels, whose top is at 520, so they hit the
    // connecting line and not a picture. The distance limit allows for small differences in how
    // the colour is drawn.
    EXPECT_LT(Distance(ScreenPixel(ClientToScreenPoint(wnd, {188, 505})), line), 30) << "root to component";
    EXPECT_LT(Distance(ScreenPixel(ClientToScreenPoint(wnd, {188, 515})), line), 30);
    // A repaint of the whole window keeps the lines.
    ::RedrawWindow(wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Pump(100);
    EXPECT_LT(Distance(ScreenPixel(ClientToScreenPoint(wnd, {188, 505})), line), 30) << "after a repaint";

    Click(GridCell(4));  // 1042 builds into 13 items: 11 show
    for (int k = 0; k < 11; ++k) EXPECT_TRUE(Visible(kFirstBuildsIntoLabel + k)) << k;
    EXPECT_EQ(Control(kFirstBuildsIntoLabel)->GetUserData(), 3006u);
    // The eleventh label carries 3718, an id that is not among the grid's items, so the row is not
    // limited to what the grid lists.
    EXPECT_EQ(Control(kLastBuildsIntoLabel)->GetUserData(), 3718u);
    for (int j = 0; j < 4; ++j) EXPECT_FALSE(Visible(1043 + j));

    // The builds-into picture is a link to that item.
    Click(POINT{25, 412});
    EXPECT_EQ(Control(kSelectedItemPicture)->GetUserData(), 3006u);
    EXPECT_TRUE(Visible(1044));
}

TEST_F(PlanPageTest, MenuAddsInOrderOrIntoOneBlockAndAFullBlockTakesNothing) {
    OpenChampion(L"Annie");  // its plan "Plan" holds 1001 in the first slot
    EXPECT_TRUE(Checked(kDefaultBuildSource));
    MenuOnGridCell(3, 0);  // 1036, "顺序添加": switches to my plans first
    EXPECT_TRUE(Checked(kMyPlansSource));
    // The default build has 2003 in the second slot, while the saved plan has nothing there.
    // Finding 1036 at (0, 1) shows that the item went into the plan and not into the build that
    // was on screen.
    EXPECT_EQ(SlotItem(0, 0), 1001);
    EXPECT_EQ(SlotItem(0, 1), 1036);
    // Six adds fill the six slots of row 4 exactly, so the menu command for that block has nowhere
    // to put a seventh item and must not spill into another row.
    for (int i = 0; i < 6; ++i) AddInOrder(2003, 32793);
    const catalogue::ItemLines full = Slots();
    EXPECT_EQ(full[4], (catalogue::ItemLine{2003, 2003, 2003, 2003, 2003, 2003}));
    MenuOnGridCell(4, 5);  // 1042, "添加到【消耗品】"
    EXPECT_EQ(Slots(), full) << "nothing placed";
    MenuOnGridCell(4, 2);  // "添加到【核心装备】"
    EXPECT_EQ(SlotItem(1, 0), 1042);
    // Row 0 already holds 1001 and 1036, so the first free slot is position 2.
    MenuOnGridCell(7, 0);  // 3006 in order: row 0 first
    EXPECT_EQ(SlotItem(0, 2), 3006);
    EXPECT_EQ(Text(kFirstPlanTab), L"Plan*");
}

TEST_F(PlanPageTest, EditingBackToTheSavedPlanClearsTheMark) {
    OpenChampion(L"Annie");
    Click(kMyPlansSourceTab);
    EXPECT_EQ(Text(kFirstPlanTab), L"Plan");
    EXPECT_FALSE(Enabled(kSaveButton));
    EXPECT_FALSE(Enabled(kRevertButton));
    Click(GridAddButton(6));  // 2003 through the grid's add button
    EXPECT_EQ(SlotItem(0, 1), 2003);
    EXPECT_EQ(Text(kFirstPlanTab), L"Plan*");
    EXPECT_TRUE(Enabled(kSaveButton));
    EXPECT_TRUE(Enabled(kRevertButton));

    // Pointing at the slot shows its remove button; clicking it empties the slot.
    EXPECT_FALSE(Visible(SlotRemoveButtonId(0, 1)));
    Hover(SlotCentre(0, 1));
    EXPECT_TRUE(Visible(SlotRemoveButtonId(0, 1)));
    EXPECT_FALSE(Visible(SlotRemoveButtonId(0, 2))) << "an empty slot has none";
    Click(SlotRemovePoint(0, 1));
    EXPECT_EQ(SlotItem(0, 1), EMPTY_SLOT);
    EXPECT_FALSE(Visible(SlotRemoveButtonId(0, 1)));
    // The mark follows a comparison with the saved lines, not a record that something was edited:
    // adding 2003 and taking it out again leaves nothing to save.
    EXPECT_EQ(Text(kFirstPlanTab), L"Plan");
    EXPECT_FALSE(Enabled(kSaveButton));
    EXPECT_FALSE(Enabled(kRevertButton));

    // Revert puts the saved plan back.
    Click(GridAddButton(6));
    Hover(SlotCentre(0, 0));
    Click(SlotRemovePoint(0, 0));
    EXPECT_EQ(SlotItem(0, 0), EMPTY_SLOT);
    Click(kRevertPoint);
    EXPECT_EQ(SlotItem(0, 0), 1001);
    EXPECT_EQ(SlotItem(0, 1), EMPTY_SLOT);
    EXPECT_EQ(Text(kFirstPlanTab), L"Plan");
    EXPECT_FALSE(Enabled(kSaveButton));
    EXPECT_EQ(StoredPlans(L"Annie").at(0).savedLines[0][0], 1001) << "revert writes nothing";
}

TEST_F(PlanPageTest, FourPlansHideTheNewPlanButtonAndDeletingShowsItAgain) {
    OpenChampion(L"Annie");
    Click(kMyPlansSourceTab);
    EXPECT_TRUE(Visible(kNewPlanButton));
    // The champion starts with one plan, so three clicks reach the limit of four. The new name
    // carries the plan's place in the list, hence "方案 4" although the first plan is called "Plan".
    for (int i = 0; i < 3; ++i) Click(kNewPlanPoint);
    EXPECT_FALSE(Visible(kNewPlanButton));
    EXPECT_EQ(window->CurrentChampion()->userPlans.size(), 4u);
    EXPECT_EQ(Text(kLastPlanTab), L"方案 4");
    EXPECT_TRUE(Checked(kLastPlanTab));
    std::vector<catalogue::BuildPlan> stored = StoredPlans(L"Annie");
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[3].name, L"方案 4");

    messages.answers = {IDNO};
    Click(DeletePlanPoint(1));
    EXPECT_EQ(window->CurrentChampion()->userPlans.size(), 4u) << "no keeps the plan";
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, L"确定删除该方案？");
    EXPECT_EQ(messages.shown[0].style, static_cast<UINT>(MB_ICONASTERISK | MB_YESNO));

    messages.answers = {IDYES};
    Click(DeletePlanPoint(1));
    EXPECT_TRUE(Visible(kNewPlanButton));
    EXPECT_FALSE(Visible(kLastPlanTab));
    stored = StoredPlans(L"Annie");
    ASSERT_EQ(stored.size(), 3u);
    // With index 1 removed, the third plan moves up into its place, both in the file and on the
    // tabs, and the selection goes back to the first tab.
    EXPECT_EQ(stored[1].name, L"方案 3");
    EXPECT_TRUE(Checked(kFirstPlanTab));
}

TEST_F(PlanPageTest, DeletingTheOnlyPlanEmptiesTheSlotsAndHidesEveryTab) {
    OpenChampion(L"Annie");
    Click(kMyPlansSourceTab);
    EXPECT_EQ(SlotItem(0, 0), 1001);
    messages.answers = {IDYES};
    Click(DeletePlanPoint(0));
    EXPECT_EQ(Slots()[0][0], EMPTY_SLOT);
    for (int r = 0; r < kBlockRows; ++r)
        for (int n = 0; n < kSlotsPerRow; ++n) EXPECT_EQ(SlotItem(r, n), EMPTY_SLOT);
    // The id range runs across the plan tabs and their delete buttons, so a delete button left
    // behind without its tab fails here as well.
    for (int id = kFirstPlanTab; id <= kLastDeletePlanButton; ++id) EXPECT_FALSE(Visible(id)) << id;
    EXPECT_EQ(window->CurrentChampion()->hasPlans, 0);
    EXPECT_TRUE(StoredPlans(L"Annie").empty());
}

TEST_F(PlanPageTest, FirstEditOfAChampionWithoutPlansMakesPlanOneStoredEmptyUntilSaved) {
    OpenChampion(L"Ahri");
    EXPECT_FALSE(Visible(kFirstPlanTab));
    Click(GridAddButton(3));  // 1036
    EXPECT_TRUE(Checked(kMyPlansSource));
    EXPECT_TRUE(Visible(kFirstPlanTab));
    EXPECT_EQ(Text(kFirstPlanTab), L"方案 1*");
    EXPECT_EQ(SlotItem(0, 0), 1036);
    // The plan's name goes to disk as soon as the plan is made, but its items do not. Until the
    // save, 1036 exists only in the edited lines, which is what the tab's "*" stands for.
    std::vector<catalogue::BuildPlan> stored = StoredPlans(L"Ahri");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, L"方案 1");
    EXPECT_EQ(stored[0].savedLines, catalogue::ItemLines{}) << "empty until saved";

    Click(kSavePoint);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, L"保存方案");
    EXPECT_EQ(Text(kFirstPlanTab), L"方案 1");
    EXPECT_FALSE(Enabled(kSaveButton));
    stored = StoredPlans(L"Ahri");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].savedLines[0][0], 1036);
}

TEST_F(PlanPageTest, AnotherChampionWithoutPlansIsNotOfferedTheFirstOnesEdit) {
    OpenChampion(L"Ahri");
    Click(GridAddButton(3));
    EXPECT_EQ(Text(kFirstPlanTab), L"方案 1*");
    // Leaving the page with an unsaved edit asks whether to save. Answering no must also drop the
    // edit from the slots, or Garen, who has no plan of his own to replace it, would inherit 1036.
    messages.answers = {IDNO};  // leave the edit unsaved
    Click(POINT{425, 570});
    ASSERT_EQ(window->CurrentPage(), Page::Champions);
    ChooseChampion(L"Garen");
    Click(kMyPlansSourceTab);
    EXPECT_FALSE(Visible(kFirstPlanTab));
    EXPECT_FALSE(Enabled(kSaveButton));
    EXPECT_FALSE(Enabled(kRevertButton));
    for (int r = 0; r < kBlockRows; ++r)
        for (int n = 0; n < kSlotsPerRow; ++n) EXPECT_EQ(SlotItem(r, n), EMPTY_SLOT);
}

TEST_F(PlanPageTest, DraggingFromTheGridPlacesTheItemAndFromSlotToSlotMovesOrSwaps) {
    OpenChampion(L"Annie");  // plan "Plan" holds 1001 in the first slot
    EXPECT_TRUE(Checked(kDefaultBuildSource));
    // From the grid: the source switches to my plans before the item is placed.
    Drag(GridCell(3), SlotCentre(2, 4));  // 1036
    EXPECT_TRUE(Checked(kMyPlansSource));
    EXPECT_FALSE(::IsWindowVisible(window->DragGhost()->GetHWND())) << "the ghost hides on release";
    EXPECT_EQ(SlotItem(2, 4), 1036);
    EXPECT_EQ(SlotItem(0, 0), 1001);
    EXPECT_EQ(Text(kFirstPlanTab), L"Plan*");

    Drag(SlotCentre(0, 0), SlotCentre(2, 4));  // onto an occupied slot: swap
    EXPECT_EQ(SlotItem(2, 4), 1001);
    EXPECT_EQ(SlotItem(0, 0), 1036);
    Drag(SlotCentre(2, 4), SlotCentre(3, 5));  // onto an empty slot: move
    EXPECT_EQ(SlotItem(3, 5), 1001);
    EXPECT_EQ(SlotItem(2, 4), EMPTY_SLOT);
    Drag(SlotCentre(3, 5), POINT{700, 570});  // dropped off the slots: taken out
    // Slot (0, 0) is left out because it holds 1036 since the swap. The other slots must all be
    // empty, so an item dropped off the slots has not landed in a nearby one.
    for (int r = 0; r < kBlockRows; ++r)
        for (int n = 0; n < kSlotsPerRow; ++n)
            if (r != 0 || n != 0) {
                EXPECT_EQ(SlotItem(r, n), EMPTY_SLOT) << r << "," << n;
            }
    EXPECT_EQ(SlotItem(0, 0), 1036);
}

TEST_F(PlanPageTest, EveryDragFromTheGridInARowPlacesItsItem) {
    OpenChampion(L"Annie");
    // Each drop leaves the hidden ghost behind; the next drag must still start.
    const struct {
        int cell;
        int row;
        int position;
        int item;
    } drags[] = {{3, 1, 0, 1036}, {4, 1, 1, 1042}, {5, 1, 2, 1058}};
    for (const auto& d : drags) {
        Drag(GridCell(d.cell), SlotCentre(d.row, d.position));
        EXPECT_EQ(SlotItem(d.row, d.position), d.item) << "drag of grid cell " << d.cell;
        EXPECT_FALSE(::IsWindowVisible(window->DragGhost()->GetHWND()));
        // The hidden ghost must not keep the activation: the next press would
        // have to take it back first, and a quick drag is lost meanwhile.
        const HWND ghost = window->DragGhost()->GetHWND();
        // The active window and the focus belong to this thread, while the foreground window is
        // system-wide, so the three can differ and are checked one by one.
        EXPECT_NE(::GetActiveWindow(), ghost);
        EXPECT_NE(::GetForegroundWindow(), ghost);
        EXPECT_NE(::GetFocus(), ghost);
    }
}

TEST_F(PlanPageTest, PointingAtAnItemShowsItsTooltipBelowIt) {
    OpenChampion(L"Annie");
    CDlgItemTip* tip = window->ItemTip();
    ASSERT_NE(tip, nullptr);
    auto tipAt = [&] {
        RECT at{};
        ::GetWindowRect(tip->GetHWND(), &at);
        return POINT{at.left, at.top};
    };
    struct Case {
        const char* what;
        POINT point;
        bool shown;
        const wchar_t* name;
        // Cell 3 begins at x = 11 + 168 = 179 and y = 114 + 47 = 161, and its item ends at y =
        // 203. Slot (4, 1) begins at (522, 453) and ends at y = 497. The tooltip's top left corner
        // must match the item's bottom left corner exactly.
        POINT corner;  // client point of the item's left and bottom edges
    } cases[] = {
        {"grid cell 3", GridCell(3), true, L"长剑", {179, 203}},
        {"gap between cells", POINT{176, 120}, false, L"", {}},
        {"a slot", SlotCentre(4, 1), true, L"生命药水", {522, 497}},
        {"an empty slot", SlotCentre(4, 3), false, L"", {}},
    };
    for (const Case& c : cases) {
        // Stopping one pixel away first makes sure the second call is a real move: a pointer that
        // is already at the point would cause no move message.
        Hover(POINT{c.point.x + 1, c.point.y});
        Hover(c.point);
        Pump(150);
        EXPECT_EQ(::IsWindowVisible(tip->GetHWND()) != FALSE, c.shown) << c.what;
        if (!c.shown) continue;
        EXPECT_EQ(tip->ShownName(), c.name) << c.what;
        const POINT corner = ClientToScreenPoint(window->GetHWND(), c.corner);
        EXPECT_EQ(tipAt().x, corner.x) << c.what;
        EXPECT_EQ(tipAt().y, corner.y) << c.what;
    }
    // The recipe labels too.
    Click(GridCell(7));
    // Leaving the grid hides the tooltip; the next move over the label shows it.
    Hover(POINT{140, 535});
    Hover(POINT{141, 535});
    Pump(150);
    EXPECT_TRUE(::IsWindowVisible(tip->GetHWND()));
    EXPECT_EQ(tip->ShownName(), L"速度之靴");
}

TEST_F(PlanPageTest, RenameOpensWithTheTabTextAndStoresOnlyANewName) {
    OpenChampion(L"Annie");
    Click(kMyPlansSourceTab);
    Click(GridAddButton(6));
    ASSERT_EQ(Text(kFirstPlanTab), L"Plan*");
    struct Step {
        const char* what;
        std::optional<std::wstring> type;
        bool accept;
        std::wstring opened;
        std::wstring stored;
        std::wstring tab;
    } steps[] = {
        // The dialog opens with the plan's name: the tab's "*" is no part of it.
        {"accepted unchanged", std::nullopt, true, L"Plan", L"Plan", L"Plan*"},
        {"cancelled", L"Lane", false, L"Plan", L"Plan", L"Plan*"},
        {"a new name", L"Lane", true, L"Plan", L"Lane", L"Lane*"},
        {"an empty name", std::wstring(), true, L"Lane", L"Lane", L"Lane*"},
    };
    // Each step starts from the name the previous one left, so the third step's "Lane" is what the
    // dialog must open with in the fourth.
    for (const Step& step : steps) {
        Rename(0, step.type, step.accept);
        EXPECT_EQ(g_rename.seen, step.opened) << step.what;
        EXPECT_EQ(window->CurrentChampion()->userPlans.at(0).name, step.stored) << step.what;
        EXPECT_EQ(StoredPlans(L"Annie").at(0).name, step.stored) << step.what;
        // The 2003 added above sits in slot (0, 1) of the edited lines. Renaming rewrites the plan
        // in the file, and this shows that it does not carry the unsaved item along.
        EXPECT_EQ(StoredPlans(L"Annie").at(0).savedLines[0][1], 0) << "the edit itself stays unsaved";
        EXPECT_EQ(Text(kFirstPlanTab), step.tab) << step.what;
    }
    EXPECT_TRUE(messages.shown.empty());

    // A name the plan file cannot take now is reported and not kept.
    platform::ScopedHandle locked(
        ::CreateFileW(PlanFile().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    Rename(0, L"Mid", true);
    ASSERT_EQ(messages.shown.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests how the message begins and
    // leaves the rest of its text free.
    EXPECT_EQ(messages.shown[0].text.rfind(L"方案名称未能修改", 0), 0u);
    EXPECT_EQ(window->CurrentChampion()->userPlans.at(0).name, L"Lane");
    EXPECT_EQ(Text(kFirstPlanTab), L"Lane*");
}

TEST_F(PlanPageTest, TheSearchFieldKeepsTheKeyboardAfterItsClearMark) {
    OpenChampion(L"Annie");
    const SearchFieldLayout& field = ItemSearchLayout();
    Click(Centre(field.edit));
    PressChord({}, 'A');
    PressChord({}, 'B');
    Pump(150);
    // The edit control gets the focus from the click, and its handle is kept so the check after
    // the clear mark compares the same window.
    const HWND edit = ::GetFocus();
    ASSERT_TRUE(Visible(field.clearId));
    Click(Centre(field.clear));
    EXPECT_EQ(::GetFocus(), edit) << "the clear mark is part of the field";
    PressChord({}, 'C');
    Pump(150);
    wchar_t typed[16] = {};
    ::GetWindowTextW(edit, typed, 16);
    // A lone "c" shows two things: the mark removed the "ab" typed before, and the next key still
    // arrived. It is lower case because the letter is pressed without Shift.
    EXPECT_STREQ(typed, L"c") << "typing after the clear mark reaches the field";
}

TEST_F(PlanPageTest, ChampionSelectDuringADragOutOfASlotPutsTheItemBackFirst) {
    // Without another edit there is nothing to ask; with one, "yes" saves the plan with
    // the lifted item in its slot.
    for (bool otherEdit : {false, true}) {
        SCOPED_TRACE(otherEdit);
        OpenChampion(L"Annie");  // plan "Plan" holds 1001 in the first slot
        Click(kMyPlansSourceTab);
        // Added before the drag, so that the plan has a change of its own when champion select
        // arrives.
        if (otherEdit) AddInOrder(3006);
        Pump(50);
        const POINT from = SlotCentre(0, 0);
        Hover(from);
        LeftButton(true);
        Hover(POINT{from.x + 6, from.y});
        Hover(POINT{from.x + 30, from.y + 40});
        Pump(150);
        ASSERT_TRUE(::IsWindowVisible(window->DragGhost()->GetHWND())) << "the drag is under way";
        // Scripted in both passes but used only in the second. In the first pass the number of
        // boxes shows that lifting an item does not by itself count as an unsaved edit.
        messages.answers = {IDYES};
        messages.shown.clear();
        ::SendMessageW(window->GetHWND(), WM_FOLLOW_CHAMPION, 0, 0);
        EXPECT_FALSE(::IsWindowVisible(window->DragGhost()->GetHWND()));
        // The release comes after the drag has already been ended by the message, so it must not
        // drop the item a second time.
        LeftButton(false);
        Pump(150);
        EXPECT_EQ(messages.shown.size(), otherEdit ? 1u : 0u);
        const std::vector<catalogue::BuildPlan> stored = StoredPlans(L"Annie");
        ASSERT_FALSE(stored.empty());
        EXPECT_EQ(stored[0].savedLines[0][0], 1001) << "the lifted item is back, not saved away";
        EXPECT_EQ(window->CurrentChampion()->userPlans.at(0).editedLines[0][0], 1001);
        // The next pass opens its own window over the same files, so this one is closed first.
        window.reset();
    }
}

TEST_F(PlanPageTest, TheClipboardHeldByAnotherProgramIsTriedAgainThenCalledBusy) {
    OpenChampion(L"Annie");
    Click(kMyPlansSourceTab);
    // The text must hold an item the table knows: 3006 is what makes the first case report one
    // pasted item.
    ASSERT_TRUE(platform::SetClipboardText(nullptr, LR"({"blocks":[{"items":[{"id":"3006"}]}]})"));
    struct Case {
        DWORD hold;
        WORD key;
        std::wstring said;
    } cases[] = {
        {40, 'V', L"已粘贴 1 件装备。"},  // let go within the tries
        {1500, 'V', kClipboardBusyNotice},
        {1500, 'C', kClipboardBusyNotice},  // a failed copy is told, not silent
    };
    for (const Case& c : cases) {
        // Three states let the main thread tell "not tried yet" from "could not open", so it
        // neither presses the key too early nor waits for a hold that will not come.
        enum { kTrying, kHeld, kRefused };
        std::atomic<int> holding{kTrying};
        std::thread holder([&] {
            if (!::OpenClipboard(nullptr)) {
                holding = kRefused;
                return;
            }
            holding = kHeld;
            ::Sleep(c.hold);
            ::CloseClipboard();
        });
        while (holding == kTrying) ::Sleep(1);
        // ASSERT_EQ returns from the test when it fails, and destroying a thread that can still be
        // joined ends the whole program. The refused thread is therefore joined before the check.
        if (holding != kHeld) holder.join();
        ASSERT_EQ(holding, kHeld);
        messages.shown.clear();
        PressChord({VK_CONTROL}, c.key);
        // The result is kept instead of asserted at once, for the same reason: the holder has to
        // be joined before an assertion can leave the loop.
        const bool told = PumpKeys([&] { return !messages.shown.empty(); });
        holder.join();
        ASSERT_TRUE(told) << c.hold;
        EXPECT_EQ(messages.shown[0].text, c.said) << c.hold;
        Pump(100);
    }
}

TEST_F(PlanPageTest, ReadOnlySourcesHaveNoRemoveButtonsAndAnAddSwitchesToMyPlans) {
    OpenChampion(L"Annie");
    EXPECT_EQ(SlotItem(0, 0), 1001) << "default build";
    EXPECT_EQ(SlotItem(4, 1), 2003);
    EXPECT_TRUE(Visible(kHintLabel));
    EXPECT_FALSE(Visible(kSaveButton));
    Hover(SlotCentre(0, 0));
    EXPECT_FALSE(Visible(SlotRemoveButtonId(0, 0)));

    Click(kRecommendedSourceTab);
    EXPECT_TRUE(Visible(kFirstPlanTab));
    EXPECT_EQ(Text(kFirstPlanTab), L"打野出装");
    EXPECT_FALSE(Visible(kFirstDeletePlanButton));
    EXPECT_FALSE(Visible(kNewPlanButton));
    EXPECT_EQ(SlotItem(1, 0), 3089);
    Hover(SlotCentre(1, 0));
    EXPECT_FALSE(Visible(SlotRemoveButtonId(1, 0)));
    // Pressing and moving over a read-only slot moves nothing.
    LeftButton(true);
    Hover(POINT{SlotCentre(1, 0).x + 10, SlotCentre(1, 0).y + 8});
    EXPECT_FALSE(::IsWindowVisible(window->DragGhost()->GetHWND())) << "no drag starts";
    LeftButton(false);
    Pump(100);
    EXPECT_EQ(SlotItem(1, 0), 3089);

    Click(GridAddButton(0));
    EXPECT_TRUE(Checked(kMyPlansSource));
    EXPECT_FALSE(Visible(kHintLabel));
    // The plan already has 1001 in its first slot, and a second one is placed beside it: adding
    // does not look for duplicates.
    EXPECT_EQ(SlotItem(0, 1), 1001);
    EXPECT_EQ(Text(kFirstPlanTab), L"Plan*");
}

TEST_F(PlanPageTest, AnIdTheItemTableLacksShowsEmptyAndIsSavedAsZero) {
    catalogue::BuildPlan plan;
    plan.name = L"Odd";
    // Saved before the window opens, so the page meets the unknown id when it first reads the
    // plan. The known 1036 behind it shows whether positions are kept.
    plan.savedLines[1] = {9999, 1036, 0, 0, 0, 0};
    ASSERT_EQ(plans::PlanStore(HostFolder(root.path())).SavePlan(plan, L"Garen", 0), plans::PlanWriteStatus::Written);
    OpenChampion(L"Garen");
    Click(kMyPlansSourceTab);
    EXPECT_EQ(SlotItem(1, 0), EMPTY_SLOT);
    EXPECT_EQ(SlotItem(1, 1), 1036);
    // An edit in another row gives the save something to write, without touching the row under
    // test.
    AddInOrder(2003, 32793);
    Click(kSavePoint);
    const std::vector<catalogue::BuildPlan> stored = StoredPlans(L"Garen");
    ASSERT_EQ(stored.size(), 1u);
    // The unknown id becomes 0 but keeps its place, so 1036 stays in position 1 and does not move
    // up.
    EXPECT_EQ(stored[0].savedLines[1], (catalogue::ItemLine{0, 1036, 0, 0, 0, 0}));
    EXPECT_EQ(stored[0].savedLines[4][0], 2003);
}

TEST_F(PlanPageTest, SaveAndApplyWriteExactlyWhatTheSlotsShow) {
    // The game installation's data folder; the writer makes the champion's folders below it.
    ASSERT_TRUE(::CreateDirectoryW((GameFolder(root.path()) + L"Game").c_str(), nullptr));
    ASSERT_TRUE(::CreateDirectoryW((GameFolder(root.path()) + L"Game\\DATA").c_str(), nullptr));
    OpenChampion(L"Annie");
    MenuOnGridCell(7, 2);  // 3006 into the core block
    AddInOrder(3153, 32791);
    AddInOrder(1036, 32792);
    AddInOrder(2003, 32793);
    AddInOrder(2003, 32793);
    const catalogue::ItemLines shown = Slots();
    // Value-initialised to zeros, the form empty slots take on disk. The loop below maps
    // EMPTY_SLOT to 0 for that reason before it compares.
    catalogue::ItemLines expected{};
    expected[0][0] = 1001;
    expected[1][0] = 3006;
    expected[2][0] = 3153;
    expected[3][0] = 1036;
    expected[4][0] = expected[4][1] = 2003;
    for (int r = 0; r < kBlockRows; ++r)
        for (int n = 0; n < kSlotsPerRow; ++n)
            EXPECT_EQ(shown[r][n] == EMPTY_SLOT ? 0 : shown[r][n], expected[r][n]) << r << "," << n;

    Click(kSavePoint);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().caption, L"保存方案");
    const std::vector<catalogue::BuildPlan> stored = StoredPlans(L"Annie");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, L"Plan");
    EXPECT_EQ(stored[0].savedLines, expected);

    Click(kApplyPoint);
    EXPECT_EQ(messages.shown.back().text, L"已应用到游戏。");
    EXPECT_EQ(messages.shown.back().caption, L"装备推荐");
    const std::wstring folder = GameFolder(root.path()) + L"Game\\DATA\\Characters\\Annie\\Recommended\\";
    // The expected text comes from the same builder, so this test checks which lines reach the
    // files and where they go, not the JSON format itself. Both files must hold the same bytes.
    const std::string text = gamefiles::BuildItemSetText(expected, "Annie");
    EXPECT_EQ(test_support::ReadFileBytes(folder + L"Annie.json"), text);
    EXPECT_EQ(test_support::ReadFileBytes(folder + L"KelvoAnnie.json"), text);

    // With the default build shown, apply restores the game's own recommendations.
    Click(POINT{422, 155});
    Click(kApplyPoint);
    EXPECT_EQ(messages.shown.back().text, L"已还原到游戏默认。");
    EXPECT_FALSE(test_support::FileExists(folder + L"Annie.json"));
    EXPECT_FALSE(test_support::FileExists(folder + L"KelvoAnnie.json"));
}

TEST_F(PlanPageTest, PlansThatCannotBeReadAreShownReadOnlyAndNothingIsWritten) {
    // Stops short of choosing a champion, because the lock has to be in place before that
    // champion's plans are read.
    OpenAndLoad();
    const std::string before = test_support::ReadFileBytes(PlanFile());
    ASSERT_FALSE(before.empty());
    {
        // Another program holds the plan file open without sharing it.
        platform::ScopedHandle locked(
            ::CreateFileW(PlanFile().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_NE(locked.Get(), INVALID_HANDLE_VALUE);
        ChooseChampion(L"Annie");
        Pump(100);
        ASSERT_EQ(messages.shown.size(), 1u) << "told on opening";
        EXPECT_EQ(messages.shown[0].text, PlansUnreadableText(plans::PlanReadStatus::InUse, PlanFile()));
        Click(kMyPlansSourceTab);
        EXPECT_FALSE(Visible(kFirstPlanTab)) << "the plans are unknown, not shown as none to fill";
        EXPECT_FALSE(Visible(kNewPlanButton));
        // Sent as a message because the edit must be refused wherever it comes from, even though
        // no plan tab is on offer.
        AddInOrder(3006);
        Pump(100);
        ASSERT_EQ(messages.shown.size(), 2u) << "an edit is refused with the reason";
        EXPECT_EQ(messages.shown[1].text, messages.shown[0].text);
        EXPECT_EQ(SlotItem(0, 0), EMPTY_SLOT);
    }
    // Read after the inner block has closed the lock; with sharing refused, the file could not be
    // opened before that.
    EXPECT_EQ(test_support::ReadFileBytes(PlanFile()), before) << "nothing was written over the plans";
    // The next opening reads again.
    Click(POINT{425, 570});  // back
    ASSERT_TRUE(PumpUntil([&] { return window->CurrentPage() == Page::Champions; }, 5000));
    ChooseChampion(L"Annie");
    Click(kMyPlansSourceTab);
    EXPECT_EQ(Text(kFirstPlanTab), L"Plan");
    // Still two boxes: the second opening read the plans without a complaint, so the earlier
    // failure was not remembered.
    EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(PlanPageTest, ASaveOrDeleteThatCannotWriteIsReportedNotClaimed) {
    OpenChampion(L"Annie");
    Click(kMyPlansSourceTab);
    Click(GridAddButton(6));
    // Another program holds the plan file open without sharing it.
    platform::ScopedHandle locked(
        ::CreateFileW(PlanFile().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_NE(locked.Get(), INVALID_HANDLE_VALUE);
    Click(kSavePoint);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.rfind(L"方案未能保存", 0), 0u) << "no success message";
    EXPECT_EQ(Text(kFirstPlanTab), L"Plan*") << "still unsaved";
    EXPECT_TRUE(Enabled(kSaveButton));

    // The delete shows two boxes, the question and then the failure. The script answers the first,
    // and the second falls back to IDOK. Together with the failed save that makes three.
    messages.answers = {IDYES};
    Click(DeletePlanPoint(0));
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[2].text.rfind(L"方案未能从方案文件中删除", 0), 0u);
    // The plan stays in memory as well as in the file, so the tab never shows a deletion that did
    // not take place.
    EXPECT_EQ(window->CurrentChampion()->userPlans.size(), 1u);
    EXPECT_TRUE(Visible(kFirstPlanTab));

    // Once the file is free again the same save goes through.
    locked = platform::ScopedHandle();
    Click(kSavePoint);
    EXPECT_EQ(messages.shown.back().caption, L"保存方案");
    EXPECT_EQ(Text(kFirstPlanTab), L"Plan");
    // The edit made before both failures is still there to be saved, so neither of them lost the
    // user's work.
    EXPECT_EQ(StoredPlans(L"Annie").at(0).savedLines[0][1], 2003);
}

}  // namespace
