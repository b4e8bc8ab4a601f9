/*
 * Keeps a tooltip window filled and sized for one item at a time. ShowTip compares the new content
 * with the strings and picture kept from the last call, and only a difference leads to Rebuild,
 * which stores the content, fills the labels and measures the description. The measured rectangle
 * stays in descriptionRect_, and the price line and the window height are derived from it, so a
 * plain move reuses the last measurement. The labels must exist before text or pictures can
 * appear, so OnInitDialogWindow builds them; a missing label is skipped wherever it is used.
 */
#include "dialogs/dlg_item_tip.h"

#include "dialogs/layered_style.h"
#include "dialogs/picture_compare.h"
#include "dialogs/tip_placement.h"
#include "dialogs/tip_text_height.h"
#include "platform/scoped_win.h"
#include "uiframework/framework_resources.h"
#include "uiframework/framework_state.h"

namespace {

constexpr UINT kBackgroundPicture = 338;
constexpr UINT kFirstPicture = 105;  // shown until the first item
constexpr BYTE kTipAlpha = 240;
constexpr COLORREF kPictureFrame = RGB(41, 49, 75);
constexpr COLORREF kGold = RGB(218, 165, 87);
constexpr COLORREF kDescriptionColor = RGB(84, 111, 145);
// Its left edge, 748, lies well beyond the 251-pixel window width, so both labels stay out of view
// until Rebuild gives them real positions.
constexpr RECT kParkedRect{748, 0, 800, 22};  // description and price before the first show
constexpr int kMeasureFont = 1;

// Where the description goes: 195 wide from (45, 30), 70 high when it needs no room.
constexpr int kDescriptionLeft = 45;
constexpr int kDescriptionTop = 30;
// Right minus left must stay equal to kDescriptionWidth (240 - 45 = 195); otherwise the text would
// wrap at another width than the one it was measured for.
constexpr int kDescriptionRight = 240;
constexpr int kEmptyDescriptionBottom = 100;
// Price line and window height follow the description's height d.
constexpr int kPriceLeft = 45;
constexpr int kPriceRight = 245;
// The description ends at 30 + d, so the price line starts 4 pixels below it, is 16 high and
// leaves 5 pixels to the window's bottom edge.
constexpr int kPriceTopBelow = 34;     // price line top = d + 34
constexpr int kPriceBottomBelow = 50;  // price line bottom = d + 50
constexpr int kHeightBelow = 55;       // window height = d + 55

std::wstring NameMarkup(const std::wstring& name) {
    return L"<f 10>" + name + L"</f>";
}

}  // namespace

CDlgItemTip::CDlgItemTip() = default;

LRESULT CDlgItemTip::OnInitDialogWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    // The base makes the program's own module current; pictures come from the
    // resource module that was current before.
    const HMODULE resources = GetResourceModule();
    CSkinDialog::OnInitDialogWindow(msg, wParam, lParam, handled);
    // Has to come before LoadPictures and BuildControls, since both load pictures by number.
    SetResourceModule(resources);
    Manager().LoadPictures(kBackgroundPicture, kBackgroundPicture, kBackgroundPicture, kBackgroundPicture, nullptr);
    BuildControls();
    MakeLayered(Handle(), kTipAlpha);
    handled = TRUE;
    // No default focus: with no control to take it the dialog manager would focus
    // (and so activate) the hidden tooltip itself, away from the main window.
    return FALSE;
}

void CDlgItemTip::BuildControls() {
    if (CUILabel* picture = CreateLabel(kPictureLabelId, 5, 5, 40, 40)) {
        picture->LoadPicture(kFirstPicture, nullptr, TRUE);
        picture->SetOuterBorderColor(kPictureFrame);
    }
    if (CUILabel* name = CreateLabel(kNameLabelId, 45, 8, 245, 28)) name->SetTextColors(kGold, NoColor);
    if (CUILabel* description = CreateLabel(kDescriptionLabelId, kParkedRect.left, kParkedRect.top, kParkedRect.right,
                                            kParkedRect.bottom)) {
        description->SetTextStyle(0);
        description->SetTextColors(kDescriptionColor, NoColor);
        description->SetLineGap(kTipLineGap);
    }
    if (CUILabel* price =
            CreateLabel(kPriceLabelId, kParkedRect.left, kParkedRect.top, kParkedRect.right, kParkedRect.bottom)) {
        price->SetTextColors(kGold, NoColor);
    }
}

void CDlgItemTip::Notify(UINotification&) {}

// The message map chains to CSkinDialog first, so this sees only commands the base has left over.
LRESULT CDlgItemTip::OnCommand(UINT, WPARAM, LPARAM, BOOL&) {
    return 0;
}

// Measures the text after placeholder expansion, because the expanded string can be longer or
// shorter than the one passed in. Without a device context the result is 0, which Rebuild treats
// like an empty description.
int CDlgItemTip::MeasureDescription(const std::wstring& description) {
    platform::ScopedGetDc dc(Handle());
    if (!dc.Get()) return 0;
    FrameworkState& state = FrameworkState::Get();
    // Text extents depend on the font selected into the context, so this precedes measuring. Being
    // declared after dc, it is undone before the context is released.
    platform::ScopedSelect font(dc.Get(), state.GetFont(kMeasureFont));
    const TEXTMETRICW metrics = state.GetTextMetrics(kMeasureFont, dc.Get());
    const CStdString expanded = ExpandStringPlaceholders(description.c_str());
    HDC measuringDc = dc.Get();
    const TipTextMeasure measure = [measuringDc](const wchar_t* text, int count) {
        // Zeroed so that a failed extent call reports no size instead of stack garbage.
        SIZE size{};
        ::GetTextExtentPoint32W(measuringDc, text, count, &size);
        return TipTextExtent{size.cx, size.cy};
    };
    return MeasureTipTextHeight(std::wstring_view(expanded.GetData(), static_cast<size_t>(expanded.GetLength())),
                                kDescriptionWidth, TipTextFont{metrics.tmHeight, metrics.tmMaxCharWidth}, measure);
}

bool CDlgItemTip::ShowsAlready(Gdiplus::Bitmap* picture, const std::wstring& name, const std::wstring& description,
                               const std::wstring& priceLine) {
    // The flag makes the first call rebuild even if its strings equal the initially empty members.
    // The string tests come first, so pictures are compared only when all the text matches.
    if (!shownOnce_ || name != name_ || description != description_ || priceLine != priceLine_) return false;
    auto* label = static_cast<CUILabel*>(FindControl(kPictureLabelId));
    // With no picture label there is nothing a different picture could change, so matching text is
    // enough.
    return !label || SamePicture(picture, label->GetPicture());
}

void CDlgItemTip::Rebuild(Gdiplus::Bitmap* picture, const std::wstring& name, const std::wstring& description,
                          const std::wstring& priceLine) {
    name_ = name;
    description_ = description;
    priceLine_ = priceLine;
    shownOnce_ = true;

    if (auto* label = static_cast<CUILabel*>(FindControl(kPictureLabelId))) label->SetPicture(picture);
    if (auto* label = static_cast<CUILabel*>(FindControl(kNameLabelId))) label->SetText(NameMarkup(name).c_str());

    const int height = MeasureDescription(description);
    // A measured height of 60 gives a bottom of 90; a height of 0 gives 100, so d below is 60 or
    // 70.
    descriptionRect_ = RECT{kDescriptionLeft, kDescriptionTop, kDescriptionRight,
                            height != 0 ? kDescriptionTop + height : kEmptyDescriptionBottom};
    if (CUIControl* label = FindControl(kDescriptionLabelId)) {
        label->SetPos(descriptionRect_);
        label->SetText(description.c_str());
    }
    // With d = 60 the price line runs from 94 to 110 and ShowTip makes the window 115 high; with d
    // = 70 they are 104, 120 and 125.
    const int d = descriptionRect_.bottom - descriptionRect_.top;
    if (CUIControl* label = FindControl(kPriceLabelId)) {
        label->SetPos(RECT{kPriceLeft, d + kPriceTopBelow, kPriceRight, d + kPriceBottomBelow});
        label->SetText(priceLine.c_str());
    }
}

void CDlgItemTip::ShowTip(Gdiplus::Bitmap* picture, const std::wstring& name, const std::wstring& description,
                          const std::wstring& priceLine, const RECT& rect) {
    if (!Handle()) return;
    // Must be evaluated before Rebuild, which overwrites the members it compares against.
    const bool changed = !ShowsAlready(picture, name, description, priceLine);
    if (changed) Rebuild(picture, name, description, priceLine);
    const int d = descriptionRect_.bottom - descriptionRect_.top;
    const SIZE size{kWidth, d + kHeightBelow};
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the structure's size is filled in first.
    monitor.cbSize = sizeof(monitor);
    const POINT anchor{rect.left, rect.top};
    // Stays the position if the monitor query fails; otherwise PlaceTip chooses one from the
    // item's rectangle, the tooltip's size and the monitor's work area.
    POINT at = anchor;
    if (::GetMonitorInfoW(::MonitorFromPoint(anchor, MONITOR_DEFAULTTONEAREST), &monitor))
        at = dialogs::PlaceTip(rect, size, monitor.rcWork);
    // No flags: the tooltip also comes to the top of the z-order.
    ::SetWindowPos(Handle(), nullptr, at.x, at.y, size.cx, size.cy, 0);
    ::ShowWindow(Handle(), SW_SHOW);
    // Paints at once rather than at the next WM_PAINT, so the previous item's content does not
    // linger; a tooltip that only moved skips this.
    if (changed) ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
