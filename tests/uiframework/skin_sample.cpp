// A skinned frame and a skinned dialog built from the program's own skin
// pictures (Resources.dll): picture-strip buttons, a toggle group, check boxes
// and radio buttons, labels with markup and links, and a dialog with edit
// boxes. A test fixture to look at, not part of the product.
//
// Usage: ui_skin_sample [seconds] [dialog] [disabled]
//   dialog    opens the dialog modally over the frame after half a second
//   disabled  disables the frame (its grey layer shows) after half a second
#include <windows.h>

#include <cwchar>
#include <cwctype>
#include <string>

#include "platform/window/app_module.h"
#include "platform/window/message_loop.h"
#include "uiframework/framework_resources.h"
#include "uiframework/framework_state.h"
#include "uiframework/skin_dialog.h"
#include "uiframework/skin_frame.h"

namespace {

HMODULE g_resources = nullptr;
// WM_TIMER hands its id back in wParam, so the three timers on the frame need distinct values for
// OnTimer to tell them apart.
constexpr UINT_PTR kOpenDialogTimer = 1;
constexpr UINT_PTR kDisableTimer = 2;
constexpr UINT_PTR kQuitTimer = 3;
constexpr COLORREF kSteel = RGB(153, 185, 204);
constexpr COLORREF kGold = RGB(218, 165, 87);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// RunModal drives this dialog: the init handler sizes it and builds the controls, and Notify ends
// it with IDOK or IDCANCEL, the result that OpenDialog turns into a status text.
class SampleDialog : public CSkinDialog {
public:
    // The base handler runs first and its result is what goes back to the caller. The 360 by 230
    // size set here is what the coordinates in BuildControls are laid out for.
    LRESULT OnInitDialogWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) override {
        const LRESULT result = CSkinDialog::OnInitDialogWindow(msg, wParam, lParam, handled);
        SetResourceModule(g_resources);
        ::SetWindowPos(Handle(), nullptr, 260, 170, 360, 230, SWP_NOZORDER);
        SetRoundShape(6);
        BuildControls();
        return result;
    }

    void BuildControls() override {
        // The four numbers after the id are left, top, right and bottom edges, not a width and
        // height: the close button below runs from 308 to 360, the dialog's full width.
        CUILabel* caption = CreateLabel(1, 16, 4, 300, 30, L"<b>Rename plan</b>");
        caption->SetTextColors(kWhite, NoColor);
        CUIButton* close = CreateButton(2, 308, 0, 360, 22);
        // The dialog loads no strips of its own. It takes the close and push button strips from
        // the shared FrameworkState, so they have to be loaded before it opens.
        close->SetPicture(FrameworkState::Get().CloseButtonStrip());
        CUILabel* prompt = CreateLabel(3, 25, 44, 335, 64, L"Name (letters) and <c #daa557>level</c> (digits only):");
        prompt->SetTextColors(kSteel, NoColor);
        CUINEdit* name = CreateEdit(10, RECT{25, 70, 245, 96}, 0, 4, 5, FALSE);
        name->SetBackColor(RGB(218, 224, 230));
        name->SetText(L"My build 1");
        CUINEdit* level = CreateEdit(11, RECT{255, 70, 335, 96}, 0, 4, 5, FALSE);
        level->SetDigitsOnly(true);
        level->SetText(L"18");
        CUILabel* help = CreateLabel(4, 25, 108, 335, 150,
                                     L"Names show on the plan tabs. <a>What is a plan?</a> See also <a>the guide</a>.");
        // The text is too long for one line of this 310 pixel wide label, so it needs word
        // wrapping; the height of 42 leaves room for more than one line.
        help->SetTextStyle(DT_WORDBREAK);
        help->SetTextColors(kSteel, NoColor);
        CUIButton* ok = CreateButton(5, 80, 180, 166, 210, L"OK");
        ok->SetPicture(FrameworkState::Get().PushButtonStrip());
        ok->SetTextColors(kWhite, kWhite, kWhite, RGB(112, 123, 141));
        ok->SetName(L"ok");
        CUIButton* cancel = CreateButton(6, 194, 180, 280, 210, L"Cancel");
        cancel->SetPicture(FrameworkState::Get().PushButtonStrip());
        cancel->SetTextColors(kWhite, kWhite, kWhite, RGB(112, 123, 141));
        cancel->SetName(L"cancel");
    }

    // Ids 5, 2 and 6 must match those given in BuildControls. Only plain clicks count here, so a
    // click on a link in the help label changes nothing. The caption's close button and Cancel
    // both end with IDCANCEL.
    void Notify(UINotification& n) override {
        if (n.type != NotifyClick || !n.sender) return;
        const int id = n.sender->GetID();
        if (id == 5) EndSkinDialog(IDOK);
        if (id == 2 || id == 6) EndSkinDialog(IDCANCEL);
    }
};

class SampleFrame : public CSkinFrame {
public:
    bool disableAfterStart = false;
    bool dialogAfterStart = false;

    // The base map is chained first, so the handlers below see only messages that CSkinFrame
    // leaves unhandled. OnDestroy posts WM_QUIT, which is how closing the window ends the loop in
    // wWinMain.
    BEGIN_MSG_MAP(SampleFrame)
        CHAIN_MSG_MAP(CSkinFrame)
        MESSAGE_HANDLER(WM_TIMER, OnTimer)
        MESSAGE_HANDLER(WM_NCHITTEST, OnHitTest)
        MESSAGE_HANDLER(WM_DESTROY, OnDestroy)
    END_MSG_MAP()

    LRESULT OnDestroy(UINT, WPARAM, LPARAM, BOOL&) {
        ::PostQuitMessage(0);
        return 0;
    }

    // The strips are loaded before BuildControls because the controls depend on them: the close
    // button fetches its strip from FrameworkState while it is being built, and the check boxes
    // and radio buttons load no picture themselves.
    LRESULT OnCreateWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) override {
        const LRESULT result = CSkinFrame::OnCreateWindow(msg, wParam, lParam, handled);
        ::SetWindowTextW(Handle(), L"Skin sample");
        SetResourceModule(g_resources);
        LoadWindowBackgroundPicture(106, g_resources);
        LoadCloseButtonStrip(105, g_resources);
        LoadPushButtonStrip(102, g_resources);
        LoadRadioGlyphStrip(351, g_resources);
        LoadCheckGlyphStrip(104, g_resources);
        ::SetWindowPos(Handle(), nullptr, 40, 20, 800, 600, SWP_NOZORDER);
        SetCornerCut(2);
        BuildControls();
        return result;
    }

    // Ids are grouped by kind: 1 and 2 for the caption, then blocks from 10, 20, 30, 40 and 50.
    // The loops, the SetGroup ranges, the FindControl calls and Notify all rely on these numbers,
    // so renumbering a control means changing them together.
    void BuildControls() override {
        CUILabel* title = CreateLabel(1, 12, 6, 400, 26, L"<f 6>Skin sample</f>  <c #daa557>frame and dialog</c>");
        title->SetTextColors(kWhite, NoColor);
        CUIButton* close = CreateButton(2, 740, 0, 792, 22);
        close->SetPicture(FrameworkState::Get().CloseButtonStrip());

        // Picture-strip push buttons: one disabled.
        CUIButton* apply = CreateButton(10, 30, 60, 130, 90, L"Apply");
        apply->LoadPicture(103, g_resources);
        apply->SetTextColors(kWhite, kWhite, kWhite, RGB(112, 123, 141));
        // Notify opens the dialog for id 11.
        CUIButton* dialog = CreateButton(11, 150, 60, 236, 90, L"&Dialog...");
        dialog->LoadPicture(102, g_resources);
        dialog->SetTextColors(kWhite, kGold, kWhite, RGB(112, 123, 141));
        CUIButton* off = CreateButton(12, 256, 60, 342, 90, L"Disabled");
        off->LoadPicture(102, g_resources);
        off->SetTextColors(kWhite, kWhite, kWhite, RGB(112, 123, 141));
        off->SetEnabled(false);

        // A group of toggle buttons (plan tabs): one is checked at a time.
        const wchar_t* tabs[] = {L"Plan 1", L"Plan 2", L"Plan 3", L"Plan 4"};
        // Tabs are 90 wide at a pitch of 92, which leaves a gap of 2. For i = 2 the id is 22 and
        // the tab spans 214 to 304.
        for (int i = 0; i < 4; ++i) {
            CUIButton* tab = CreateButton(20 + i, 30 + 92 * i, 110, 120 + 92 * i, 132, tabs[i]);
            tab->LoadPicture(362, g_resources);
            tab->SetCheckKind(ButtonToggle);
            // The range holds the first and last id of the group, so it must change along with the
            // loop count.
            tab->SetGroup(20, 23);
            tab->SetTextColors(kSteel, kWhite, kWhite, RGB(112, 123, 141));
        }
        // Checked after the loop, when the whole group exists. The cast holds because id 21 was
        // made by CreateButton; it is the "Plan 2" tab.
        static_cast<CUIButton*>(FindControl(21))->SetCheck(1);

        // Check boxes and radio buttons with the framework's glyph strips.
        const wchar_t* types[] = {L"Fighter", L"Tank", L"Mage"};
        // No group is set here, unlike for the tabs and radio buttons. For i = 1 the box has id 31
        // and spans 140 to 240, 10 pixels after its neighbour.
        for (int i = 0; i < 3; ++i) {
            CUIButton* box = CreateButton(30 + i, 30 + 110 * i, 150, 130 + 110 * i, 172, types[i]);
            box->SetCheckKind(ButtonCheckBox);
            box->SetTextFlags(DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
        static_cast<CUIButton*>(FindControl(31))->SetCheck(1);
        const wchar_t* ranges[] = {L"Melee", L"Ranged"};
        for (int i = 0; i < 2; ++i) {
            // The same pitch of 110 as the check boxes puts each radio button directly under a
            // box.
            CUIButton* radio = CreateButton(40 + i, 30 + 110 * i, 180, 130 + 110 * i, 202, ranges[i]);
            radio->SetCheckKind(ButtonRadio);
            radio->SetGroup(40, 41);
        }
        static_cast<CUIButton*>(FindControl(40))->SetCheck(1);

        // Labels: markup, links, borders, a picture, spaced lines.
        CUILabel* links =
            CreateLabel(50, 30, 220, 470, 244,
                        L"Open the <a>item browser</a> or <a><b>all champions</b></a>, then press <b>Apply</b>.");
        links->SetTextColors(kSteel, NoColor);
        CUILabel* framed = CreateLabel(51, 30, 256, 470, 300, L"<c #daa557>3000</c> gold   <f 8>Infinity Edge</f>");
        framed->SetBackColor(RGB(27, 34, 52));
        framed->SetOuterBorderColor(RGB(41, 49, 75));
        framed->SetInnerBorderColor(RGB(41, 50, 76));
        framed->SetTextColors(kWhite, NoColor);
        framed->SetTextStyle(DT_CENTER);
        CUILabel* icon = CreateLabel(52, 490, 220, 556, 286);
        icon->LoadPicture(3031, g_resources, FALSE);
        icon->SetOuterBorderColor(kGold);
        icon->SetPictureIsLink(true);
        CUILabel* notes =
            CreateLabel(53, 30, 316, 470, 420,
                        L"A long description wraps at the last blank before the right edge. "
                        L"<c #0068b7>Blue</c> and <c 43>table colour</c> words, then a rule:\n<h>\n"
                        L"A line that sets an <x 20>indent for the line after a line feed\nlike this one.");
        notes->SetTextStyle(DT_WORDBREAK);
        notes->SetLineGap(3);
        notes->SetTextColors(kSteel, NoColor);
        CUILabel* ellipsis =
            CreateLabel(54, 30, 430, 250, 452, L"This caption is far too long to fit and ends in dots");
        // DT_VCENTER takes effect only together with DT_SINGLELINE, and the ellipsis appears
        // because the text is wider than the label's 220 pixels.
        ellipsis->SetTextStyle(DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
        ellipsis->SetTextColors(kWhite, NoColor);
        ellipsis->SetOuterBorderColor(RGB(41, 49, 75));
        // This label is created last, so status_ is still null while the other controls are being
        // built. Notify and OpenDialog test it for that reason.
        status_ = CreateLabel(55, 30, 470, 560, 494, L"Click a button or a link.");
        status_->SetTextColors(kGold, NoColor);
    }

    // The status text is written before the click is acted on. For id 2 this keeps status_ from
    // being used once the window is destroyed; for id 11 it lets the dialog's result replace
    // "Clicked control 11" afterwards.
    void Notify(UINotification& n) override {
        if (!n.sender || !status_) return;
        const int id = n.sender->GetID();
        std::wstring what;
        if (n.type == NotifyClick) what = L"Clicked control " + std::to_wstring(id);
        if (n.type == NotifyLinkClick) what = L"Link of label " + std::to_wstring(id);
        if (n.type == NotifyRightClick) what = L"Right press on label " + std::to_wstring(id);
        if (!what.empty()) status_->SetText(what.c_str());
        if (n.type == NotifyClick && id == 2) ::DestroyWindow(Handle());
        if (n.type == NotifyClick && id == 11) OpenDialog();
    }

    // SetTimer repeats, so the first two branches kill their timer to act once. The kill must come
    // before OpenDialog: the modal loop goes on dispatching WM_TIMER, and another tick after 500
    // ms would open a second dialog.
    LRESULT OnTimer(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
        handled = TRUE;
        if (wParam == kOpenDialogTimer) {
            ::KillTimer(Handle(), kOpenDialogTimer);
            OpenDialog();
        } else if (wParam == kDisableTimer) {
            ::KillTimer(Handle(), kDisableTimer);
            ::EnableWindow(Handle(), FALSE);
        } else if (wParam == kQuitTimer) {
            ::PostQuitMessage(0);
        } else {
            // Timers with other ids are passed on as unhandled.
            handled = FALSE;
        }
        return 0;
    }

    // The caption strip drags the window.
    LRESULT OnHitTest(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) {
        // The message carries signed screen coordinates, negative on a monitor left of or above
        // the main one. Without the cast to short, an x of -10 would read as 65526.
        POINT pt{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ::ScreenToClient(Handle(), &pt);
        // HTCAPTION counts only when handled is true. A point at (750, 10) fails the x < 700 test,
        // so the close button that starts at 740 still gets its clicks.
        handled = pt.y < 30 && pt.x < 700 && !FindControlAt(pt);
        return HTCAPTION;
    }

    // The dialog object lives on the stack, which works because RunModal returns only after the
    // dialog has ended. Any result other than IDOK shows the cancelled text.
    void OpenDialog() {
        SampleDialog dialog;
        const INT_PTR result = dialog.RunModal(Handle());
        if (status_) status_->SetText(result == IDOK ? L"The dialog ended with OK." : L"The dialog was cancelled.");
    }

private:
    CUIControl* FindControlAt(POINT pt) { return Manager().FindControlAt(pt); }

    CUILabel* status_ = nullptr;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int) {
    const std::wstring args = commandLine ? commandLine : L"";
    // The seconds count only if they come first: "10 dialog" gives 10, while "dialog 10" gives 0
    // and no quit timer is set.
    const int seconds = !args.empty() && std::iswdigit(args[0]) ? _wtoi(args.c_str()) : 0;
    ::CoInitialize(nullptr);
    CAppModule module;
    module.Init(instance);
    CMessageLoop loop;
    module.AddMessageLoop(&loop);
    // Loaded before the frame is created, since the frame's create handler already reads
    // g_resources.
    g_resources = ::LoadLibraryW(L"Resources.dll");
    SetResourceModule(g_resources);

    int result = 0;
    {
        // The inner scope destroys the frame object before the message loop is removed and the
        // module is terminated.
        SampleFrame frame;
        if (!frame.CreateFrame(nullptr, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN)) return 1;
        // The words are searched for anywhere in the command line, so both options can be given
        // together with a time.
        if (args.find(L"dialog") != std::wstring::npos) ::SetTimer(frame.Handle(), kOpenDialogTimer, 500, nullptr);
        if (args.find(L"disabled") != std::wstring::npos) ::SetTimer(frame.Handle(), kDisableTimer, 500, nullptr);
        if (seconds > 0) ::SetTimer(frame.Handle(), kQuitTimer, static_cast<UINT>(seconds) * 1000, nullptr);
        // Run returns the code passed to PostQuitMessage, which is 0 from both OnDestroy and the
        // quit timer.
        result = loop.Run();
    }
    module.RemoveMessageLoop();
    module.Term();
    ::CoUninitialize();
    return result;
}
