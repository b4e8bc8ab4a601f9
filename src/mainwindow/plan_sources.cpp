// The plan editor's sources and tabs: the default build, the recommended builds
// and the user's own plans, the tabs of the shown list, and the state of save,
// revert and the block totals.
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/plan_slot_rules.h"
#include "uiframework/ui_button.h"
#include "uiframework/ui_label.h"

namespace mainwindow {
namespace {

constexpr wchar_t kReadOnlyHint[] = L"您只能在“<a><b>我的方案</b></a>”中添加、修改、保存配置方案。";
constexpr RECT kReadOnlyHintRect{450, 510, 780, 525};
constexpr wchar_t kRenameToolTip[] = L"双击修改配置名称";
constexpr COLORREF kSlotOuterBorder = 0x4C3229;
constexpr COLORREF kSlotInnerBorder = 0xA0A0A0;
constexpr int kPlanTabPitch = 93;
// Added to a tab's id this gives the id of its delete button, so both id ranges must run in the
// same order.
constexpr int kDeleteButtonOffset = kFirstDeletePlanButton - kFirstPlanTab;

}  // namespace

// Points into the champion's own record, so the result must not be kept across a change to that
// list. Null means no champion or the default build, which has no tabs.
const std::vector<catalogue::BuildPlan>* CDlgRedefineItem::ShownPlanList() const {
    if (!currentChampion_) return nullptr;
    if (planSource_ == kRecommendedSource) return &currentChampion_->recommendedBuilds;
    if (planSource_ == kMyPlansSource) return &currentChampion_->userPlans;
    return nullptr;
}

void CDlgRedefineItem::ShowReadOnlyHint() {
    auto* hint = ControlById(kHintLabel);
    if (!hint) return;
    hint->SetPos(kReadOnlyHintRect);
    hint->SetText(kReadOnlyHint);
    hint->SetVisible(true);
}

// Switches the tabs and buttons to a source and returns false only without a champion. For a
// filled list it selects no tab and leaves the slots as they were; EnsureMyPlans and LinkToMyPlans
// follow it with SelectPlanTab, which fills them.
bool CDlgRedefineItem::SelectPlanSource(int sourceId) {
    catalogue::ChampionInfo* champion = currentChampion_;
    if (!champion) return false;
    if (sourceId == kDefaultBuildSource) {
        const catalogue::BuildPlan shown = champion->defaultBuild;
        ShowPlan(&shown);
        // Hides by number, so every id from the first tab to the new-plan button must belong to
        // controls that the default build does not use.
        for (int id = kFirstPlanTab; id <= kNewPlanButton; ++id) HideControl(id);
        RefreshBlockTotals();
        ShowReadOnlyHint();
    } else if (sourceId == kRecommendedSource) {
        FillPlanTabs(champion->recommendedBuilds, false);
        ShowReadOnlyHint();
    } else if (sourceId == kMyPlansSource) {
        FillPlanTabs(champion->userPlans, true);
        // SelectPlanTab leaves the slots alone when the list is empty, so they are cleared here;
        // otherwise the previous source's items would stay on show.
        if (champion->userPlans.empty()) ShowPlan(nullptr);
        SetChecked(kMyPlansSource, true);
        if (CUIControl* hint = ControlById(kHintLabel)) {
            hint->SetText(L"");
            hint->SetVisible(false);
        }
    }
    const bool mine = sourceId == kMyPlansSource;
    // FillPlanTabs has set this button by list length alone; this hides it again for the
    // recommended builds, which take no new plans.
    if (CUIControl* newPlan = ControlById(kNewPlanButton))
        newPlan->SetVisible(mine && champion->userPlans.size() < catalogue::kMaxUserPlans);
    if (CUIControl* save = ControlById(kSaveButton)) save->SetVisible(mine);
    if (CUIControl* revert = ControlById(kRevertButton)) revert->SetVisible(mine);
    // Set before any SelectPlanTab call, because ShownPlanList and the remembered tab both depend
    // on it.
    planSource_ = sourceId;
    return true;
}

// Reuses the same row of tab buttons for either list. Tabs past the end of the list are hidden
// with their delete buttons, and the others are left unchecked until SelectPlanTab checks one.
void CDlgRedefineItem::FillPlanTabs(const std::vector<catalogue::BuildPlan>& list, bool editable) {
    if (CUIControl* newPlan = ControlById(kNewPlanButton)) newPlan->SetVisible(list.size() < catalogue::kMaxUserPlans);
    for (int i = 0; i <= kLastPlanTab - kFirstPlanTab; ++i) {
        auto* tab = static_cast<CUIButton*>(ControlById(kFirstPlanTab + i));
        CUIControl* deleteButton = ControlById(kFirstDeletePlanButton + i);
        if (static_cast<size_t>(i) >= list.size()) {
            if (tab) tab->SetVisible(false);
            if (deleteButton) deleteButton->SetVisible(false);
            continue;
        }
        if (deleteButton) deleteButton->SetVisible(editable);
        if (!tab) continue;
        const catalogue::BuildPlan& plan = list[static_cast<size_t>(i)];
        tab->SetVisible(true);
        tab->SetText(PlanTabText(plan.name, editable && plan.modified).c_str());
        tab->SetCheck(0);
        tab->SetToolTip(editable ? kRenameToolTip : L"");
        // Editable tabs leave room on the right for their delete button.
        const int left = 385 + kPlanTabPitch * i;
        if (editable)
            tab->SetTextRect(left, 173, left + 80, 193);
        else
            tab->SetTextRect(0, 0, 0, 0);
    }
}

// Shows one plan of the current source and remembers its tab for that source. The slots are filled
// before RefreshPlanState runs, since the block totals are read back from them.
void CDlgRedefineItem::SelectPlanTab(int tabId) {
    const std::vector<catalogue::BuildPlan>* list = ShownPlanList();
    if (!list) return;
    int i = tabId - kFirstPlanTab;
    // An id outside the list falls back to the first tab: with two plans, an index of 5 becomes 0.
    if (i < 0 || static_cast<size_t>(i) >= list->size()) {
        i = 0;
        tabId = kFirstPlanTab;
    }
    if (!list->empty()) {
        const catalogue::BuildPlan shown = (*list)[static_cast<size_t>(i)];
        ShowPlan(&shown);
    }
    if (planSource_ == kRecommendedSource)
        gamePlanTab_ = tabId;
    else
        myPlanTab_ = tabId;
    if (!list->empty()) {
        if (CUIControl* tab = ControlById(tabId)) tab->SetVisible(true);
        SetChecked(tabId, true);
        if (planSource_ == kMyPlansSource) {
            if (CUIControl* deleteButton = ControlById(tabId + kDeleteButtonOffset)) deleteButton->SetVisible(true);
        }
    }
    RefreshPlanState();
}

void CDlgRedefineItem::RefreshPlanState() {
    catalogue::ChampionInfo* champion = currentChampion_;
    if (!champion) return;
    int i = 0;
    if (planSource_ == kRecommendedSource) {
        // 0 means that no tab has been chosen yet; it becomes the first tab so that the
        // subtraction gives index 0.
        if (gamePlanTab_ == 0) gamePlanTab_ = kFirstPlanTab;
        i = gamePlanTab_ - kFirstPlanTab;
    } else if (planSource_ == kMyPlansSource) {
        if (myPlanTab_ == 0) myPlanTab_ = kFirstPlanTab;
        i = myPlanTab_ - kFirstPlanTab;
    }
    bool modified = false;
    std::wstring caption;
    // Without user plans the scratch plan supplies the mark and the caption.
    if (champion->userPlans.empty()) {
        modified = scratchPlan_.modified != 0;
        caption = scratchPlan_.name;
    } else if (i >= 0 && static_cast<size_t>(i) < champion->userPlans.size()) {
        const catalogue::BuildPlan& plan = champion->userPlans[static_cast<size_t>(i)];
        modified = plan.modified != 0;
        caption = PlanTabText(plan.name, modified);
    }
    if (CUIControl* save = ControlById(kSaveButton)) save->SetEnabled(modified);
    if (CUIControl* revert = ControlById(kRevertButton)) revert->SetEnabled(modified);
    if (planSource_ == kMyPlansSource) {
        if (CUIControl* tab = ControlById(kFirstPlanTab + i)) tab->SetText(caption.c_str());
    }
    RefreshBlockTotals();
}

// Sums the prices of what the slot labels hold now, so call it after the slots change. A slot
// without a known item adds nothing and loses its borders: items at 300 and 450 with the rest
// empty give 750.
void CDlgRedefineItem::RefreshBlockTotals() {
    const catalogue::ItemLines slots = SlotIds();
    for (int row = 0; row < kBlockRows; ++row) {
        int total = 0;
        for (int position = 0; position < kSlotsPerRow; ++position) {
            auto* slot = static_cast<CUILabel*>(ControlById(SlotLabelId(row, position)));
            if (!slot) continue;
            const catalogue::ItemInfo* item = FindItem(slots[static_cast<size_t>(row)][static_cast<size_t>(position)]);
            if (item) total += item->totalPrice;
            slot->SetOuterBorderColor(item ? kSlotOuterBorder : NoColor);
            slot->SetInnerBorderColor(item ? kSlotInnerBorder : NoColor);
        }
        if (auto* caption = static_cast<CUILabel*>(ControlById(kFirstBlockRowLabel + row))) {
            caption->SetText(BlockCaptionText(row, total).c_str());
            caption->SetLineGap(BlockLineGap(row));
        }
    }
}

// Lets an edit begin from any source: once my plans are shown, the remembered tab is selected
// again so that the slots hold that plan before the edit reads them. Returns false only without a
// champion.
bool CDlgRedefineItem::EnsureMyPlans() {
    if (planSource_ == kMyPlansSource) return true;
    if (!SelectPlanSource(kMyPlansSource)) return false;
    const size_t count = currentChampion_->userPlans.size();
    const int i = myPlanTab_ - kFirstPlanTab;
    if (count > 0 && (myPlanTab_ == 0 || (i >= 0 && static_cast<size_t>(i) < count))) {
        if (myPlanTab_ == 0) myPlanTab_ = kFirstPlanTab;
        SelectPlanTab(myPlanTab_);
        return true;
    }
    // With no plans there is no tab to select and the slots are already cleared; 0 lets
    // RefreshPlanState choose the first tab later.
    myPlanTab_ = 0;
    return true;
}

// Goes to the first plan, whereas EnsureMyPlans returns to the remembered one.
void CDlgRedefineItem::LinkToMyPlans() {
    SelectPlanSource(kMyPlansSource);
    CUIControl* firstTab = ControlById(kFirstPlanTab);
    // FillPlanTabs hides the first tab when the list is empty, so its visibility tells whether
    // there is a plan to select.
    if (!firstTab || !firstTab->IsVisible()) return;
    SelectPlanTab(kFirstPlanTab);
    SetChecked(kFirstPlanTab, true);
}

}  // namespace mainwindow
