// The main window's face: every framework control of the control table, the two
// thumbnail lists and the auxiliary popups, in creation order.
#include <memory>

#include "dialogs/dlg_item_drag.h"
#include "dialogs/dlg_item_tip.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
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
constexpr GridSettings kItemGrid{{11, 100, 363, 380}, 2, 6, 5, 162, 42, RGB(27, 34, 52), true, true, true, false};
constexpr UINT kScrollSkinPicture = 112;
constexpr int kScrollBarWidth = 17;
constexpr int kScrollArrowLength = 18;
constexpr RECT kAddButtonRect{139, 19, 159, 39};
constexpr UINT kAddButtonPicture = 331;

std::wstring SpecText(const ControlSpec& spec, const std::wstring& resourceText) {
    std::wstring text = spec.text ? spec.text : resourceText;
    if (!spec.textFormat) return text;
    std::wstring formatted = spec.textFormat;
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

    for (const ControlSpec& spec : ControlsBeforeLists()) CreateControl(spec);
    CreateLists();
    CreateAuxiliaryWindows();
    CreateControl(HintLineSpec());
}

void CDlgRedefineItem::CreateControl(const ControlSpec& spec) {
    const RECT& r = spec.rect;
    const std::wstring text = SpecText(spec, spec.textString ? ResourceString(spec.textString) : std::wstring());
    const bool hasText = spec.text || spec.textString;
    CUIControl* control = nullptr;
    if (spec.kind == ControlKind::Button) {
        CUIButton* button = CreateButton(spec.id, r.left, r.top, r.right, r.bottom, hasText ? text.c_str() : nullptr);
        if (!button) return;
        if (spec.picture) button->LoadPicture(spec.picture, resourceModule_);
        if (spec.hasTextColors)
            button->SetTextColors(spec.textColors[0], spec.textColors[1], spec.textColors[2], spec.textColors[3]);
        if (spec.checkKind) button->SetCheckKind(spec.checkKind);
        if (spec.groupFirst) button->SetGroup(spec.groupFirst, spec.groupLast);
        if (spec.textRect.right) {
            button->SetTextRect(spec.textRect.left, spec.textRect.top, spec.textRect.right, spec.textRect.bottom);
        }
        if (spec.checked) button->SetCheck(1);
        control = button;
    } else {
        CUILabel* label = CreateLabel(spec.id, r.left, r.top, r.right, r.bottom, hasText ? text.c_str() : nullptr);
        if (!label) return;
        if (spec.picture) label->LoadPicture(spec.picture, resourceModule_, TRUE);
        if (spec.pictureIsLink) label->SetPictureIsLink(true);
        if (spec.hasTextColors) label->SetTextColors(spec.textColors[0], kUnsetColor);
        if (spec.backColor != kUnsetColor) label->SetBackColor(spec.backColor);
        if (spec.outerBorder != kUnsetColor) label->SetOuterBorderColor(spec.outerBorder);
        if (spec.innerBorder != kUnsetColor) label->SetInnerBorderColor(spec.innerBorder);
        if (spec.hasTextStyle) label->SetTextStyle(spec.textStyle);
        if (spec.lineGap >= 0) label->SetLineGap(spec.lineGap);
        control = label;
    }
    if (spec.disabled) control->SetEnabled(false);
    if (spec.hidden) control->SetVisible(false);
}

void CDlgRedefineItem::CreateLists() {
    championGrid_ = MakeGrid(kChampionGrid, Handle(), resourceModule_);
    itemGrid_ = MakeGrid(kItemGrid, Handle(), resourceModule_);
}

void CDlgRedefineItem::CreateAuxiliaryWindows() {
    // Both wait hidden; the ghost shows no item until the first drag.
    dragGhost_ = std::make_unique<CDlgItemDrag>();
    if (dragGhost_->CreateModeless(Handle())) dragGhost_->SetDragItem(plans::EMPTY_SLOT);
    itemTip_ = std::make_unique<CDlgItemTip>();
    if (itemTip_->CreateModeless(Handle())) ::ShowWindow(itemTip_->GetHWND(), SW_HIDE);
}

}  // namespace mainwindow
