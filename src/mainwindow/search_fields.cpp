// The search fields of both pages: typing filters the page's grid on every
// keystroke (on top of the type, category and tag filters), Escape or the clear
// mark empties the field, Ctrl+F goes to the field of the page shown, and Return
// opens the only champion left or selects the only item left.
// The edit's cue banner needs the common controls declarations after windows.h.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include "catalogue/search_text.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/search_layout.h"
#include "thumblist/list_thum.h"
#include "uiframework/ui_label.h"
#include "uiframework/ui_nedit.h"

namespace mainwindow {
namespace {

constexpr wchar_t kClearMark[] = L"<a>\u00D7</a>";

}  // namespace

// The selection is carried as a tag because an entry's index can change when the grid is refilled.
// An entry at the selected index counts only if its state is kThumbSelected as well.
std::optional<UINT_PTR> SelectedEntryTag(const CListThum& grid) {
    const ThumbItem* item = grid.GetItem(grid.GetSelectedIndex());
    if (!item || item->state != kThumbSelected) return std::nullopt;
    return item->tag;
}

// Works on the new entries before they are shown. If the filter removed the tagged entry nothing
// is marked, and states already set on other entries stay.
void MarkSelectedEntry(std::vector<ThumbItem>& entries, std::optional<UINT_PTR> tag) {
    if (!tag) return;
    for (ThumbItem& entry : entries) {
        if (entry.tag == *tag) entry.state = kThumbSelected;
    }
}

// Builds the same four parts for each page from its layout. The clear mark and the empty-result
// text start hidden, as there is no query yet.
void CDlgRedefineItem::CreateSearchFields() {
    for (const SearchFieldLayout* layout : {&ChampionSearchLayout(), &ItemSearchLayout()}) {
        const RECT& f = layout->frame;
        if (CUILabel* frame = CreateLabel(layout->frameId, f.left, f.top, f.right, f.bottom)) {
            frame->SetBackColor(kSearchBack);
            frame->SetOuterBorderColor(kSearchBorder);
        }
        const RECT& c = layout->clear;
        if (CUILabel* clear = CreateLabel(layout->clearId, c.left, c.top, c.right, c.bottom, kClearMark)) {
            clear->SetTextColors(kSearchText, kUnsetColor);
            clear->SetTextStyle(DT_CENTER);
            clear->SetVisible(false);
        }
        const RECT& e = layout->empty;
        if (CUILabel* empty = CreateLabel(layout->emptyId, e.left, e.top, e.right, e.bottom, layout->emptyText)) {
            empty->SetTextColors(kSearchMuted, kUnsetColor);
            empty->SetTextStyle(DT_CENTER);
            empty->SetVisible(false);
        }
        auto edit = std::make_unique<CUINEdit>();
        // The edit is stored below even if Create fails; SearchEdit then returns null while it has
        // no window. The TRUE sent with EM_SETCUEBANNER keeps the hint visible while the empty
        // field has the focus.
        if (edit->Create(Handle(), layout->edit, L"", 0, 0, layout->editId)) {
            ::SendMessageW(edit->GetHWND(), WM_SETFONT, reinterpret_cast<WPARAM>(Manager().GetFont(1)), FALSE);
            ::SendMessageW(edit->GetHWND(), EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(layout->cue));
            edit->SetBackColor(kSearchBack);
            edit->SetTextColor(kSearchText);
            ::ShowWindow(edit->GetHWND(), layout->page == CurrentPage() ? SW_SHOWNOACTIVATE : SW_HIDE);
        }
        (layout->page == Page::Champions ? championSearch_ : itemSearch_) = std::move(edit);
    }
}

// A non-null result has a window, so callers use GetHWND without checking it again.
CUINEdit* CDlgRedefineItem::SearchEdit(Page page) const {
    CUINEdit* edit = page == Page::Champions ? championSearch_.get() : itemSearch_.get();
    return edit && edit->GetHWND() ? edit : nullptr;
}

void CDlgRedefineItem::SearchTextChanged(int editId) {
    const Page page = editId == kChampionSearchEdit ? Page::Champions : Page::Plans;
    CUINEdit* edit = SearchEdit(page);
    // The page chosen above is Plans for any id but the champion field's, so a foreign id has to
    // be turned away here before it touches the item query.
    if (!edit || (editId != kChampionSearchEdit && editId != kItemSearchEdit)) return;
    std::wstring query = catalogue::SearchQuery(edit->GetText().GetData());
    std::wstring& current = page == Page::Champions ? championQuery_ : itemQuery_;
    // The clear mark follows the raw text, while the refill below follows the normalised query.
    // Text that SearchQuery reduces to the current query therefore updates the mark and leaves the
    // grid alone.
    const bool typed = ::GetWindowTextLengthW(edit->GetHWND()) > 0;
    if (CUIControl* clear = ControlById(SearchLayoutOfPage(page).clearId))
        clear->SetVisible(typed && CurrentPage() == page);
    if (query == current) return;
    // Stored before the refill, so code that reads the query while the grid is being filled sees
    // the new one.
    current = std::move(query);
    if (page == Page::Champions) {
        // The selected tag is read from the old entries before the refill replaces them.
        FillChampionGrid(championGrid_ ? SelectedEntryTag(*championGrid_) : std::nullopt);
    } else {
        FillItemGrid(itemGrid_ ? SelectedEntryTag(*itemGrid_) : std::nullopt);
    }
}

void CDlgRedefineItem::ClearSearch(Page page) {
    // The edit reports the change, which refills the grid.
    if (CUINEdit* edit = SearchEdit(page)) edit->SetText(L"");
}

// Returns false when the page has no usable field, which lets PreTranslateMessage pass Ctrl+F on.
bool CDlgRedefineItem::FocusSearchField() {
    CUINEdit* edit = SearchEdit(CurrentPage());
    if (!edit) return false;
    ::SetFocus(edit->GetHWND());
    // Selects the whole text, so the next typed character replaces the old search.
    edit->SetSel(0, -1);
    return true;
}

void CDlgRedefineItem::SearchReturn(Page page) {
    CListThum* grid = page == Page::Champions ? championGrid_.get() : itemGrid_.get();
    // With no entries or with several, Return does nothing, so it cannot pick among matches.
    if (!grid || grid->GetItemCount() != 1) return;
    // Copied out first, because refilling the grid may invalidate the entry it comes from.
    const UINT_PTR tag = grid->GetItem(0)->tag;
    if (page == Page::Champions) {
        ChampionChosen(tag);
    } else {
        // The refill is given the tag as the entry to select, and then the item is chosen as well.
        FillItemGrid(tag);
        ItemChosen(tag);
    }
}

// Brings both fields in line with the current page. The texts and queries are left alone, so a
// search is still there when its page comes back.
void CDlgRedefineItem::ShowSearchFields() {
    for (const SearchFieldLayout* layout : {&ChampionSearchLayout(), &ItemSearchLayout()}) {
        const bool shown = layout->page == CurrentPage();
        if (CUIControl* frame = ControlById(layout->frameId)) frame->SetVisible(shown);
        CUINEdit* edit = SearchEdit(layout->page);
        // The edit is a native window and not one of the drawn controls, so it needs ShowWindow;
        // SW_SHOWNOACTIVATE shows it without activating it.
        if (edit) ::ShowWindow(edit->GetHWND(), shown ? SW_SHOWNOACTIVATE : SW_HIDE);
        // Worked out again from the text, so a field that still holds a search gets its clear mark
        // back.
        const bool typed = edit && ::GetWindowTextLengthW(edit->GetHWND()) > 0;
        if (CUIControl* clear = ControlById(layout->clearId)) clear->SetVisible(shown && typed);
        ShowSearchResult(layout->page);
    }
}

void CDlgRedefineItem::ShowSearchResult(Page page) {
    CListThum* grid = page == Page::Champions ? championGrid_.get() : itemGrid_.get();
    const std::wstring& query = page == Page::Champions ? championQuery_ : itemQuery_;
    // The query must be non-empty too: a grid emptied by the other filters alone stays visible,
    // and the text about clearing the search does not appear. With a query and no entries, the
    // grid gives way to that text.
    const bool nothing = grid && grid->GetItemCount() == 0 && !query.empty();
    const bool shown = CurrentPage() == page;
    // The grid steps aside for the text: a child window would cover it.
    if (grid && grid->GetHwnd()) ::ShowWindow(grid->GetHwnd(), shown && !nothing ? SW_SHOWNA : SW_HIDE);
    if (CUIControl* empty = ControlById(SearchLayoutOfPage(page).emptyId)) empty->SetVisible(shown && nothing);
}

// wParam carries the control id of the edit that changed.
LRESULT CDlgRedefineItem::OnEditChanged(UINT, WPARAM wParam, LPARAM, BOOL&) {
    SearchTextChanged(static_cast<int>(wParam));
    return 0;
}

LRESULT CDlgRedefineItem::OnEditGotFocus(UINT, WPARAM, LPARAM, BOOL&) {
    // Posted: the keyboard may have moved on since.
    for (Page page : {Page::Champions, Page::Plans}) {
        CUINEdit* edit = SearchEdit(page);
        if (edit && ::GetFocus() == edit->GetHWND()) SearchFieldFocused(true);
    }
    return 0;
}

bool CDlgRedefineItem::IsSearchFieldPart(int controlId) const {
    for (const SearchFieldLayout* layout : {&ChampionSearchLayout(), &ItemSearchLayout()}) {
        // The check for 0 keeps controls without an id from matching. The edit and the
        // empty-result text are not counted as parts.
        if (controlId != 0 && (controlId == layout->frameId || controlId == layout->clearId)) return true;
    }
    return false;
}

bool CDlgRedefineItem::IsSearchField(HWND window) const {
    for (Page page : {Page::Champions, Page::Plans}) {
        if (CUINEdit* edit = SearchEdit(page); window && edit && window == edit->GetHWND()) return true;
    }
    return false;
}

// Hover focus is the reverse of the field's focus and is switched in both grids, whichever page
// the field belongs to.
void CDlgRedefineItem::SearchFieldFocused(bool focused) {
    for (CListThum* grid : {championGrid_.get(), itemGrid_.get()}) {
        if (grid) grid->SetHoverFocus(!focused);
    }
}

// Sees keys before the focused window does; returning TRUE swallows the key. While the window is
// disabled, everything goes straight to the base class.
BOOL CDlgRedefineItem::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && Handle() && ::IsWindowEnabled(Handle())) {
        const HWND target = msg->hwnd;
        const bool ours = target == Handle() || ::IsChild(Handle(), target);
        // Alt must be up, because AltGr arrives as Ctrl and Alt together and would otherwise
        // trigger the shortcut.
        if (ours && msg->wParam == 'F' && ::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_MENU) >= 0) {
            if (FocusSearchField()) return TRUE;
        }
        // The clipboard and history keys are offered before the field loop, so these two functions
        // also receive keys typed into a search field.
        if (ours && PlanClipboardKey(*msg)) return TRUE;
        if (ours && PlanHistoryKey(*msg)) return TRUE;
        for (Page page : {Page::Champions, Page::Plans}) {
            CUINEdit* edit = SearchEdit(page);
            // Escape and Return are taken only when aimed at a search edit; elsewhere they go on
            // to the base class.
            if (!edit || target != edit->GetHWND()) continue;
            if (msg->wParam == VK_ESCAPE) {
                ClearSearch(page);
                return TRUE;
            }
            if (msg->wParam == VK_RETURN) {
                SearchReturn(page);
                return TRUE;
            }
        }
    }
    return CSkinFrame::PreTranslateMessage(msg);
}

}  // namespace mainwindow
