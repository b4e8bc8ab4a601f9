// Shows one auxiliary window over a stand-in main window for people to look at:
//   dialogs_sample.exe msgbox2|msgbox3|rename|overlay|tooltip|ghost [seconds]
#include <windows.h>

#include <cwchar>
#include <memory>
#include <string>

#include "dialogs/dialog_test_support.h"
#include "dialogs/dlg_item_drag.h"
#include "dialogs/dlg_item_tip.h"
#include "dialogs/dlg_mask.h"
#include "dialogs/dlg_rename.h"
#include "dialogs/message_box_skin.h"
#include "dialogs/plan_name_refusal.h"
#include "dialogs/show_message_box.h"
#include "uiframework/framework_resources.h"
#include "uiframework/framework_state.h"
#include "uiframework/gdiplus_session.h"

namespace {

// The main window's background picture, as a backdrop.
class Backdrop : public CWindowImpl {
public:
    // The picture is borrowed, may be null, and must outlive the window, which draws from it on
    // every paint.
    explicit Backdrop(Gdiplus::Bitmap* picture) : picture_(picture) {}
    ~Backdrop() override {
        if (Handle()) DestroyWindow();
    }
    BOOL ProcessWindowMessage(HWND wnd, UINT msg, WPARAM, LPARAM, LRESULT& result, DWORD) override {
        if (msg != WM_PAINT) return FALSE;
        // BeginPaint is needed even without a picture: it marks the area as painted, and otherwise
        // WM_PAINT would keep coming.
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(wnd, &ps);
        if (picture_) {
            // The inner scope ends the Graphics object before EndPaint gives the device context
            // back.
            Gdiplus::Graphics graphics(dc);
            // Passing the size in pixels keeps GDI+ from scaling the picture by its stored
            // resolution.
            graphics.DrawImage(picture_, 0, 0, static_cast<INT>(picture_->GetWidth()),
                               static_cast<INT>(picture_->GetHeight()));
        }
        ::EndPaint(wnd, &ps);
        result = 0;
        return TRUE;
    }

protected:
    WindowClassInfo GetWndClassInfo() const override {
        WindowClassInfo info;
        info.name = L"RecItemDialogsSampleBackdrop";
        return info;
    }

private:
    Gdiplus::Bitmap* picture_;
};

void CALLBACK EndAfterTimeout(HWND, UINT, UINT_PTR, DWORD) {
    // Ends a modal box or dialog as well as the plain loop.
    HWND active = ::GetActiveWindow();
    if (active) {
        wchar_t name[16] = {};
        ::GetClassNameW(active, name, 16);
        // The backdrop has a class name of its own, so it is not destroyed here; its destructor
        // does that after the loop ends.
        if (std::wcscmp(name, L"#32770") == 0) ::DestroyWindow(active);
    }
    ::PostQuitMessage(0);
}

void RunLoop() {
    MSG msg;
    // GetMessageW returns 0 for WM_QUIT and -1 on failure; both end the loop.
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR commandLine, int) {
    // Declared first so that it is destroyed last, after the bitmaps and windows below that depend
    // on GDI+.
    GdiplusSession gdiplus;
    const HMODULE module = dialogs_test::UseResources();
    dialogs_test::UseProgramSkin(module);

    wchar_t which[32] = {};
    int seconds = 5;
    // The width 31 leaves room for the terminator. Without a number seconds stays 5; without a
    // mode no branch matches and the program ends at once.
    swscanf(commandLine, L"%31ls %d", which, &seconds);
    const std::wstring mode = which;

    std::unique_ptr<Gdiplus::Bitmap> background;
    LoadPngPicture(background, 334, module);
    // Declared after the bitmap it borrows, so it is destroyed before it.
    Backdrop backdrop(background.get());
    // Left, top, right, bottom in screen coordinates: a window of 800 by 600 at (40, 40). The
    // windows shown below are placed relative to it.
    const RECT place{40, 40, 840, 640};
    backdrop.Create(nullptr, &place, L"RecItem", WS_POPUP | WS_VISIBLE);
    ::UpdateWindow(backdrop.Handle());
    ::SetTimer(nullptr, 0, static_cast<UINT>(seconds) * 1000, &EndAfterTimeout);

    if (mode == L"msgbox2") {
        ShowMessageBox(backdrop.Handle(), L"您有修改的方案未保存，是否保存？", L"提示", MB_ICONASTERISK | MB_YESNO);
    } else if (mode == L"msgbox3") {
        ShowMessageBox(backdrop.Handle(),
                       L"未能写入以下文件，没有应用到游戏：\nC:\\Games\\League of Legends\\Game\\DATA", L"装备推荐",
                       MB_ICONQUESTION | MB_YESNOCANCEL);
    } else if (mode == L"rename") {
        CDlgReName dialog;
        // Text, position and name check are all set beforehand, because RunModal does not return
        // until the dialog has ended. The position works out at (460, 160).
        dialog.SetText(L"方案 1");
        dialog.SetPosition(POINT{place.left + 420, place.top + 120});
        dialog.SetNameCheck(&PlanNameRefusal);
        dialog.RunModal(backdrop.Handle());
    } else if (mode == L"overlay") {
        CDlgMask mask;
        mask.Create(backdrop.Handle());
        // Create returns at once, unlike the modal calls above, so this loop keeps the window on
        // screen until the timer posts the quit message.
        RunLoop();
    } else if (mode == L"tooltip") {
        CDlgItemTip tip;
        tip.CreateModeless(backdrop.Handle());
        // Held in this scope, the picture stays alive for as long as the loop may paint the
        // tooltip.
        std::unique_ptr<Gdiplus::Bitmap> picture;
        LoadJpgPicture(picture, 3001, module);
        tip.ShowTip(
            picture.get(), L"深渊权杖",
            L"+70法术强度\n+50魔法抗性\n\n唯一光环：降低周围敌人20魔法抗性。这件装备适合对抗以魔法伤害为主的阵容，"
            L"在团战中为队友提供额外的输出空间。",
            L"价格: 730", RECT{place.left + 100, place.top + 150, 0, 0});
        RunLoop();
    } else if (mode == L"ghost") {
        CDlgItemDrag ghost;
        ghost.CreateModeless(backdrop.Handle());
        // The ghost is given its item but no mouse press, so it stays where it is put below
        // instead of following the pointer.
        ghost.SetDragItem(3001);
        ::SetWindowPos(ghost.GetHWND(), nullptr, place.left + 300, place.top + 200, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
        ::ShowWindow(ghost.GetHWND(), SW_SHOWNORMAL);
        RunLoop();
    }
    return 0;
}
