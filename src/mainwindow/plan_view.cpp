// Drawing the plan editor: after every operation the page is set from the model,
// the source tabs, the plan tabs with their delete buttons, new/save/revert, the
// read-only hint, the thirty slots and the block totals.
#include "catalogue/item_picture_number.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "models/plan_slot_rules.h"
#include "uiframework/ui_button.h"
#include "uiframework/ui_label.h"

namespace mainwindow {
namespace {

// The quotation marks around the inner text are part of the string, and the tags are passed to the
// label as they stand. The rectangle below is given to the label together with this text, so a
// longer text has to fit its 330 by 15 area.
constexpr wchar_t kReadOnlyHint[] = L"您只能在“<a><b>我的方案</b></a>”中添加、修改、保存配置方案。";
constexpr RECT kReadOnlyHintRect{450, 510, 780, 525};
constexpr wchar_t kRenameToolTip[] = L"双击修改配置名称";
constexpr COLORREF kSlotOuterBorder = 0x4C3229;
constexpr COLORREF kSlotInnerBorder = 0xA0A0A0;
constexpr int kPlanTabPitch = 93;
// Both end ids count, hence the + 1. The ids between them must be consecutive, because
// ShowPlanTabs reaches tab i as kFirstPlanTab + i.
constexpr int kPlanTabCount = kLastPlanTab - kFirstPlanTab + 1;

// The indexes are not checked here: row must stay below kBlockRows and position below
// kSlotsPerRow, as the loops of the callers ensure.
int32_t SlotAt(const catalogue::ItemLines& slots, int row, int position) {
    return slots[static_cast<size_t>(row)][static_cast<size_t>(position)];
}

// The source tab that shows the source.
int SourceTabOf(PlanSource source) {
    // MyPlans leaves the switch and shares the final return, so a value outside the enumerators
    // also ends on the tab of the user's own plans.
    switch (source) {
        case PlanSource::DefaultBuild:
            return kDefaultBuildSource;
        case PlanSource::Recommended:
            return kRecommendedSource;
        case PlanSource::MyPlans:
            break;
    }
    return kMyPlansSource;
}

}  // namespace

// Redraws from planEditor_ alone and keeps no decisions of its own, so it can be called after any
// change to the model. Without a champion it returns at once and the controls keep what they
// showed.
void CDlgRedefineItem::ShowPlanEditor() {
    if (!planEditor_.Champion()) return;
    const int source = SourceTabOf(planEditor_.Source());
    // One pass checks the tab of the current source and unchecks the others. This needs the ids
    // from kDefaultBuildSource through kMyPlansSource to be an unbroken run of source tabs.
    for (int id = kDefaultBuildSource; id <= kMyPlansSource; ++id) SetChecked(id, id == source);
    ShowPlanTabs();
    if (CUIControl* newPlan = ControlById(kNewPlanButton)) newPlan->SetVisible(planEditor_.CanAddPlan());
    const bool modified = planEditor_.ShownPlanModified();
    for (int id : {kSaveButton, kRevertButton}) {
        if (CUIControl* button = ControlById(id)) {
            button->SetVisible(planEditor_.ShowsSaveAndRevert());
            button->SetEnabled(modified);
        }
    }
    ShowReadOnlyHint(planEditor_.ShowsReadOnlyHint());
    // Fetched once and handed to both functions, so the pictures and the totals come from the same
    // slots.
    const catalogue::ItemLines slots = planEditor_.Slots();
    ShowSlots(slots);
    ShowBlockTotals(slots);
}

void CDlgRedefineItem::ShowPlanTabs() {
    const std::vector<PlanTab> tabs = planEditor_.Tabs();
    const bool editable = planEditor_.TabsEditable();
    // Tab i and its delete button share the same offset from their first ids. With two plans, i =
    // 0 and 1 are shown and the remaining pairs are hidden; plans beyond kPlanTabCount get no tab.
    for (int i = 0; i < kPlanTabCount; ++i) {
        auto* tab = static_cast<CUIButton*>(ControlById(kFirstPlanTab + i));
        CUIControl* deleteButton = ControlById(kFirstDeletePlanButton + i);
        const bool shown = static_cast<size_t>(i) < tabs.size();
        // Done before the check for a missing tab, so the delete button is still hidden or shown
        // when its tab control does not exist.
        if (deleteButton) deleteButton->SetVisible(shown && editable);
        if (!tab) continue;
        tab->SetVisible(shown);
        // Must come before the lines below: for a hidden tab, i is past the end of tabs.
        if (!shown) continue;
        tab->SetText(tabs[static_cast<size_t>(i)].text.c_str());
        tab->SetCheck(tabs[static_cast<size_t>(i)].selected ? 1 : 0);
        tab->SetToolTip(editable ? kRenameToolTip : L"");
        // Editable tabs leave room on the right for their delete button.
        const int left = 385 + kPlanTabPitch * i;
        // For i = 2, left is 385 + 186 = 571 and the text ends at 651, 13 pixels before the text
        // of the next tab at 664. The zero rectangle replaces the one an editable plan may have
        // left.
        if (editable)
            tab->SetTextRect(left, 173, left + 80, 193);
        else
            tab->SetTextRect(0, 0, 0, 0);
    }
}

void CDlgRedefineItem::ShowReadOnlyHint(bool shown) {
    auto* hint = ControlById(kHintLabel);
    if (!hint) return;
    if (shown) {
        hint->SetPos(kReadOnlyHintRect);
        hint->SetText(kReadOnlyHint);
    } else {
        hint->SetText(L"");
    }
    hint->SetVisible(shown);
}

// The cast keeps a null slot null, so the check below also covers a control that was not found.
void CDlgRedefineItem::SetSlotItem(CUIControl* slot, int32_t itemId) {
    auto* label = static_cast<CUILabel*>(slot);
    if (!label) return;
    // An id the catalogue does not know is treated as an empty slot, for the picture as well as
    // for the user data stored at the end.
    if (!FindItem(itemId)) itemId = EMPTY_SLOT;
    // When loading fails the picture is removed, otherwise the slot would go on showing its
    // previous item.
    if (!label->LoadPicture(catalogue::ItemPictureNumber(itemId), resourceModule_, FALSE)) label->SetPicture(nullptr);
    label->SetUserData(static_cast<UINT_PTR>(itemId));
}

void CDlgRedefineItem::ShowSlots(const catalogue::ItemLines& slots) {
    const bool mine = planEditor_.SlotsEditable();
    for (int row = 0; row < kBlockRows; ++row) {
        for (int position = 0; position < kSlotsPerRow; ++position) {
            const int32_t id = SlotAt(slots, row, position);
            // A picture is loaded only for a slot whose item changed.
            if (!shownSlots_ || SlotAt(*shownSlots_, row, position) != id)
                SetSlotItem(ControlById(SlotLabelId(row, position)), id);
            // Drawing only ever hides a remove button, for an empty slot or a plan that cannot be
            // edited. It does not show one again when the slot is filled.
            if (CUIControl* remove = ControlById(SlotRemoveButtonId(row, position))) {
                if (id == 0 || !mine) remove->SetVisible(false);
            }
        }
    }
    // Stored after the loops, which compare against the previous drawing. While shownSlots_ is
    // unset, each slot is set whatever its id.
    shownSlots_ = slots;
}

// Adds up the prices row by row; an empty or unknown id adds nothing. Prices of 300 and 450 in one
// row give a caption with 750.
void CDlgRedefineItem::ShowBlockTotals(const catalogue::ItemLines& slots) {
    for (int row = 0; row < kBlockRows; ++row) {
        int total = 0;
        for (int position = 0; position < kSlotsPerRow; ++position) {
            const catalogue::ItemInfo* item = FindItem(SlotAt(slots, row, position));
            if (item) total += item->totalPrice;
            if (auto* slot = static_cast<CUILabel*>(ControlById(SlotLabelId(row, position)))) {
                // Borders are set on every drawing, not just for changed slots, and NoColor takes
                // away those of a slot that has become empty.
                slot->SetOuterBorderColor(item ? kSlotOuterBorder : NoColor);
                slot->SetInnerBorderColor(item ? kSlotInnerBorder : NoColor);
            }
        }
        if (auto* caption = static_cast<CUILabel*>(ControlById(kFirstBlockRowLabel + row))) {
            caption->SetText(BlockCaptionText(row, total).c_str());
            caption->SetLineGap(BlockLineGap(row));
        }
    }
}

}  // namespace mainwindow
