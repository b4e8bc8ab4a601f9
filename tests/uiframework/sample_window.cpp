// A small window whose face is a tree of framework controls painted off-screen:
// coloured panels with borders and text in the framework's fonts, a nested
// container with an inset, and a panel that grew a scroll bar. A test fixture
// to look at, not part of the product. Usage: ui_sample_window [seconds]
#include <windows.h>

#include <cwchar>
#include <cwctype>

#include "platform/window/message_loop.h"
#include "uiframework/framework_state.h"
#include "uiframework/ui_container.h"
#include "uiframework/ui_dialog_layout.h"
#include "uiframework/ui_test_host.h"

namespace {

// A panel with a fill colour, a one-pixel border and a line of text, all taken
// from the framework's shared tables.
class SampleBox : public CUIControl {
public:
    SampleBox(int id, RECT pos, int fillColor, int borderPen, int font, const wchar_t* text)
        : fillColor_(fillColor), borderPen_(borderPen), font_(font) {
        SetID(id);
        SetPos(pos);
        SetName(DecimalText(id));
        SetText(text);
    }
    const wchar_t* GetTypeName() const override { return L"SampleBoxUI"; }
    SIZE Measure(int, int) override { return SIZE{pos_.right - pos_.left, pos_.bottom - pos_.top}; }
    void Paint(HDC dc, const RECT&) override {
        CUIPaintManager* manager = GetManager();
        platform::ScopedBrush fill(::CreateSolidBrush(manager->GetColor(fillColor_)));
        ::FillRect(dc, &pos_, fill.Get());
        platform::ScopedSelect pen(dc, manager->GetPen(borderPen_));
        platform::ScopedSelect hollow(dc, ::GetStockObject(NULL_BRUSH));
        ::Rectangle(dc, pos_.left, pos_.top, pos_.right, pos_.bottom);
        platform::ScopedSelect font(dc, manager->GetFont(font_));
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, manager->GetColor(34));
        RECT textArea = pos_;
        ::InflateRect(&textArea, -6, -4);
        ::DrawTextW(dc, text_, -1, &textArea, DT_LEFT | DT_TOP | DT_WORDBREAK);
    }

private:
    int fillColor_;
    int borderPen_;
    int font_;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR commandLine, int) {
    const int seconds = commandLine && std::iswdigit(commandLine[0]) ? _wtoi(commandLine) : 0;
    CMessageLoop loop;
    test_support::TestHostWindow host;
    if (!host.Open(loop, RECT{120, 120, 640, 480}, FrameworkState::Get().GetColor(21))) return 1;

    host.Add(new SampleBox(1001, RECT{20, 20, 250, 90}, 20, 24, 7, L"Control tree"));
    host.Add(new SampleBox(1002, RECT{20, 110, 250, 200}, 50, 44, 1,
                           L"Painted into an off-screen bitmap, then copied to the window."));
    // Overlapping: the later box lies on top.
    auto* onTop = host.Add(new SampleBox(1003, RECT{200, 60, 330, 150}, 40, 39, 2, L"On top"));
    onTop->SetToolTip(L"A tooltip from the paint manager");

    // A plain container positions its first child inside its inset.
    auto* framed = new CUIContainer();
    framed->CUIControl::SetPos(RECT{280, 170, 500, 260});
    framed->SetInset(10, 10, 10, 10);
    host.Add(framed);
    framed->Add(new SampleBox(1004, RECT{}, 45, 5, 8, L"Inset container"));
    framed->SetPos(RECT{280, 170, 500, 260});

    // A sub-layout with tall content grows a scroll bar at its right.
    auto* panel = new CDialogLayoutUI();
    panel->EnableScrollBar(true);
    panel->SetBackColor(FrameworkState::Get().GetColor(16));
    for (int i = 0; i < 6; ++i) {
        panel->Add(new SampleBox(1010 + i, RECT{0, i * 40, 180, i * 40 + 36}, i % 2 ? 22 : 58, 23, 9,
                                 i == 0 ? L"Scrolling panel" : L"Row"));
    }
    host.Add(panel);
    panel->SetPos(RECT{20, 220, 200, 340});
    panel->SetScrollPos(30);

    host.Add(new SampleBox(1020, RECT{280, 280, 500, 340}, 51, 15, 6, L"\x4E2D\x6587 text"));

    if (seconds > 0) ::SetTimer(nullptr, 0, seconds * 1000, [](HWND, UINT, UINT_PTR, DWORD) { ::PostQuitMessage(0); });
    struct QuitOnDestroy : CIdleHandler {
        HWND wnd;
        BOOL OnIdle() override {
            if (!::IsWindow(wnd)) ::PostQuitMessage(0);
            return FALSE;
        }
    } quit;
    quit.wnd = host.Handle();
    loop.AddIdleHandler(&quit);
    return loop.Run();
}
