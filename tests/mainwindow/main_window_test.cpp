// The main window in this test program: its face, loading, the champion page, the
// unsaved-plans question and the close sequence, with the window's own state in
// reach. The picture workers run for real on a small catalogue.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "dialogs/dialog_test_support.h"
#include "dialogs/dlg_item_drag.h"
#include "dialogs/dlg_item_tip.h"
#include "dialogs/dlg_mask.h"
#include "dialogs/dlg_message_box.h"
#include "dialogs/message_box_layout.h"
#include "host/host_link.h"
#include "host_record.h"
#include "main_window_fixture.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/page_visibility.h"
#include "mainwindow/search_layout.h"
#include "plans/plan_codec.h"
#include "platform/window/app_module.h"
#include "platform/window/message_loop.h"
#include "program_environment.h"
#include "test_support/recording_message_box.h"
#include "test_support/temp_dir.h"
#include "thumblist/list_thum.h"
#include "uiframework/framework_resources.h"
#include "uiframework/ui_button.h"
#include "uiframework/ui_label.h"

using namespace mainwindow;
using namespace mainwindow_test;

namespace {

// Registered during static initialisation, so the environment is set up before the first test, and
// ProgramEnvironment::resources is ready when Open reads it. GoogleTest takes ownership of the
// object; the variable exists just to run the call.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

// With this module no worker reports anything, so the window stays in its loading state until a
// test sends the ready messages itself.
constexpr wchar_t kNoCatalogue[] = L"NoSuchCatalogue.dll";

class MainWindowTest : public ::testing::Test {
protected:
    // The noted quit message outlives a single test, so it is cleared before and after each one.
    void SetUp() override {
        ForgetQuit();
        ASSERT_TRUE(WriteChampionFixture(root.path()));
        ::CreateDirectoryW((root.path() + L"cache").c_str(), nullptr);
    }
    // The window goes first and the quit note is cleared after it, so a quit noted along the way
    // does not reach the next test.
    void TearDown() override {
        window.reset();
        ForgetQuit();
    }

    // Creates the window; with the catalogue module kNoCatalogue no worker starts.
    void Open(const std::wstring& startup = L"", const wchar_t* catalogue = L"PictureWorkerFixture.dll") {
        MainWindowSettings settings;
        settings.resourceModule = ProgramEnvironment::resources;
        settings.workers.catalogueModule = catalogue;
        settings.workers.cacheDirectory = root.path() + L"cache\\";
        settings.workers.gamePath = GameFolder(root.path());
        settings.workers.hostDirectory = HostFolder(root.path());
        settings.hostDirectory = HostFolder(root.path());
        settings.gamePath = GameFolder(root.path());
        // A null message box makes the window ask through its own skinned one; otherwise the
        // recorder answers at once and no modal loop runs.
        settings.messageBox = skinnedQuestions ? nullptr : &messages;
        window = std::make_unique<CDlgRedefineItem>(startup, ownLink, settings);
        ASSERT_TRUE(window->CreateFrame(nullptr, WS_POPUP | WS_VISIBLE));
        ::ShowWindow(window->GetHWND(), SW_SHOWNORMAL);
        Pump(50);
    }
    // Runs the real workers and waits for both of them, since the grid is complete and the filters
    // are enabled only after the two have reported.
    void OpenAndLoad(const std::wstring& startup = L"") {
        Open(startup);
        ASSERT_TRUE(PumpUntil([&] { return window->ItemsReady() && window->ChampionsReady(); }));
        Pump(50);
    }

    CUIControl* Control(int id) { return window->Manager().FindControlById(id); }
    // Asks the control for its check interface by name; a control that does not offer it counts as
    // unchecked.
    bool Checked(int id) {
        auto* checked = static_cast<IUIChecked*>(Control(id)->FindInterface(L"UIChecked"));
        return checked && checked->GetCheck();
    }
    // Each champion cell carries the address of its ChampionInfo as its tag, so the keys are read
    // from the records behind the cells, in grid order.
    std::vector<std::wstring> GridKeys() {
        std::vector<std::wstring> keys;
        CListThum* grid = window->ChampionGrid();
        for (int i = 0; i < grid->GetItemCount(); ++i) {
            keys.push_back(reinterpret_cast<catalogue::ChampionInfo*>(grid->GetItem(i)->tag)->Key);
        }
        return keys;
    }
    // The tag a click on this champion would carry. The map is keyed by the exact spelling, and
    // at() throws when the current filter leaves the champion out.
    UINT_PTR TagOf(const std::wstring& key) {
        return reinterpret_cast<UINT_PTR>(window->FilteredChampionMap().at(key));
    }
    // Posts the grid's click message directly, so the test depends neither on where the cell sits
    // nor on the pointer.
    void ChooseChampion(const std::wstring& key) {
        ::PostMessageW(window->GetHWND(), WM_THUMB_CLICK, TagOf(key), 0);
        Pump(50);
    }
    void Click(POINT client) { ClickAt(ClientToScreenPoint(window->GetHWND(), client)); }
    void FollowTo(const std::wstring& key) {
        // The message carries no key: the pick is read from what is written here, so the write has
        // to come before the send.
        hostsim::WriteLocalInfo(HostFolder(root.path()), GameFolder(root.path()), key);
        ::SendMessageW(window->GetHWND(), WM_FOLLOW_CHAMPION, 0, 0);
        Pump(50);
    }
    // Gives the open champion an edited plan 1 (one more item in block 2).
    void EditFirstPlan() {
        // Edits the record directly instead of through the editor. It needs an open champion with
        // at least one plan; at(0) throws otherwise.
        catalogue::BuildPlan& plan = window->CurrentChampion()->userPlans.at(0);
        // Starts from the saved lines so that the one item set next is the whole difference.
        plan.editedLines = plan.savedLines;
        plan.editedLines[1][0] = 3089;
        plan.modified = 1;
    }
    // Reads key 1, the first plan, straight from the host's plan file; an absent plan reads as
    // empty text.
    std::wstring StoredPlan(const std::wstring& key) {
        wchar_t buffer[256] = {};
        ::GetPrivateProfileStringW(key.c_str(), L"1", L"", buffer, 256,
                                   (HostFolder(root.path()) + L"Config\\ItemConfigS3.ini").c_str());
        return buffer;
    }

    test_support::TempDir root;
    host::HostLink ownLink;
    // Cancel is the default answer, so a question a test did not expect changes nothing and can
    // still be seen in the shown list.
    test_support::RecordingMessageBox messages{IDCANCEL};
    // True: the window asks through its own skinned message box, as in the program.
    bool skinnedQuestions = false;
    // Declared last and therefore destroyed first, while the folder, the link and the recorder it
    // was given still exist.
    std::unique_ptr<CDlgRedefineItem> window;
};

TEST_F(MainWindowTest, FaceMatchesTheControlTable) {
    Open(L"", kNoCatalogue);
    HWND wnd = window->GetHWND();
    wchar_t caption[32] = {};
    ::GetWindowTextW(wnd, caption, 32);
    EXPECT_STREQ(caption, L"出装推荐");
    RECT client{};
    ::GetClientRect(wnd, &client);
    EXPECT_EQ(client.right, 800);
    EXPECT_EQ(client.bottom, 600);
    EXPECT_TRUE(::GetWindowLongPtrW(wnd, GWL_STYLE) & WS_MINIMIZEBOX);
    EXPECT_EQ(ownLink.OwnWindow(), wnd) << "published for the host client";
    RECT region{};
    // COMPLEXREGION means that the window region is more than one rectangle, which is what cut
    // corners produce.
    EXPECT_EQ(::GetWindowRgnBox(wnd, &region), COMPLEXREGION) << "corners cut";

    std::vector<ControlEntry> entries = ControlsBeforeLists();
    // The hint line is not part of the list from ControlsBeforeLists, so it is added to get the
    // same checks.
    entries.push_back(HintLineEntry());
    for (const ControlEntry& entry : entries) {
        CUIControl* control = Control(entry.id);
        ASSERT_NE(control, nullptr) << entry.id;
        const RECT pos = control->GetPos();
        EXPECT_TRUE(::EqualRect(&pos, &entry.rect)) << entry.id;
        const std::optional<bool> shown = VisibleOnPage(entry.id, Page::Champions);
        // The page rule decides where it has an opinion; for controls that a page switch leaves
        // alone, the table's own hidden flag holds.
        EXPECT_EQ(control->IsVisible(), shown.value_or(!entry.hidden)) << entry.id;
        EXPECT_EQ(control->IsEnabled(), !entry.disabled) << entry.id;
    }
    EXPECT_TRUE(Checked(kAllTypesFilter));
    EXPECT_TRUE(Checked(kAllChampionsTab));
    EXPECT_FALSE(Checked(kWithPlansTab));
    // The type filters wear their colour as markup inside the text, while the tabs below are
    // plain.
    EXPECT_EQ(Control(kAllTypesFilter)->GetText(), L"<c #99b9cc>全部</c>");
    EXPECT_EQ(Control(1011)->GetText(), L"<c #99b9cc>辅助</c>");
    EXPECT_EQ(Control(kAllChampionsTab)->GetText(), L"全部英雄");
    EXPECT_EQ(Control(1024)->GetText(), L"移动速度");
    EXPECT_EQ(Control(kApplyButton)->GetText(), L"应用到游戏");
    EXPECT_NE(static_cast<CUIButton*>(Control(kCloseButton))->GetPicture(), nullptr);
    EXPECT_NE(static_cast<CUILabel*>(Control(kChampionHeader))->GetPicture(), nullptr);

    struct Grid {
        CListThum* list;
        RECT rect;
        bool shown;
    } grids[] = {{window->ChampionGrid(), {6, 94, 795, 594}, true}, {window->ItemGrid(), {11, 114, 363, 380}, false}};
    for (const Grid& grid : grids) {
        ASSERT_NE(grid.list, nullptr);
        // GetWindowRect answers in screen coordinates; mapping both corners into the main window
        // makes the result comparable with the layout rectangles.
        RECT rect{};
        ::GetWindowRect(grid.list->GetHwnd(), &rect);
        ::MapWindowPoints(nullptr, wnd, reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_TRUE(::EqualRect(&rect, &grid.rect)) << rect.left << "," << rect.top;
        EXPECT_EQ(::GetParent(grid.list->GetHwnd()), wnd);
        EXPECT_EQ(::IsWindowVisible(grid.list->GetHwnd()) != FALSE, grid.shown);
    }
    ASSERT_NE(window->LoadingOverlay(), nullptr);
    EXPECT_TRUE(::IsWindowVisible(window->LoadingOverlay()->GetHWND())) << "loading overlay over the window";
}

TEST_F(MainWindowTest, TypeFiltersWaitForBothWorkersInEitherOrder) {
    // No catalogue: no worker reports, so the test reports in its place.
    for (bool championsFirst : {true, false}) {
        Open(L"", kNoCatalogue);
        // The two workers finish in no fixed order, so whichever message comes first must not
        // unlock anything: the filters stay disabled and the overlay stays up until the second
        // arrives.
        const UINT first = championsFirst ? WM_HEROES_READY : WM_ITEMS_READY;
        const UINT second = championsFirst ? WM_ITEMS_READY : WM_HEROES_READY;
        ::SendMessageW(window->GetHWND(), first, 0, 0);
        for (int id = kFirstTypeFilter; id <= kLastTypeFilter; ++id) EXPECT_FALSE(Control(id)->IsEnabled()) << id;
        EXPECT_TRUE(::IsWindow(window->LoadingOverlay()->GetHWND()));
        ::SendMessageW(window->GetHWND(), second, 0, 0);
        for (int id = kFirstTypeFilter; id <= kLastTypeFilter; ++id) EXPECT_TRUE(Control(id)->IsEnabled()) << id;
        // The overlay window is destroyed, not just hidden, and the keyboard goes to the champion
        // grid.
        EXPECT_FALSE(::IsWindow(window->LoadingOverlay()->GetHWND())) << "overlay closed";
        EXPECT_EQ(::GetFocus(), window->ChampionGrid()->GetHwnd());
        window.reset();
    }
}

TEST_F(MainWindowTest, PlacedOverAVisibleHostWindowOrCentred) {
    hostsim::HostRecord record;
    HWND host = hostsim::CreateHostWindow(::GetModuleHandleW(nullptr));
    ::SetWindowPos(host, nullptr, 30, 40, 700, 500, SWP_NOZORDER);
    // The offset counts from the host's client area, not from its frame, so the client origin is
    // converted to the screen instead of using the 30, 40 set above.
    POINT origin{0, 0};
    ::ClientToScreen(host, &origin);
    // Only left and top are compared, so the other two fields stay 0. On a 1024 by 768 screen this
    // gives 112, 84.
    const RECT centred{(::GetSystemMetrics(SM_CXSCREEN) - 800) / 2, (::GetSystemMetrics(SM_CYSCREEN) - 600) / 2, 0, 0};
    // A host window counts only while it is visible: the second row has it in the slot but hidden,
    // and the result is the same as with no host at all.
    struct Case {
        HWND slot;
        bool visible;
        RECT expected;
    } cases[] = {
        {host, true, {origin.x + 50, origin.y + 26, 0, 0}},
        {host, false, centred},
        {nullptr, false, centred},
    };
    for (const Case& c : cases) {
        // Slot and visibility are set before Open, because the window chooses its place while it
        // is being created.
        record.SetHostWindow(c.slot);
        ::ShowWindow(host, c.visible ? SW_SHOWNOACTIVATE : SW_HIDE);
        Open(L"", kNoCatalogue);
        RECT placed{};
        ::GetWindowRect(window->GetHWND(), &placed);
        EXPECT_EQ(placed.left, c.expected.left) << (c.slot ? "host" : "none") << " visible " << c.visible;
        EXPECT_EQ(placed.top, c.expected.top);
        EXPECT_EQ(placed.right - placed.left, 800);
        EXPECT_EQ(placed.bottom - placed.top, 600);
        window.reset();
    }
    // Empties the slot so that no later window is placed over this host.
    record.SetHostWindow(nullptr);
    ::ShowWindow(host, SW_HIDE);
}

TEST_F(MainWindowTest, LoadingListsEveryChampionAndTheStartupChampionOpens) {
    OpenAndLoad(L"Garen");
    EXPECT_FALSE(::IsWindow(window->LoadingOverlay()->GetHWND()));
    EXPECT_TRUE(Control(kLastTypeFilter)->IsEnabled());
    EXPECT_EQ(GridKeys(), KeysWithCodes(L""));
    EXPECT_EQ(window->CurrentPage(), Page::Plans);
    ASSERT_NE(window->CurrentChampion(), nullptr);
    EXPECT_EQ(window->CurrentChampion()->Key, L"Garen");
    // Closes the first window with its workers before the second one starts on the same folders.
    window.reset();

    // The champion table is keyed in lower case, yet the startup key must match the champion's own
    // spelling, so "garen" leaves the grid showing.
    OpenAndLoad(L"garen");
    EXPECT_EQ(window->CurrentPage(), Page::Champions) << "a key that differs in case opens nothing";
    EXPECT_EQ(window->CurrentChampion(), nullptr);
}

TEST_F(MainWindowTest, ChoosingAChampionOpensItsHeaderAndBackReturns) {
    OpenAndLoad();
    ChooseChampion(L"Ahri");
    ASSERT_EQ(window->CurrentPage(), Page::Plans);
    EXPECT_EQ(window->CurrentChampion()->Key, L"Ahri");
    // The pointer is kept for the whole test: the same label serves one champion after another, so
    // a portrait left over from Ahri would show up when Karthus opens.
    auto* portrait = static_cast<CUILabel*>(Control(kPortraitLabel));
    EXPECT_TRUE(portrait->IsVisible());
    EXPECT_NE(portrait->GetPicture(), nullptr);
    EXPECT_EQ(Control(kCaptionLabel)->GetText(), L"<b>九尾妖狐 - 阿狸</b>");
    // Codes 3, 4 and 8 give the three names; code 0 supplies the opening word.
    EXPECT_EQ(Control(kTypeLineLabel)->GetText(), L"类型: 法师 刺客 远程");
    EXPECT_TRUE(Checked(kDefaultBuildSource));
    EXPECT_EQ(Control(kDefaultBuildSource)->GetText(), L"默认出装");
    EXPECT_EQ(Control(kRecommendedSource)->GetText(), L"推荐出装");
    EXPECT_FALSE(::IsWindowVisible(window->ChampionGrid()->GetHwnd()));
    EXPECT_TRUE(::IsWindowVisible(window->ItemGrid()->GetHwnd()));
    EXPECT_FALSE(Control(kFirstTypeFilter)->IsVisible());
    // Hidden on both pages by the switch; it appears once an item is selected.
    EXPECT_FALSE(Control(kSelectedItemPicture)->IsVisible());

    Click(POINT{425, 570});  // back to the champions
    EXPECT_EQ(window->CurrentPage(), Page::Champions);
    EXPECT_TRUE(::IsWindowVisible(window->ChampionGrid()->GetHwnd()));
    EXPECT_TRUE(Control(kFirstTypeFilter)->IsVisible());
    EXPECT_FALSE(Control(kBackButton)->IsVisible());

    // A champion without portrait: the label is left without picture.
    ChooseChampion(L"Karthus");
    EXPECT_EQ(window->CurrentChampion()->Key, L"Karthus");
    EXPECT_EQ(portrait->GetPicture(), nullptr);
    Click(POINT{425, 570});

    // A tag that is no champion record of the window is not taken; the champion
    // open before shows again.
    ::PostMessageW(window->GetHWND(), WM_THUMB_CLICK, 0x1234, 0);
    Pump(50);
    // Going back to the grid does not clear the current champion, which is why Karthus can be
    // shown again after a tag that leads nowhere.
    EXPECT_EQ(window->CurrentChampion()->Key, L"Karthus");
    EXPECT_EQ(window->CurrentPage(), Page::Plans);
}

TEST_F(MainWindowTest, ChampionSelectOpensTheExactKeyOnly) {
    OpenAndLoad();
    // The rows share one window and build on each other: the first two need that no champion has
    // been open yet, and the last relies on Zed from the row before it.
    struct Case {
        const wchar_t* picked;
        const wchar_t* open;  // null: still the champion page
    } cases[] = {
        {L"zed", nullptr},
        {L"NULL", nullptr},
        {L"Zed", L"Zed"},
        // Not listed: the champion open before shows again.
        {L"Nobody", L"Zed"},
    };
    for (const Case& c : cases) {
        FollowTo(c.picked);
        if (!c.open) {
            EXPECT_EQ(window->CurrentPage(), Page::Champions) << c.picked;
            EXPECT_EQ(window->CurrentChampion(), nullptr) << c.picked;
        } else {
            EXPECT_EQ(window->CurrentPage(), Page::Plans) << c.picked;
            ASSERT_NE(window->CurrentChampion(), nullptr);
            EXPECT_EQ(window->CurrentChampion()->Key, c.open) << c.picked;
        }
    }
    // No plan was edited, so switching champions has nothing to ask about.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainWindowTest, ChampionSelectAsksFirstWhenAPlanIsEdited) {
    OpenAndLoad();
    ChooseChampion(L"Annie");
    EditFirstPlan();

    // The recorder's default answer is cancel, so the pick is dropped and both Annie and her edit
    // stay.
    FollowTo(L"Zed");  // the box is closed: everything stays
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, L"您有修改的方案未保存，是否保存？");
    EXPECT_EQ(messages.shown[0].style, 68u);
    EXPECT_EQ(window->CurrentChampion()->Key, L"Annie");
    EXPECT_EQ(window->CurrentPage(), Page::Plans);
    EXPECT_EQ(window->CurrentChampion()->userPlans.at(0).modified, 1);
    EXPECT_EQ(::GetForegroundWindow(), window->GetHWND()) << "brought to the front all the same";
}

TEST_F(MainWindowTest, CloseButtonAndSystemCloseAskAboutEditedPlans) {
    enum class Trigger { CloseButton, SystemClose };
    struct Case {
        Trigger trigger;
        int answer;
    } cases[] = {
        {Trigger::CloseButton, IDYES}, {Trigger::CloseButton, IDNO}, {Trigger::CloseButton, IDCANCEL},
        {Trigger::SystemClose, IDYES}, {Trigger::SystemClose, IDNO}, {Trigger::SystemClose, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.trigger == Trigger::CloseButton ? "button " : "SC_CLOSE ") << c.answer);
        // Assigned in place before Open: the window holds the address of this object, and the
        // assignment also empties the list of boxes shown in the previous round.
        messages = test_support::RecordingMessageBox(c.answer);
        OpenAndLoad();
        ChooseChampion(L"Annie");
        EditFirstPlan();
        // Read in each round because the fixture is written once per test, and an earlier yes has
        // already changed the plan file.
        const std::wstring before = StoredPlan(L"Annie");
        // Kept so that the handle can still be checked after the close button has destroyed the
        // window.
        HWND wnd = window->GetHWND();
        if (c.trigger == Trigger::CloseButton)
            Click(kCloseButtonPoint);
        else
            ::SendMessageW(wnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        Pump(50);

        const bool closes = c.answer != IDCANCEL;
        EXPECT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(QuitSeen(), closes);
        // Cancel leaves the window alive with either trigger. When closing goes ahead, the button
        // destroys it at once, whereas SC_CLOSE posts the quit and leaves the handle valid.
        EXPECT_EQ(::IsWindow(wnd) != FALSE, !closes || c.trigger == Trigger::SystemClose)
            << "the close button destroys the window; SC_CLOSE leaves that to the program's end";
        // The window object outlives its handle, so its champion and plans can still be read here,
        // up to the reset below.
        const catalogue::BuildPlan& plan = window->CurrentChampion()->userPlans.at(0);
        if (c.answer == IDYES) {
            EXPECT_EQ(StoredPlan(L"Annie"), plans::EncodePlanValue(plan.name, plan.savedLines).value);
            EXPECT_EQ(plan.savedLines[1][0], 3089);
            EXPECT_EQ(plan.modified, 0);
        } else {
            EXPECT_EQ(StoredPlan(L"Annie"), before);
            // No discards the edits (the plan is back to its saved lines); cancel keeps them.
            EXPECT_EQ(plan.modified, c.answer == IDNO ? 0 : 1);
        }
        if (closes) {
            // A null event shows that the close sequence has finished with the item worker before
            // the window object itself goes.
            const PictureWorkers* workers = window->Workers();
            EXPECT_EQ(workers->ItemDoneEvent(), nullptr) << "waited for and closed";
        }
        // The next round needs a new window and a cleared quit note, or its QuitSeen check would
        // answer for this round.
        window.reset();
        ForgetQuit();
    }
}

TEST_F(MainWindowTest, OtherSystemCommandsAndMenuCommandsAreNotAClose) {
    OpenAndLoad();
    ChooseChampion(L"Annie");
    // With an edited plan, a command wrongly taken for a close would show itself by asking the
    // question.
    EditFirstPlan();
    ::SendMessageW(window->GetHWND(), WM_SYSCOMMAND, SC_KEYMENU, 0);
    ::SendMessageW(window->GetHWND(), WM_COMMAND, 32794, 0);
    ::SendMessageW(window->GetHWND(), WM_COMMAND, 1000, 0);
    Pump(50);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(QuitSeen());
    EXPECT_TRUE(::IsWindowVisible(window->GetHWND()));
}

TEST_F(MainWindowTest, CaptionStripDragsUpToOneHundredPixelsBeforeTheRightEdge) {
    Open(L"", kNoCatalogue);
    HWND wnd = window->GetHWND();
    // The left button held down away from every window of this program.
    PointerTo(POINT{::GetSystemMetrics(SM_CXSCREEN) - 2, ::GetSystemMetrics(SM_CYSCREEN) - 2});
    // The strip reports itself as caption only while the left button is down. Pressing it away
    // from the window sets that state without starting a real drag.
    LeftButton(true);
    struct Case {
        POINT client;
        LRESULT hit;
    } cases[] = {{{699, 10}, HTCAPTION}, {{700, 10}, HTCLIENT}, {{0, 30}, HTCAPTION}, {{0, 31}, HTCLIENT}};
    for (const Case& c : cases) {
        // WM_NCHITTEST carries screen coordinates, so the client point is converted before it is
        // packed.
        const POINT screen = ClientToScreenPoint(wnd, c.client);
        EXPECT_EQ(::SendMessageW(wnd, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)), c.hit)
            << c.client.x << "," << c.client.y;
    }
    LeftButton(false);
    const POINT strip = ClientToScreenPoint(wnd, POINT{699, 10});
    // With the button up the same point is ordinary client area, so plain pointer moves over the
    // strip still reach the window.
    EXPECT_EQ(::SendMessageW(wnd, WM_NCHITTEST, 0, MAKELPARAM(strip.x, strip.y)), HTCLIENT) << "button up";
}

TEST_F(MainWindowTest, DragGhostAndItemTooltipWaitHiddenOverTheWindowForItsWholeLife) {
    Open(L"", kNoCatalogue);
    HWND wnd = window->GetHWND();
    ::SetActiveWindow(wnd);
    // Remembered instead of assumed, so the check below is about a change of focus, whichever
    // window had it.
    const HWND focusBefore = ::GetFocus();
    // Made after ready, while the window is on the screen: neither may take the
    // activation or the keyboard from it.
    CDlgItemDrag* ghost = window->DragGhost();
    CDlgItemTip* tip = window->ItemTip();
    ASSERT_NE(ghost, nullptr);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(::GetActiveWindow(), wnd);
    EXPECT_EQ(::GetFocus(), focusBefore);
    // The handles are copied because the dialogs cannot be asked for them once the window is gone.
    const HWND popups[] = {ghost->GetHWND(), tip->GetHWND()};
    for (HWND popup : popups) {
        ASSERT_TRUE(::IsWindow(popup));
        EXPECT_FALSE(::IsWindowVisible(popup));
        // Ownership keeps the popups above the main window and makes the system destroy them
        // together with it, which the end of this test checks.
        EXPECT_EQ(::GetWindow(popup, GW_OWNER), wnd);
    }
    EXPECT_EQ(ghost->GetDragItem(), 100) << "no item until the first drag";
    window->ShowPage(Page::Plans);
    window->ShowPage(Page::Champions);
    for (HWND popup : popups) EXPECT_FALSE(::IsWindowVisible(popup)) << "pages leave them alone";
    window.reset();
    for (HWND popup : popups) EXPECT_FALSE(::IsWindow(popup)) << "they go with the window";
}

TEST_F(MainWindowTest, UnsavedPlansQuestionComesUpInTheProgramsOwnMessageBox) {
    // Its buttons answer; Escape and the close button cancel: the window stays with
    // its edits. No goes on without them.
    enum class Answer { Yes, No, Escape, CloseButton };
    struct Case {
        Answer answer;
        bool closes;
        bool saved;
    } cases[] = {
        {Answer::Yes, true, true},
        {Answer::No, true, false},
        {Answer::Escape, false, false},
        {Answer::CloseButton, false, false},
    };
    // Has to be set before Open, which decides there whether the window gets the recorder.
    skinnedQuestions = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        OpenAndLoad();
        ChooseChampion(L"Annie");
        EditFirstPlan();
        HWND wnd = window->GetHWND();
        std::wstring shownText;
        std::wstring shownCaption;
        HWND boxOwner = nullptr;
        // Prepared before the click, because the box runs its own modal loop; the script acts from
        // inside that loop while the window's close handling is still waiting for the answer.
        dialogs_test::ModalScript script(
            {{dialogs_test::AnyDialog, [&](HWND boxWnd) {
                  // The system's box is made of native child windows; the skinned one has none.
                  ASSERT_EQ(::GetWindow(boxWnd, GW_CHILD), nullptr) << "a skinned box, not the system's";
                  // The dialog keeps its CDialogImpl pointer in DWLP_USER; the dynamic_cast then
                  // yields null if another kind of dialog came up.
                  auto* box = dynamic_cast<DlgMessgeBox*>(
                      reinterpret_cast<CDialogImpl*>(::GetWindowLongPtrW(boxWnd, DWLP_USER)));
                  ASSERT_NE(box, nullptr);
                  boxOwner = ::GetWindow(boxWnd, GW_OWNER);
                  // By id through the tree: the close button's id is 0.
                  auto control = [&](int id) -> CUIControl* {
                      CDialogLayoutUI* root = box->Root();
                      for (int i = 0; root && i < root->GetCount(); ++i)
                          if (root->GetItem(i)->GetID() == id) return root->GetItem(i);
                      return nullptr;
                  };
                  ASSERT_NE(control(kMsgBoxTextId), nullptr);
                  shownText = control(kMsgBoxTextId)->GetText().GetData();
                  shownCaption = control(kMsgBoxCaptionId)->GetText().GetData();
                  // Escape falls into the last branch here, but it is sent as a key below and
                  // returns before the target is used.
                  const int target = c.answer == Answer::Yes  ? kMsgBoxYesId
                                     : c.answer == Answer::No ? kMsgBoxNoId
                                                              : kMsgBoxCloseId;
                  if (c.answer == Answer::Escape) {
                      dialogs_test::PressKey(VK_ESCAPE);
                      return;
                  }
                  ASSERT_NE(control(target), nullptr);
                  // Clicks the middle of the button's own layout rectangle, so the test does not
                  // depend on where the box places it.
                  const RECT r = control(target)->GetPos();
                  dialogs_test::ClickAt(boxWnd, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
              }}});
        Click(kCloseButtonPoint);
        // The callback is finished before the window has acted on the answer, so a further pump
        // follows before the result is checked.
        ASSERT_TRUE(PumpUntil([&] { return script.Finished(); }));
        Pump(200);
        EXPECT_FALSE(script.TimedOut());
        EXPECT_EQ(shownText, L"您有修改的方案未保存，是否保存？");
        EXPECT_EQ(shownCaption, L"提示");
        EXPECT_EQ(boxOwner, wnd) << "over the main window";
        EXPECT_EQ(QuitSeen(), c.closes);
        // All four rounds start from the close button, so going ahead means that the window is
        // destroyed, with no exception for SC_CLOSE as in the recorder test.
        EXPECT_EQ(::IsWindow(wnd) != FALSE, !c.closes);
        const catalogue::BuildPlan& plan = window->CurrentChampion()->userPlans.at(0);
        // The condition reads as (saved or No) ? 0 : 1: both answers end the modified state, yes
        // by storing the edit and no by dropping it.
        EXPECT_EQ(plan.modified, c.saved || c.answer == Answer::No ? 0 : 1);
        if (c.saved) {
            EXPECT_EQ(StoredPlan(L"Annie"), plans::EncodePlanValue(plan.name, plan.savedLines).value);
        }
        window.reset();
        ForgetQuit();
    }
}

}  // namespace

// The champion search field: typing narrows the grid on top of the type filters,
// keeps the selected champion while it still matches, gives way to the
// empty-result text when nothing does; Escape and the clear mark empty it; Return
// opens the only champion left.
TEST_F(MainWindowTest, ChampionSearchNarrowsTheGridKeepsTheSelectionAndOpensTheOnlyOneLeft) {
    OpenAndLoad();
    // The search fields are native child windows, so they are found by dialog item id and not
    // through the control tree.
    const HWND edit = ::GetDlgItem(window->GetHWND(), kChampionSearchEdit);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(::IsWindowVisible(edit));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(window->GetHWND(), kItemSearchEdit)));
    const HWND grid = window->ChampionGrid()->GetHwnd();
    // Replaces the whole text in one step; the pump gives the window time to list the grid again.
    const auto type = [&](const wchar_t* text) {
        ::SetWindowTextW(edit, text);
        Pump(30);
    };
    // Calls the window's message filter by hand, the way the message loop would. A true result
    // means that the key was consumed and does not reach the edit field.
    const auto key = [&](WPARAM vk) {
        MSG msg{edit, WM_KEYDOWN, vk, 0};
        return window->PreTranslateMessage(&msg);
    };
    // While the field holds the keyboard the grid does not take it on a pointer move;
    // once the keyboard is elsewhere it does again.
    ::SetFocus(edit);
    Pump(30);
    ::SendMessageW(grid, WM_MOUSEMOVE, 0, MAKELPARAM(40, 40));
    EXPECT_EQ(::GetFocus(), edit);
    ::SetFocus(window->GetHWND());
    Pump(30);
    ::SendMessageW(grid, WM_MOUSEMOVE, 0, MAKELPARAM(41, 40));
    EXPECT_EQ(::GetFocus(), grid);

    // Garen selected with the arrow keys (the third champion).
    for (int i = 0; i < 3; ++i) ::SendMessageW(grid, WM_KEYDOWN, VK_RIGHT, 0);
    // Starting with nothing selected, three presses go to index 0, 1 and 2.
    ASSERT_EQ(window->ChampionGrid()->GetSelectedIndex(), 2);

    // The rows run in order on one selection. Garen moves from index 2 to 0 as the list shrinks,
    // is lost when "ahr" leaves him out, and stays unselected after the field is emptied.
    struct Case {
        const wchar_t* typed;
        std::vector<std::wstring> keys;
        int selected;  // index of Garen, or -1
    } cases[] = {
        {L"A", {L"Ahri", L"Annie", L"Garen", L"Karthus"}, 2},  // keys and names, any case
        {L"之力", {L"Garen"}, 0},
        {L"ahr", {L"Ahri"}, -1},
        {L"", KeysWithCodes(L""), -1},  // Garen went out of the list: no selection comes back
    };
    for (const Case& c : cases) {
        type(c.typed);
        EXPECT_EQ(GridKeys(), c.keys) << testing::PrintToString(c.typed);
        EXPECT_EQ(window->ChampionGrid()->GetSelectedIndex(), c.selected) << testing::PrintToString(c.typed);
        // The clear mark is visible exactly while the field holds text.
        EXPECT_EQ(Control(kChampionSearchClear)->IsVisible(), *c.typed != 0);
    }

    // With the assassin filter (code 4) the search narrows its list further.
    Click(TypeFilterPoint(4));
    Pump(30);
    type(L"a");
    EXPECT_EQ(GridKeys(), (std::vector<std::wstring>{L"Ahri"}));

    // Nothing matches: the grid steps aside for the text; Escape brings it back.
    type(L"zzz");
    // The grid is emptied as well as hidden, so no cell of the previous list lingers behind the
    // text.
    EXPECT_EQ(window->ChampionGrid()->GetItemCount(), 0);
    EXPECT_FALSE(::IsWindowVisible(grid));
    EXPECT_TRUE(Control(kChampionSearchEmpty)->IsVisible());
    EXPECT_TRUE(key(VK_ESCAPE));
    Pump(30);
    EXPECT_EQ(::GetWindowTextLengthW(edit), 0);
    // Escape empties the search alone; the type filter clicked above still applies.
    EXPECT_EQ(GridKeys(), KeysWithCodes(L"4"));
    EXPECT_TRUE(::IsWindowVisible(grid));
    EXPECT_FALSE(Control(kChampionSearchEmpty)->IsVisible());

    // The clear mark empties the field as well.
    type(L"zed");
    ASSERT_TRUE(Control(kChampionSearchClear)->IsVisible());
    // The click point comes from the layout the window uses, so it follows the mark if that is
    // moved.
    const RECT& mark = ChampionSearchLayout().clear;
    Click(POINT{(mark.left + mark.right) / 2, (mark.top + mark.bottom) / 2});
    Pump(30);
    EXPECT_EQ(::GetWindowTextLengthW(edit), 0);
    EXPECT_FALSE(Control(kChampionSearchClear)->IsVisible());

    // Return does nothing while two are left and opens the only one left.
    type(L"i");
    ASSERT_EQ(GridKeys().size(), 2u);
    // Return is consumed even with two champions left, although it opens nothing.
    EXPECT_TRUE(key(VK_RETURN));
    Pump(30);
    EXPECT_EQ(window->CurrentPage(), Page::Champions);
    // This text is part of Ahri's name, not of her key, and code 4 is still checked; she is the
    // single match, so Return opens her page.
    type(L"阿狸");
    EXPECT_TRUE(key(VK_RETURN));
    Pump(50);
    EXPECT_EQ(window->CurrentPage(), Page::Plans);
    ASSERT_NE(window->CurrentChampion(), nullptr);
    EXPECT_EQ(window->CurrentChampion()->Key, L"Ahri");
    // The two search fields change places with the page: the champion one hides and the item one
    // appears.
    EXPECT_FALSE(::IsWindowVisible(edit));
    EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(window->GetHWND(), kItemSearchEdit)));
}

// The item search field: before any category choice it looks through every item,
// afterwards through what the category lets through; Return selects the only item
// left and shows its details.
TEST_F(MainWindowTest, ItemSearchLooksThroughTheCategoryAndSelectsTheOnlyItemLeft) {
    OpenAndLoad();
    // The item field belongs to the plan page, so a champion has to be open first.
    ChooseChampion(L"Ahri");
    const HWND edit = ::GetDlgItem(window->GetHWND(), kItemSearchEdit);
    ASSERT_TRUE(::IsWindowVisible(edit));
    CListThum* grid = window->ItemGrid();
    const auto type = [&](const wchar_t* text) {
        ::SetWindowTextW(edit, text);
        Pump(30);
    };
    // In the item grid the tag is the item id itself, unlike the champion grid, where it is a
    // record's address.
    const auto ids = [&] {
        std::vector<UINT_PTR> listed;
        for (int i = 0; i < grid->GetItemCount(); ++i) listed.push_back(grid->GetItem(i)->tag);
        return listed;
    };
    type(L"之");
    // No category has been chosen yet, so the text is matched against the whole catalogue of
    // three; 1004 is the one without this character.
    EXPECT_EQ(ids(), (std::vector<UINT_PTR>{1001, 3089}));
    Click(POINT{151, 48});  // "攻击": none of the three
    Pump(30);
    // The typed text stays in force when the category changes, and the empty result swaps the grid
    // for the text as on the champion page.
    EXPECT_TRUE(ids().empty());
    EXPECT_TRUE(Control(kItemSearchEmpty)->IsVisible());
    EXPECT_FALSE(::IsWindowVisible(grid->GetHwnd()));
    Click(POINT{206, 48});  // "魔法": the charm and the hat
    Pump(30);
    // The new category replaces the previous one and lets 1004 and 3089 through; the text still in
    // the field then drops 1004.
    EXPECT_EQ(ids(), (std::vector<UINT_PTR>{3089}));
    EXPECT_TRUE(::IsWindowVisible(grid->GetHwnd()));

    MSG enter{edit, WM_KEYDOWN, VK_RETURN, 0};
    EXPECT_TRUE(window->PreTranslateMessage(&enter));
    Pump(30);
    EXPECT_EQ(grid->GetSelectedIndex(), 0);
    EXPECT_EQ(grid->GetItem(0)->state, kThumbSelected);
    EXPECT_TRUE(Control(kSelectedItemPicture)->IsVisible());
    // The picture carries the item id as its user data, which shows that the details belong to the
    // hat.
    EXPECT_EQ(Control(kSelectedItemPicture)->GetUserData(), 3089u);
    type(L"");
    // Emptying the field removes the text condition but not the category, so 1001 stays out.
    EXPECT_EQ(ids(), (std::vector<UINT_PTR>{1004, 3089}));
    // The selection follows the item, not the position: the hat moves from index 0 to 1 when the
    // charm is listed before it.
    EXPECT_EQ(grid->GetSelectedIndex(), 1) << "the selected hat still listed";
}
