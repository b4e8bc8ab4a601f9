// CDlgRedefineItem: the program's one main window, an 800 x 600 skinned popup
// whose face is built in code. It has two pages over one control tree: the
// champion page (type filters and tabs over the champion grid) and the plan page
// (item browser on the left, champion header and plan editor on the right).
//
// The window owns the champion and item tables, the two thumbnail lists, the
// drag ghost, the item tooltip, the loading overlay and the two picture workers
// that prepare every grid picture while the overlay shows. Its work is split by
// page and concern over several files:
//   dlg_redefine_item.cpp    construction, creation, pages, loading, teardown
//   main_window_controls.cpp the controls, lists and auxiliary windows
//   main_window_routing.cpp  the message map's handlers and notification routing
//   main_window_close.cpp    the unsaved-plans question and the close sequence
//   strip_arrivals.cpp       cells drawn before their strips arrive, and taking them
//   champion_page.cpp        filters, champion grid, opening a champion, champion select
//   item_browser.cpp         item grid, category and tag filters, choosing an item
//   item_details.cpp         builds-into row, recipe tree and its lines
//   item_menu.cpp            item context menu and item tooltip
//   plan_editor.cpp          the plan page's model: sources, tabs, slots, plans, drag
//   plan_editor_links.cpp    the model's plan file and game folder
//   plan_view.cpp            drawing the plan page from the model
//   plan_commands.cpp        sources, tabs, new, save, revert, delete, rename, apply
//   plan_pointer.cpp         hover, press, drag and drop, double-click on the plan page
//   plan_clipboard.cpp       copy and paste of a build as item-set JSON
//   search_fields.cpp        the search fields of both pages and their keys
#pragma once
#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/build_plan.h"
#include "catalogue/champion_table.h"
#include "catalogue/item_table.h"
#include "dialogs/item_drop_message.h"
#include "host/host_link.h"
#include "mainwindow/control_table.h"
#include "mainwindow/main_window_messages.h"
#include "mainwindow/page_visibility.h"
#include "mainwindow/picture_workers/picture_workers.h"
#include "mainwindow/picture_workers/ready_messages.h"
#include "mainwindow/plan_editor_links.h"
#include "mainwindow/strip_placeholder.h"
#include "models/champion_filter.h"
#include "models/plan_editor.h"
#include "platform/message_box.h"
#include "thumblist/thumb_item.h"
#include "thumblist/thumb_messages.h"
#include "uiframework/skin_frame.h"
#include "uiframework/ui_nedit.h"

class CListThum;
class CDlgMask;
class CDlgItemDrag;
class CDlgItemTip;

namespace mainwindow {

// The window works in its models' terms.
using namespace models;

// Where the window finds what it works with. The program leaves everything at its
// default; tests point the window at their own folders and record names.
struct MainWindowSettings {
    // Resources.dll; null: the framework's resource module at construction.
    HMODULE resourceModule = nullptr;
    // The picture workers' catalogue module, cache folder, game path and host
    // directory (their defaults are the program's).
    PictureWorkerSettings workers;
    // The plan file's host directory, ending with a backslash; unset: the host client's.
    std::optional<std::wstring> hostDirectory;
    // The game installation the portraits come from; unset: the one LocalInfo.ini names.
    std::optional<std::wstring> gamePath;
    // The shared record the host window is read from.
    const wchar_t* recordName = host::kSharedRecordName;
    const wchar_t* recordMutexName = host::kSharedRecordMutexName;
    // Questions and notices; null: the skinned message box over this window.
    platform::IMessageBox* messageBox = nullptr;
};

class CDlgRedefineItem : public CSkinFrame {
public:
    static constexpr wchar_t kCaption[] = L"出装推荐";

    // startupChampion: a champion key to open once loading has finished (empty:
    // none). ownWindowLink: the long-lived host link the window publishes its
    // handle through.
    CDlgRedefineItem(std::wstring startupChampion, host::HostLink& ownWindowLink, MainWindowSettings settings = {});
    ~CDlgRedefineItem() override;

    // CSkinFrame
    void BuildControls() override;
    LRESULT OnCreateWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
    // INotifyUI
    void Notify(UINotification& notification) override;

    BEGIN_MSG_MAP(CDlgRedefineItem)
        // Ahead of the frame, which paints the controls: the recipe lines go on top.
        MESSAGE_HANDLER(WM_PAINT, OnPaint)
        MESSAGE_HANDLER(WM_TIMER, OnTimer)
        CHAIN_MSG_MAP(CSkinFrame)
        MESSAGE_HANDLER(WM_NCHITTEST, OnNcHitTest)
        MESSAGE_HANDLER(WM_ITEMS_READY, OnItemsReady)
        MESSAGE_HANDLER(WM_HEROES_READY, OnHeroesReady)
        MESSAGE_HANDLER(WM_STRIPS_ARRIVED, OnStripsArrived)
        MESSAGE_HANDLER(WM_THUMB_DRAG, OnThumbDrag)
        MESSAGE_HANDLER(WM_ITEM_DROP, OnItemDrop)
        MESSAGE_HANDLER(WM_THUMB_ACTION, OnThumbAction)
        MESSAGE_HANDLER(WM_THUMB_CLICK, OnThumbClick)
        MESSAGE_HANDLER(WM_FOLLOW_CHAMPION, OnFollowChampion)
        MESSAGE_HANDLER(WM_EDIT_KILLED_FOCUS, OnEditKilledFocus)
        MESSAGE_HANDLER(WM_EDIT_CHANGED, OnEditChanged)
        MESSAGE_HANDLER(WM_EDIT_SETFOCUS, OnEditGotFocus)
        MESSAGE_HANDLER(WM_SYSCOMMAND, OnSysCommand)
        MESSAGE_HANDLER(WM_CLOSE, OnCloseRequest)
        MESSAGE_HANDLER(WM_THUMB_HOVER, OnThumbHover)
        MESSAGE_HANDLER(WM_MOUSEMOVE, OnMouseMove)
        MESSAGE_HANDLER(WM_LBUTTONDOWN, OnLeftButtonDown)
        MESSAGE_HANDLER(WM_RBUTTONDOWN, OnRightButtonDown)
        MESSAGE_HANDLER(WM_LBUTTONDBLCLK, OnLeftDoubleClick)
        MESSAGE_HANDLER(WM_THUMB_MENU, OnThumbMenu)
        MESSAGE_HANDLER(WM_COMMAND, OnCommand)
    END_MSG_MAP()

    // What tests and the close sequence look at.
    Page CurrentPage() const { return static_cast<Page>(pageFlag_); }
    const catalogue::ChampionTable& Champions() const { return champions_; }
    const catalogue::ItemTable& Items() const { return items_; }
    const FilteredChampions& FilteredChampionMap() const { return filteredChampions_; }
    catalogue::ChampionInfo* CurrentChampion() const { return currentChampion_; }
    const PlanEditor& Plans() const { return planEditor_; }
    CListThum* ChampionGrid() const { return championGrid_.get(); }
    CListThum* ItemGrid() const { return itemGrid_.get(); }
    CDlgMask* LoadingOverlay() const { return loadingOverlay_.get(); }
    // The drag ghost (made with the controls) and the item tooltip (made once the
    // window is ready, at its first use, or here, whichever comes first), kept for
    // the window's whole life.
    CDlgItemDrag* DragGhost();
    CDlgItemTip* ItemTip();
    bool ItemsReady() const { return itemsReady_; }
    bool ChampionsReady() const { return championsReady_; }
    const PictureWorkers* Workers() const { return workers_.get(); }

    // CMessageFilter: the search fields' keys, then the frame's.
    BOOL PreTranslateMessage(MSG* msg) override;

    // Champion page. A fill lists the filtered champions that match the search
    // field; selectTag: the entry to show selected, if it is listed.
    void FilterChampions();
    void FillChampionGrid(std::optional<UINT_PTR> selectTag = std::nullopt);
    void OpenChampion();

    // Both pages.
    void ShowPage(Page page);
    // True when the caller may go on (see unsaved_plans.h).
    bool ConfirmUnsaved();
    void CloseApp();
    void FinishLoading();

private:
    // Creation.
    void SkinFramework();
    void PlaceOverHostWindow();
    void CreateControl(const ControlEntry& entry);
    void CreateLists();
    // Makes the drag ghost and the item tooltip unless they exist.
    void EnsureAuxiliaryWindows();
    void MakeDragGhost();
    void StartPictureWorkers();
    // The window's worker settings with the defaults filled in.
    PictureWorkerSettings WorkerSettings();
    // Strips after ready (strip_arrivals.cpp): the ready points, the cells drawn
    // before their strips arrive, and the cells taking the strips that arrived.
    void PrepareGridsForLateStrips(PictureWorkerSettings& settings);
    // The placeholder in `slot`, made on first use.
    StripPlaceholder& Placeholder(std::unique_ptr<StripPlaceholder>& slot, StripPlaceholder::Kind kind);
    LRESULT OnStripsArrived(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);

    // Message handlers (main_window_routing.cpp).
    LRESULT OnNcHitTest(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnItemsReady(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnHeroesReady(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnThumbDrag(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnItemDrop(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnThumbAction(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnThumbClick(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnFollowChampion(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnEditKilledFocus(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnSysCommand(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnCloseRequest(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnThumbHover(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnMouseMove(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnLeftButtonDown(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnRightButtonDown(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnLeftDoubleClick(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnThumbMenu(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnPaint(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnTimer(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnCommand(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    void OnClick(int id, CUIControl* sender);
    void OnLinkClick(int id, CUIControl* sender);

    // Close sequence (main_window_close.cpp): the question, then stop the workers
    // and wait for the item worker.
    bool StopForClosing();

    // Champion page (champion_page.cpp).
    void TypeFilterClicked(int id);
    void ChampionsReadyToShow();
    void ChampionChosen(WPARAM championTag);
    void FollowChampionSelect();
    void OpenFilteredChampion(const std::wstring& key);
    void BringToFront();
    void LeavePlanPage();

    // Item browser (item_browser.cpp).
    void ItemsReadyToShow();
    void SelectItemCategory(int tabId);
    void SelectItemTagFilter(int tabId);
    void ItemChosen(WPARAM itemId);
    void ItemLinkClicked(int32_t itemId);
    void FillItemGrid(std::optional<UINT_PTR> selectTag = std::nullopt);
    void ShowItemDetails();
    void DrawRecipeLines(HDC dc);
    void ShowItemTip(WPARAM itemId, LPARAM screenPoint);
    void HideItemTip();
    void OpenItemMenu(int itemId);
    void RightButtonOnPlanPage(POINT client);
    catalogue::ItemInfo* FindItem(int32_t itemId) const;
    std::wstring PriceLine(const catalogue::ItemInfo& item) const;
    void ShowItemOnLabel(int labelId, int32_t itemId);
    std::vector<std::optional<int>> RecipeShape(const catalogue::ItemInfo& item) const;

    // Search fields (search_fields.cpp).
    void CreateSearchFields();
    CUINEdit* SearchEdit(Page page) const;
    void SearchTextChanged(int editId);
    void ClearSearch(Page page);
    bool FocusSearchField();
    void SearchReturn(Page page);
    // Fields, clear marks and grids or empty-result texts of the page shown.
    void ShowSearchFields();
    void ShowSearchResult(Page page);
    LRESULT OnEditChanged(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnEditGotFocus(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    // The grids take the keyboard when the pointer passes over them, except while
    // a search field holds it: typing must not end because the pointer moved.
    void SearchFieldFocused(bool focused);
    bool IsSearchField(HWND window) const;
    // The frame or the clear mark of either search field.
    bool IsSearchFieldPart(int controlId) const;

    // Plan editor: drawing it (plan_view.cpp), its commands (plan_commands.cpp), the
    // pointer, drags and drops (plan_pointer.cpp).
    void ShowPlanEditor();
    void ShowPlanTabs();
    void ShowReadOnlyHint(bool shown);
    void ShowSlots(const catalogue::ItemLines& slots);
    void ShowBlockTotals(const catalogue::ItemLines& slots);
    void SetSlotItem(CUIControl* slot, int32_t itemId);
    void PlanSourceClicked(int sourceId);
    void PlanTabClicked(int tabId);
    void LinkToMyPlans();
    void ReportRefusedWrite();
    void ShowReadOnlyNotice();
    // The plan file named in notices about it.
    std::wstring PlanFilePath() const;
    void AddItemToPlan(int itemId, int command);
    void RemoveSlotItem(int removeButtonId);
    void NewPlan();
    void SaveShownPlan();
    void RevertShownPlan();
    void ConfirmDeletePlan(int buttonId);
    void RenamePlan(int tabId);
    void ApplyShownPlan();
    CUIControl* VisibleControlAt(POINT client);
    // The item a slot or detail picture under the point shows; 0 for none.
    int32_t ItemPictureAt(POINT client);
    void PointerOverPlanPage(WPARAM keys, POINT client);
    void PressOnPlanPage(POINT client);
    void DoubleClickOnPlanPage(POINT client);
    void StartItemDrag(WPARAM itemId, LPARAM pressPoint);
    void DropItem(WPARAM itemId, LPARAM screenPoint);
    // Ends a drag without placing it: the ghost goes and a slot's item goes back.
    void CancelItemDrag();
    // Ctrl+Z undoes the last plan edit, Ctrl+Y and Ctrl+Shift+Z redo it.
    bool PlanHistoryKey(const MSG& msg);
    // The build as item-set JSON through the clipboard (plan_clipboard.cpp).
    void CopyShownPlan();
    void PasteIntoPlan();
    // Ctrl+C and Ctrl+V on the plan page; true when the key was taken.
    bool PlanClipboardKey(const MSG& msg);
    // The copy/paste menu over the plan tabs and the slot area; true when shown.
    bool PlanMenuAt(POINT client);

    // Small helpers.
    CUIControl* ControlById(int id);
    CUIControl* ControlAt(POINT client);
    void HideControl(int id);
    void MoveControl(int id, const RECT& rect);
    std::wstring ResourceString(unsigned id) const;
    bool IsChecked(int id);
    void SetChecked(int id, bool checked);
    platform::IMessageBox& Messages();
    std::wstring HostDirectory() const;
    std::wstring GamePath() const;

    std::wstring startupChampion_;
    host::HostLink& ownWindowLink_;
    MainWindowSettings settings_;
    HMODULE resourceModule_;

    int pageFlag_ = 1;
    catalogue::ItemTable items_;
    std::map<int32_t, catalogue::ItemInfo*> filteredItems_;
    std::vector<std::wstring> activeTags_;
    // Set by the first category choice; before it the item grid lists every item.
    bool categoryChosen_ = false;
    catalogue::ChampionTable champions_;
    FilteredChampions filteredChampions_;
    catalogue::ChampionInfo* currentChampion_ = nullptr;
    catalogue::ItemInfo* selectedItem_ = nullptr;

    std::unique_ptr<CListThum> championGrid_;
    std::unique_ptr<CListThum> itemGrid_;
    std::unique_ptr<CDlgMask> loadingOverlay_;
    std::unique_ptr<CDlgItemDrag> dragGhost_;
    std::unique_ptr<CDlgItemTip> itemTip_;
    // The search fields' edits and what each one's grid is filtered by (folded).
    std::unique_ptr<CUINEdit> championSearch_;
    std::unique_ptr<CUINEdit> itemSearch_;
    std::wstring championQuery_;
    std::wstring itemQuery_;
    // What the grids draw for a cell whose strip has not arrived yet.
    std::unique_ptr<StripPlaceholder> championPlaceholder_;
    std::unique_ptr<StripPlaceholder> itemPlaceholder_;

    POINT lastPointer_{0, 0};
    POINT pressPoint_{0, 0};
    int menuItemId_ = 0;

    // The plans being edited, on the plan file and game folder of the settings.
    StorePlanStorage planStorage_{[this] { return HostDirectory(); }};
    NoticeGameFiles gameFiles_{[this] { return GamePath(); },
                               [this]() -> platform::IMessageBox& { return Messages(); }};
    PlanEditor planEditor_{planStorage_, gameFiles_, [this](int32_t id) { return FindItem(id) != nullptr; }};
    // What the slot labels were last given, so that only changed slots load a picture.
    std::optional<catalogue::ItemLines> shownSlots_;

    // Made after the tables and ended before them (see ~CDlgRedefineItem).
    std::unique_ptr<PictureWorkers> workers_;
    bool itemsReady_ = false;
    bool championsReady_ = false;
    // Set once the close sequence has told the workers to stop.
    bool stopping_ = false;

    class FrameMessageBox : public platform::IMessageBox {
    public:
        explicit FrameMessageBox(CSkinFrame& frame) : frame_(frame) {}
        int Show(const std::wstring& text, const std::wstring& caption, UINT style) override {
            return frame_.SkinMessageBox(text.c_str(), caption.c_str(), style);
        }

    private:
        CSkinFrame& frame_;
    };
    FrameMessageBox frameMessageBox_{*this};
};

// The tag of the grid's selected entry, if an entry is selected.
std::optional<UINT_PTR> SelectedEntryTag(const CListThum& grid);
// Shows the entry with this tag selected.
void MarkSelectedEntry(std::vector<ThumbItem>& entries, std::optional<UINT_PTR> tag);
// The slot a slot label shows.
SlotRef SlotOf(int labelId);

}  // namespace mainwindow

using mainwindow::CDlgRedefineItem;
