// The detail area under the item grid: the selected item's picture, the row of
// items it builds into, and its recipe tree joined by drawn lines.
#include <algorithm>
#include <optional>
#include <vector>

#include "catalogue/item_picture_number.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "models/recipe_layout.h"
#include "platform/scoped_win.h"
#include "uiframework/gdiplus_include.h"
#include "uiframework/ui_label.h"

namespace mainwindow {
namespace {

// Both end ids are included, hence the + 1: ids 10 to 15 would make 6 slots.
constexpr int kBuildsIntoSlots = kLastBuildsIntoLabel - kFirstBuildsIntoLabel + 1;
// Left, top, right and bottom in client coordinates: a strip 390 wide and 60 high that is
// repainted before new lines are drawn.
constexpr RECT kRecipeBand{10, 500, 400, 560};
const Gdiplus::Color kRecipeLineColour(255, 41, 50, 76);
constexpr float kRecipeLineWidth = 2.0f;

// The component labels take the first kRecipeBranches ids, followed by one group of that size per
// component. With three branches, component 1 and index 2 would give 3 + 3 + 2 = 8 past the first
// label.
int SubComponentLabelId(int component, int index) {
    return kFirstRecipeLabel + kRecipeBranches + kRecipeBranches * component + index;
}

}  // namespace

void CDlgRedefineItem::ShowItemOnLabel(int labelId, int32_t itemId) {
    auto* label = static_cast<CUILabel*>(ControlById(labelId));
    if (!label) return;
    // If the picture fails to load, the old one is cleared, so the label cannot show one item's
    // picture while carrying another's id.
    if (!label->LoadPicture(catalogue::ItemPictureNumber(itemId), resourceModule_, FALSE)) label->SetPicture(nullptr);
    label->SetUserData(static_cast<UINT_PTR>(itemId));
    label->SetVisible(true);
}

void CDlgRedefineItem::HideControl(int id) {
    if (CUIControl* control = ControlById(id)) control->SetVisible(false);
}

void CDlgRedefineItem::MoveControl(int id, const RECT& rect) {
    if (CUIControl* control = ControlById(id)) control->SetPos(rect);
}

// Keeps one entry per child, in order, so positions match the component labels. Children with two
// components, with none and missing from the table give 2, 0 and an empty entry.
std::vector<std::optional<int>> CDlgRedefineItem::RecipeShape(const catalogue::ItemInfo& item) const {
    std::vector<std::optional<int>> shape;
    for (int32_t child : item.children) {
        const catalogue::ItemInfo* component = FindItem(child);
        shape.push_back(component ? std::optional<int>(static_cast<int>(component->children.size())) : std::nullopt);
    }
    return shape;
}

void CDlgRedefineItem::ShowItemDetails() {
    const catalogue::ItemInfo* item = selectedItem_;
    if (!item) return;
    ShowItemOnLabel(kSelectedItemPicture, item->id);

    // Slots past the last parent are hidden, or they would still show the previous item's; parents
    // beyond the last slot are not shown.
    for (int k = 0; k < kBuildsIntoSlots; ++k) {
        if (static_cast<size_t>(k) < item->parents.size())
            ShowItemOnLabel(kFirstBuildsIntoLabel + k, item->parents[static_cast<size_t>(k)]);
        else
            HideControl(kFirstBuildsIntoLabel + k);
    }

    const int count = static_cast<int>(item->children.size());
    const int left0 = ComponentsLeft(count);
    for (int j = 0; j < kRecipeBranches; ++j) {
        // An unused branch hides its whole lower row too, since the previous item may have filled
        // it.
        if (j >= count) {
            HideControl(kFirstRecipeLabel + j);
            for (int k = 0; k < kRecipeBranches; ++k) HideControl(SubComponentLabelId(j, k));
            continue;
        }
        const int32_t childId = item->children[static_cast<size_t>(j)];
        MoveControl(kFirstRecipeLabel + j, ComponentRect(left0, j));
        ShowItemOnLabel(kFirstRecipeLabel + j, childId);
        // A component the item table lacks leaves its own row as it was.
        const catalogue::ItemInfo* component = FindItem(childId);
        if (!component) continue;
        const int subCount = static_cast<int>(component->children.size());
        const int left1 = SubComponentsLeft(left0, j, subCount);
        for (int k = 0; k < kRecipeBranches; ++k) {
            const int labelId = SubComponentLabelId(j, k);
            // Moved even when about to be hidden, so position depends only on the current layout.
            MoveControl(labelId, SubComponentRect(left1, k));
            if (k < subCount)
                ShowItemOnLabel(labelId, component->children[static_cast<size_t>(k)]);
            else
                HideControl(labelId);
        }
    }

    // RDW_UPDATENOW finishes the erase and repaint of the band before the call returns. Lines
    // drawn earlier would be wiped by it, and the previous item's lines would stay without it.
    platform::ScopedGetDc dc(Handle());
    ::RedrawWindow(Handle(), &kRecipeBand, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    DrawRecipeLines(dc.Get());
}

// Draws on whatever context it is given, using client coordinates. It returns quietly without a
// selected item or a context.
void CDlgRedefineItem::DrawRecipeLines(HDC dc) {
    if (!selectedItem_ || !dc) return;
    // Back on the plan page the details stay hidden until an item is chosen again;
    // lines without their pictures would join nothing.
    CUIControl* root = ControlById(kSelectedItemPicture);
    if (!root || !root->IsVisible()) return;
    Gdiplus::Graphics graphics(dc);
    Gdiplus::Pen pen(kRecipeLineColour, kRecipeLineWidth);
    // The shape is rebuilt from the item table at each draw, so no line positions are stored that
    // could fall behind the selection.
    for (const LineSegment& line : RecipeLines(RecipeShape(*selectedItem_))) {
        graphics.DrawLine(&pen, static_cast<INT>(line.from.x), static_cast<INT>(line.from.y),
                          static_cast<INT>(line.to.x), static_cast<INT>(line.to.y));
    }
}

}  // namespace mainwindow
