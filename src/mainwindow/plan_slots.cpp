// The thirty plan slots: showing a plan in them, reading them back into the
// edited plan, and the edits made in them (add, remove).
#include "catalogue/item_picture_number.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/plan_slot_rules.h"
#include "uiframework/ui_label.h"

namespace mainwindow {

catalogue::ItemLines CDlgRedefineItem::SlotIds() {
    catalogue::ItemLines slots{};
    for (int row = 0; row < kBlockRows; ++row) {
        for (int position = 0; position < kSlotsPerRow; ++position) {
            CUIControl* slot = ControlById(SlotLabelId(row, position));
            slots[static_cast<size_t>(row)][static_cast<size_t>(position)] =
                slot ? static_cast<int32_t>(slot->GetUserData()) : EMPTY_SLOT;
        }
    }
    return slots;
}

void CDlgRedefineItem::SetSlotItem(CUIControl* slot, int32_t itemId) {
    auto* label = static_cast<CUILabel*>(slot);
    if (!label) return;
    const catalogue::ItemInfo* item = FindItem(itemId);
    if (!item) itemId = EMPTY_SLOT;
    if (!label->LoadPicture(catalogue::ItemPictureNumber(itemId), resourceModule_, FALSE)) label->SetPicture(nullptr);
    label->SetUserData(static_cast<UINT_PTR>(itemId));
}

void CDlgRedefineItem::ShowPlan(const catalogue::BuildPlan* plan) {
    for (int row = 0; row < kBlockRows; ++row) {
        for (int position = 0; position < kSlotsPerRow; ++position) {
            const int32_t id =
                plan ? plan->ShownLines()[static_cast<size_t>(row)][static_cast<size_t>(position)] : EMPTY_SLOT;
            SetSlotItem(ControlById(SlotLabelId(row, position)), id);
        }
    }
}

void CDlgRedefineItem::ReadSlots(catalogue::BuildPlan& plan) {
    plan.editedLines = PlanLinesFromSlots(SlotIds());
}

void CDlgRedefineItem::PlanEdited() {
    catalogue::ChampionInfo* champion = currentChampion_;
    if (!champion || planSource_ != kMyPlansSource) return;
    if (!champion->userPlans.empty()) {
        const int i = myPlanTab_ - kFirstPlanTab;
        if (i >= 0 && static_cast<size_t>(i) < champion->userPlans.size()) {
            catalogue::BuildPlan& plan = champion->userPlans[static_cast<size_t>(i)];
            ReadSlots(plan);
            plan.modified = plan.editedLines == plan.savedLines ? 0 : 1;
        }
    } else {
        // The first edit of a champion without plans makes plan 1 (stored empty
        // until the user saves) and carries the edit over into it.
        ReadSlots(scratchPlan_);
        scratchPlan_.modified = 1;
        scratchPlan_.name = NewPlanName(1);
        NewPlan();
        if (!champion->userPlans.empty()) {
            champion->userPlans[0] = scratchPlan_;
            ShowPlan(&champion->userPlans[0]);
        }
        // The edit now lives in plan 1; a scratch plan left marked as edited would
        // offer save and revert to the next champion without plans.
        scratchPlan_ = catalogue::BuildPlan();
    }
    RefreshPlanState();
}

void CDlgRedefineItem::ClearSlot(int removeButtonId) {
    SetSlotItem(ControlById(removeButtonId - kSlotRemoveOffset), EMPTY_SLOT);
    PlanEdited();
}

void CDlgRedefineItem::AddItemToPlan(int itemId, int command) {
    if (!EnsureMyPlans()) return;
    if (const std::optional<SlotPosition> free = FirstFreeSlot(SlotIds(), command))
        SetSlotItem(ControlById(SlotLabelId(free->row, free->position)), itemId);
    PlanEdited();
}

}  // namespace mainwindow
