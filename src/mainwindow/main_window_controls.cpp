// The main window's face: every framework control of the control table, the two
// thumbnail lists and the auxiliary popups, in creation order.
#include <memory>

#include "dialogs/dlg_item_drag.h"
#include "dialogs/dlg_item_tip.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/search_layout.h"
#include "plans/item_lines.h"
#include "thumblist/list_thum.h"
#include "uiframework/framework_resources.h"

namespace mainwindow {
namespace {

struct GridSettings {
    RECT rect;
    int columns;
    int gapX, gapY;
    int cellWidth, cellHeight;
    COLORREF background;
    bool drag, hoverNotify, overlay, shown;
};

constexpr GridSettings kChampionGrid{{6, 94, 795, 594}, 10, 5, 9, 72, 91, RGB(19, 24, 37), false, false, false, true};
constexpr GridSettings kItemGrid{kItemGridRect, 2, 6, 5, 162, 42, RGB(27, 34, 52), true, true, true, false};
constexpr UINT kScrollSkinPicture = 112;
constexpr int kScrollBarWidth = 17;
constexpr int kScrollArrowLength = 18;
constexpr RECT kAddButtonRect{139, 19, 159, 39};
constexpr UINT kAddButtonPicture = 331;

std::wstring EntryText(const ControlEntry& entry, const std::wstring& resourceText) {
    std::wstring text = entry.text ? entry.text : resourceText;
    if (!entry.textFormat) return text;
    std::wstring formatted = entry.textFormat;
    const size_t at = formatted.find(L"%s");
    if (at != std::wstring::npos) formatted.replace(at, 2, text);
    return formatted;
}

std::unique_ptr<CListThum> MakeGrid(const GridSettings& settings, HWND parent, HMODULE module) {
    auto grid = std::make_unique<CListThum>();
    grid->SetColumnCount(settings.columns);
    grid->SetItemSpace(settings.gapX, settings.gapY);
    grid->SetItemRect(0, 0, settings.cellWidth, settings.cellHeight);
    grid->SetBkColor(settings.background);
    std::unique_ptr<Gdiplus::Bitmap> skin;
    LoadPngPicture(skin, kScrollSkinPicture, module);
    grid->SetScrollSkin(skin.get(), kScrollBarWidth, kScrollArrowLength);
    grid->SetHoverFocus(true);
    grid->EnableDrag(settings.drag);
    grid->EnableHoverNotify(settings.hoverNotify);
    grid->EnableOverlay(settings.overlay);
    if (settings.overlay) {
        grid->SetOverlayRect(kAddButtonRect.left, kAddButtonRect.top, kAddButtonRect.right, kAddButtonRect.bottom);
        std::unique_ptr<Gdiplus::Bitmap> addButton;
        LoadPngPicture(addButton, kAddButtonPicture, module);
        grid->SetOverlayImage(addButton.get());
    }
    grid->Create(settings.rect, parent, 0, 1);
    if (!settings.shown && grid->GetHwnd()) ::ShowWindow(grid->GetHwnd(), SW_HIDE);
    return grid;
}

}  // namespace

void CDlgRedefineItem::BuildControls() {
    if (!Root()) return;
    RECT client{};
    ::GetClientRect(Handle(), &client);
    Root()->SetPos(client);

    // The champion worker starts once its grid exists (it needs to know how many
    // cells the first screen shows) and makes that screen's strips while the
    // rest of the face is built.
    CreateLists();
    StartPictureWorkers();
    for (const ControlEntry& entry : ControlsBeforeLists()) CreateControl(entry);
    CreateControl(HintLineEntry());
    CreateSearchFields();
    // The ghost is made with the face, while the window is still hidden: the
    // dialog manager activates it once as it is made, and under Wine a popup that
    // has never been active does not follow a drag. Made later it would take the
    // activation from the shown window.
    MakeDragGhost();
}

void CDlgRedefineItem::CreateControl(const ControlEntry& entry) {
    const RECT& r = entry.rect;
    const std::wstring text = EntryText(entry, entry.textString ? ResourceString(entry.textString) : std::wstring());
    const bool hasText = entry.text || entry.textString;
    CUIControl* control = nullptr;
    if (entry.kind == ControlKind::Button) {
        CUIButton* button = CreateButton(entry.id, r.left, r.top, r.right, r.bottom, hasText ? text.c_str() : nullptr);
        if (!button) return;
        if (entry.picture) button->LoadPicture(entry.picture, resourceModule_);
        if (entry.hasTextColors)
            button->SetTextColors(entry.textColors[0], entry.textColors[1], entry.textColors[2], entry.textColors[3]);
        if (entry.checkKind) button->SetCheckKind(entry.checkKind);
        if (entry.groupFirst) button->SetGroup(entry.groupFirst, entry.groupLast);
        if (entry.textRect.right) {
            button->SetTextRect(entry.textRect.left, entry.textRect.top, entry.textRect.right, entry.textRect.bottom);
        }
        if (entry.checked) button->SetCheck(1);
        control = button;
    } else {
        CUILabel* label = CreateLabel(entry.id, r.left, r.top, r.right, r.bottom, hasText ? text.c_str() : nullptr);
        if (!label) return;
        if (entry.picture) label->LoadPicture(entry.picture, resourceModule_, TRUE);
        if (entry.pictureIsLink) label->SetPictureIsLink(true);
        if (entry.hasTextColors) label->SetTextColors(entry.textColors[0], kUnsetColor);
        if (entry.backColor != kUnsetColor) label->SetBackColor(entry.backColor);
        if (entry.outerBorder != kUnsetColor) label->SetOuterBorderColor(entry.outerBorder);
        if (entry.innerBorder != kUnsetColor) label->SetInnerBorderColor(entry.innerBorder);
        if (entry.hasTextStyle) label->SetTextStyle(entry.textStyle);
        if (entry.lineGap >= 0) label->SetLineGap(entry.lineGap);
        control = label;
    }
    if (entry.disabled) control->SetEnabled(false);
    if (entry.hidden) control->SetVisible(false);
}

void CDlgRedefineItem::CreateLists() {
    championGrid_ = MakeGrid(kChampionGrid, Handle(), resourceModule_);
    itemGrid_ = MakeGrid(kItemGrid, Handle(), resourceModule_);
}

void CDlgRedefineItem::EnsureAuxiliaryWindows() {
    if (!Handle()) return;
    // Both wait hidden; the ghost shows no item until the first drag. The tooltip
    // is not needed for the first screen and is made once it is up, and so is the
    // ghost's empty-slot picture: the first JPEG decoded on this thread starts the
    // system's image codecs, some 15 to 20 ms.
    MakeDragGhost();
    // Item 0: no item was ever given.
    if (dragGhost_ && dragGhost_->GetHWND() && dragGhost_->GetDragItem() == 0)
        dragGhost_->SetDragItem(plans::EMPTY_SLOT);
    if (!itemTip_) {
        itemTip_ = std::make_unique<CDlgItemTip>();
        if (itemTip_->CreateModeless(Handle())) ::ShowWindow(itemTip_->GetHWND(), SW_HIDE);
    }
}

void CDlgRedefineItem::MakeDragGhost() {
    if (dragGhost_ || !Handle()) return;
    dragGhost_ = std::make_unique<CDlgItemDrag>();
    dragGhost_->CreateModeless(Handle());
}

CDlgItemDrag* CDlgRedefineItem::DragGhost() {
    EnsureAuxiliaryWindows();
    return dragGhost_.get();
}

CDlgItemTip* CDlgRedefineItem::ItemTip() {
    EnsureAuxiliaryWindows();
    return itemTip_.get();
}

}  // namespace mainwindow
