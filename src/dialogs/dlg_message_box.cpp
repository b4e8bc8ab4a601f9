#include "dialogs/dlg_message_box.h"

#include <windowsx.h>

#include "dialogs/message_box_icon.h"
#include "dialogs/message_box_layout.h"
#include "dialogs/message_box_skin.h"
#include "uiframework/framework_resources.h"
#include "uiframework/framework_state.h"
#include "uiframework/markup_text.h"

namespace {

// The size and outline the box has before its layout replaces them.
constexpr int kInitialWidth = 536;
constexpr int kInitialHeight = 265;
constexpr int kInitialRound = 6;
// The text is measured in colour 26 over this box.
constexpr int kMeasureColor = 26;
constexpr RECT kMeasureBox{0, 0, 9999, 100};
// The caption can be dragged in this strip, less a band at its right end (the close button).
constexpr int kDragStripHeight = 31;
constexpr int kDragStripRightCut = 100;

SIZE PictureSize(Gdiplus::Bitmap* picture) {
    if (!picture) return SIZE{0, 0};
    return SIZE{static_cast<LONG>(picture->GetWidth()), static_cast<LONG>(picture->GetHeight())};
}

RECT WorkAreaNear(HWND wnd) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfoW(::MonitorFromWindow(wnd, MONITOR_DEFAULTTONEAREST), &info)) return info.rcWork;
    RECT area{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

}  // namespace

DlgMessgeBox::DlgMessgeBox(UINT templateId, HMODULE module) : CSkinDialog(templateId), module_(module) {}

DlgMessgeBox::~DlgMessgeBox() = default;

LRESULT DlgMessgeBox::OnInitDialogWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    const HMODULE current = GetResourceModule();
    CSkinDialog::OnInitDialogWindow(msg, wParam, lParam, handled);
    SetResourceModule(module_ ? module_ : current);
    ::SetWindowPos(Handle(), nullptr, 0, 0, kInitialWidth, kInitialHeight, SWP_NOZORDER | SWP_NOMOVE);
    SetRoundShape(kInitialRound);
    // The caption strip is drawn; the window carries the caption as its title
    // too, so that the box can be told apart by it like the system's own.
    ::SetWindowTextW(Handle(), caption_);
    BuildControls();
    handled = TRUE;
    return TRUE;
}

SIZE DlgMessgeBox::MeasureText() {
    HDC dc = Manager().GetHostDC();
    if (!dc || text_.IsEmpty()) return SIZE{0, 0};
    auto measure = [&](const wchar_t* text) {
        RECT box = kMeasureBox;
        DrawMarkupTextIndexed(dc, &Manager(), box, text, kMeasureColor, kNoColorIndex, nullptr, nullptr, DT_CALCRECT);
        return box;
    };
    // A measuring pass reports where its last line ends, so the width is taken
    // as the widest of the text up to the end of each line: a first line longer
    // than the last would otherwise be cut off.
    const RECT whole = measure(text_);
    LONG width = whole.right - whole.left;
    for (int end = text_.Find(L'\n'); end >= 0; end = text_.Find(L'\n', end + 1)) {
        const RECT upToLine = measure(text_.Left(end));
        width = std::max(width, upToLine.right - upToLine.left);
    }
    return SIZE{width, whole.bottom - whole.top};
}

void DlgMessgeBox::CentreOnOwner() {
    RECT self{};
    ::GetWindowRect(Handle(), &self);
    const int width = self.right - self.left;
    const int height = self.bottom - self.top;
    HWND owner = ::GetWindow(Handle(), GW_OWNER);
    const RECT work = WorkAreaNear(owner ? owner : Handle());
    RECT centre = work;
    if (owner && ::IsWindowVisible(owner) && !::IsIconic(owner)) ::GetWindowRect(owner, &centre);
    int x = (centre.left + centre.right - width) / 2;
    int y = (centre.top + centre.bottom - height) / 2;
    // Keep the box on the screen, as the window-centring operation does.
    if (x + width > work.right) x = work.right - width;
    if (x < work.left) x = work.left;
    if (y + height > work.bottom) y = work.bottom - height;
    if (y < work.top) y = work.top;
    ::SetWindowPos(Handle(), nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
}

void DlgMessgeBox::BuildControls() {
    const MessageBoxSkin& skin = TheMessageBoxSkin();
    FrameworkState& state = FrameworkState::Get();
    const SIZE text = MeasureText();

    icon_ = ExtractSystemIcon(MessageBoxIconIndex(style_));
    iconPicture_ = IconToPicture(icon_.Get());
    const SIZE icon = PictureSize(iconPicture_.get());

    const MessageBoxLayout layout = LayOutMessageBox(skin, text, icon, PictureSize(state.CloseButtonStrip()), style_);
    ::SetWindowPos(Handle(), nullptr, 0, 0, layout.width, layout.height, SWP_NOZORDER | SWP_NOMOVE);
    ::SetWindowRgn(Handle(),
                   ::CreatePolygonRgn(layout.outline.data(), static_cast<int>(layout.outline.size()), ALTERNATE), TRUE);
    CentreOnOwner();
    ::SetWindowPos(Handle(), nullptr, 0, 0, layout.width, layout.height, SWP_NOMOVE);

    const RECT& c = layout.caption;
    if (CUILabel* caption = CreateLabel(kMsgBoxCaptionId, c.left, c.top, c.right, c.bottom, caption_)) {
        caption->SetTextStyle(skin.titleAlign);
        caption->SetTextColors(skin.titleColor, NoColor);
    }
    const RECT& x = layout.closeButton;
    if (CUIButton* close = CreateButton(kMsgBoxCloseId, x.left, x.top, x.right, x.bottom)) {
        close->SetPicture(state.CloseButtonStrip());
        // A yes/no question has no button for "never mind": Escape closes it as this does.
        if ((style_ & MB_TYPEMASK) == MB_YESNO) close->SetName(L"cancel");
    }
    if (layout.hasIcon) {
        const RECT& i = layout.icon;
        if (CUILabel* iconLabel = CreateLabel(kMsgBoxIconId, i.left, i.top, i.right, i.bottom)) {
            iconLabel->SetPicture(iconPicture_.get());
        }
    }
    const RECT& t = layout.text;
    if (CUILabel* message = CreateLabel(kMsgBoxTextId, t.left, t.top, t.right, t.bottom, text_)) {
        message->SetTextColors(skin.textColor, NoColor);
        message->SetTextStyle(0);
    }
    for (const MessageBoxButtonPlace& place : layout.buttons) {
        const RECT& b = place.rect;
        CUIButton* button = CreateButton(place.id, b.left, b.top, b.right, b.bottom, place.text);
        if (!button) continue;
        button->SetName(place.name);
        button->SetPicture(state.PushButtonStrip());
        button->SetTextColors(skin.buttonColors[0], skin.buttonColors[1], skin.buttonColors[2], skin.buttonColors[3]);
    }
}

void DlgMessgeBox::Notify(UINotification& notification) {
    if (notification.type != NotifyClick || !notification.sender) return;
    const int id = notification.sender->GetID();
    const bool isButton = id == kMsgBoxCloseId || (id >= kMsgBoxOkId && id <= kMsgBoxNoId);
    if (!isButton) return;
    result_ = MessageBoxButtonResult(id);
    EndSkinDialog(IDOK);
}

LRESULT DlgMessgeBox::OnHitTest(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    RECT strip{};
    ::GetClientRect(Handle(), &strip);
    strip.right -= kDragStripRightCut;
    strip.bottom = strip.top + kDragStripHeight;
    ::MapWindowPoints(Handle(), nullptr, reinterpret_cast<POINT*>(&strip), 2);
    const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const LRESULT hit = ::DefWindowProcW(Handle(), msg, wParam, lParam);
    if (::PtInRect(&strip, pt) && hit == HTCLIENT && (::GetAsyncKeyState(VK_LBUTTON) & 0x8000)) return HTCAPTION;
    handled = FALSE;
    return 0;
}
