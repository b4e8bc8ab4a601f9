// Copying the shown build to the clipboard as today's item-set JSON, and pasting one
// (today's or the older shape) into my plans: by Ctrl+C and Ctrl+V on the plan page,
// and by the menu of the plan tabs and the slot area.
#include <string>

#include "catalogue/text_conversion.h"
#include "gamefiles/current_item_set_json.h"
#include "gamefiles/item_set_paste.h"
#include "gamefiles/utf8_text.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/plan_editor_links.h"
#include "mainwindow/plan_write_notices.h"
#include "models/paste_notice.h"
#include "platform/clipboard_text.h"
#include "platform/scoped_win.h"

namespace mainwindow {
namespace {

enum MenuCommand : UINT { kCopyCommand = 1, kPasteCommand = 2 };

// The titles the copy gives the lines' blocks, so a copied plan pastes back onto the
// same lines although the copy leaves empty lines out.
gamefiles::LineTitles PlanLineTitles() {
    const gamefiles::ItemSetNames names = PlanItemSetNames(std::wstring());
    gamefiles::LineTitles titles;
    for (size_t n = 0; n < titles.size(); ++n) titles[n] = gamefiles::WideToUtf8(names.blockTitles[n]);
    return titles;
}

bool InPlanArea(int id) {
    int row = 0, column = 0;
    return (id >= kFirstPlanTab && id <= kLastPlanTab) || InSlotGrid(id, row, column) ||
           (id >= kFirstBlockRowLabel && id < kFirstBlockRowLabel + kBlockRows);
}

}  // namespace

void CDlgRedefineItem::CopyShownPlan() {
    const catalogue::ChampionInfo* champion = planEditor_.Champion();
    if (!champion || !planEditor_.CanApply()) return;
    // The document apply writes where today's game reads it: what the game client's
    // item-set import and the web editors take.
    const std::string text = gamefiles::BuildCurrentItemSetText(PlanItemSetNames(planEditor_.ItemSetTitle()),
                                                                planEditor_.Slots(), champion->numericId);
    const platform::ClipboardStatus status = platform::WriteClipboardText(Handle(), catalogue::Utf8ToWide(text));
    if (status != platform::ClipboardStatus::Done)
        Messages().Show(status == platform::ClipboardStatus::Busy ? kClipboardBusyNotice : kCopyFailedNotice,
                        kCopyCaption, kPlanNoticeStyle);
}

void CDlgRedefineItem::PasteIntoPlan() {
    if (!planEditor_.Champion()) return;
    const platform::ClipboardText read = platform::ReadClipboardText(Handle(), gamefiles::kMaxPastedItemSetBytes);
    if (read.status == platform::ClipboardStatus::Busy) {
        Messages().Show(kClipboardBusyNotice, kPasteCaption, kPlanNoticeStyle);
        return;
    }
    if (read.text.empty()) {
        Messages().Show(kNoClipboardTextNotice, kPasteCaption, kPlanNoticeStyle);
        return;
    }
    const gamefiles::PastedBuild build = gamefiles::ReadPastedItemSet(
        gamefiles::WideToUtf8(read.text), [this](int32_t id) { return FindItem(id) != nullptr; }, PlanLineTitles());
    std::wstring notice = PasteNoticeText(build);
    if (build.refusal == gamefiles::PasteRefusal::None) {
        const PasteOutcome outcome = planEditor_.Paste(build.lines);
        ShowPlanEditor();
        if (const std::optional<plans::PlanWriteStatus> refused = planEditor_.TakeRefusedWrite()) {
            Messages().Show(PlanNotSavedText(*refused, PlanFilePath()), kPasteCaption, kPlanNoticeStyle);
            return;
        }
        if (outcome == PasteOutcome::ReadOnly) {
            ReportRefusedWrite();
            return;
        }
        if (outcome == PasteOutcome::ReplacedUnsavedEdits) notice += ReplacedEditsNotice(planEditor_.ShownPlanName());
    }
    Messages().Show(notice, kPasteCaption, kPlanNoticeStyle);
}

bool CDlgRedefineItem::PlanClipboardKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || (msg.wParam != 'C' && msg.wParam != 'V')) return false;
    if (CurrentPage() != Page::Plans || ::GetKeyState(VK_CONTROL) >= 0 || ::GetKeyState(VK_MENU) < 0) return false;
    // A search field copies and pastes its own text.
    if (IsSearchField(msg.hwnd)) return false;
    if (msg.wParam == 'C')
        CopyShownPlan();
    else
        PasteIntoPlan();
    return true;
}

bool CDlgRedefineItem::PlanMenuAt(POINT client) {
    CUIControl* control = VisibleControlAt(client);
    if (!control || !InPlanArea(control->GetID()) || !planEditor_.Champion()) return false;
    platform::ScopedMenu menu(::CreatePopupMenu());
    if (!menu) return true;
    ::AppendMenuW(menu.Get(), MF_STRING | (planEditor_.CanApply() ? 0 : MF_GRAYED), kCopyCommand, kCopyMenuText);
    ::AppendMenuW(menu.Get(), MF_STRING, kPasteCommand, kPasteMenuText);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    const UINT command = static_cast<UINT>(
        ::TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, Handle(), nullptr));
    if (command == kCopyCommand) CopyShownPlan();
    if (command == kPasteCommand) PasteIntoPlan();
    return true;
}

}  // namespace mainwindow
