// Copying the shown build to the clipboard as the game's item-set JSON, and pasting
// one into my plans: by Ctrl+C and Ctrl+V on the plan page, and by the menu of the
// plan tabs and the slot area.
#include <string>

#include "catalogue/text_conversion.h"
#include "gamefiles/item_set_json.h"
#include "gamefiles/item_set_paste.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/plan_write_notices.h"
#include "models/paste_notice.h"
#include "platform/clipboard_text.h"
#include "platform/scoped_win.h"

namespace mainwindow {
namespace {

enum MenuCommand : UINT { kCopyCommand = 1, kPasteCommand = 2 };

std::string WideToUtf8(const std::wstring& text) {
    if (text.empty()) return std::string();
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr,
                              nullptr);
    return utf8;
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
    // The same document apply writes, so the game client or a web editor takes it alike.
    const std::string text = gamefiles::BuildItemSetText(planEditor_.Slots(), WideToUtf8(champion->Key));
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
    const gamefiles::PastedBuild build =
        gamefiles::ReadPastedItemSet(WideToUtf8(read.text), [this](int32_t id) { return FindItem(id) != nullptr; });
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
