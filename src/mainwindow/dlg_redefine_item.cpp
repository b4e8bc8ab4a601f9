/*
 * Brings the main window up in stages and takes it down again. Creation skins the framework,
 * places the window over the host's, builds the controls and covers them with the loading overlay.
 * The picture workers are started separately, with settings whose gaps are filled from the
 * window's own. FinishLoading opens the window for use once both the items and the champions are
 * ready, and leaves the auxiliary windows to a timer. ShowPage switches the one control tree
 * between its two pages and records the current one in pageFlag_.
 */
#include "mainwindow/dlg_redefine_item.h"

#include "dialogs/dlg_item_drag.h"
#include "dialogs/dlg_item_tip.h"
#include "dialogs/dlg_mask.h"
#include "dialogs/message_box_skin.h"
#include "host/local_info.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/strip_placeholder.h"
#include "mainwindow/window_geometry.h"
#include "platform/resource_string.h"
#include "thumblist/list_thum.h"
#include "uiframework/framework_resources.h"
#include "uiframework/framework_state.h"

namespace mainwindow {
namespace {
// Fires once, when the ready window has painted: timers come after paints.
constexpr UINT_PTR kAuxiliaryWindowsTimer = 0x4155;
}  // namespace

// The module is read from settings_, not from the parameter, which has been moved from by then.
// That relies on settings_ being declared before resourceModule_, since members are initialised in
// declaration order. The link is kept by reference and must outlive the window.
CDlgRedefineItem::CDlgRedefineItem(std::wstring startupChampion, host::HostLink& ownWindowLink,
                                   MainWindowSettings settings)
    : startupChampion_(std::move(startupChampion)),
      ownWindowLink_(ownWindowLink),
      settings_(std::move(settings)),
      resourceModule_(settings_.resourceModule ? settings_.resourceModule : GetResourceModule()) {}

CDlgRedefineItem::~CDlgRedefineItem() {
    // The workers read the tables and report to the window: they end first, while
    // everything they touch is still there.
    workers_.reset();
    // Destroying the window in the destructor's body lets messages sent during destruction still
    // find the grids and tables alive.
    if (Handle()) DestroyWindow();
    itemGrid_.reset();
    dragGhost_.reset();
    loadingOverlay_.reset();
    championGrid_.reset();
    itemTip_.reset();
    // After the grids, whose cells drew with them.
    championPlaceholder_.reset();
    itemPlaceholder_.reset();
}

LRESULT CDlgRedefineItem::OnCreateWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    CSkinFrame::OnCreateWindow(msg, wParam, lParam, handled);
    ::SetWindowTextW(Handle(), kCaption);
    SkinFramework();

    const LONG_PTR style = ::GetWindowLongPtrW(Handle(), GWL_STYLE);
    ::SetWindowLongPtrW(Handle(), GWL_STYLE, style | WS_MINIMIZEBOX);
    PlaceOverHostWindow();
    ownWindowLink_.SetOwnWindow(Handle());
    SetCornerCut(2);

    BuildControls();
    loadingOverlay_ = std::make_unique<CDlgMask>();
    loadingOverlay_->Create(Handle());
    // ShowPage finds controls by id, so it has to follow BuildControls; without a root every
    // lookup gives null and nothing would be shown or hidden.
    ShowPage(static_cast<Page>(pageFlag_));
    handled = TRUE;
    return 1;
}

void CDlgRedefineItem::SkinFramework() {
    SetResourceModule(resourceModule_);
    Manager().LoadPictures(334, 334, 334, 334, resourceModule_);
    LoadWindowBackgroundPicture(106, resourceModule_);
    LoadCloseButtonStrip(105, resourceModule_);
    LoadPushButtonStrip(102, resourceModule_);
    LoadRadioGlyphStrip(351, resourceModule_);
    LoadCheckGlyphStrip(104, resourceModule_);
    // Set once, before any question can come up; from here on SkinMessageBox
    // shows the program's own box instead of the system's.
    UseProgramMessageBoxSkin(resourceModule_);
}

void CDlgRedefineItem::PlaceOverHostWindow() {
    // A short-lived look at the record: only the host window is needed here.
    host::HostLink link(settings_.recordName, settings_.recordMutexName);
    const HWND host = link.HostWindow();
    std::optional<POINT> hostOrigin;
    // The handle comes from a shared record and may outlive its window, so it is tested before
    // use. With no visible host, hostOrigin stays empty and PlaceMainWindow decides without it.
    if (host && ::IsWindow(host) && ::IsWindowVisible(host)) {
        POINT origin{0, 0};
        ::ClientToScreen(host, &origin);
        hostOrigin = origin;
    }
    const MainWindowPlacement placement = PlaceMainWindow(hostOrigin);
    const RECT& r = placement.rect;
    ::SetWindowPos(Handle(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The size was set by the call above, so this one only moves the window. An 800 x 600 window
    // on a 1920 x 1080 screen goes to (1920 - 800) / 2 = 560 and (1080 - 600) / 2 = 240.
    if (placement.centreOnScreen) {
        const int x = (::GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2;
        const int y = (::GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2;
        ::SetWindowPos(Handle(), nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void CDlgRedefineItem::StartPictureWorkers() {
    workers_ = std::make_unique<PictureWorkers>(items_, champions_);
    PictureWorkerSettings settings = WorkerSettings();
    // Takes the settings by reference and may change them, so it must run before either worker is
    // started with them.
    PrepareGridsForLateStrips(settings);
    workers_->StartItemWorker(Handle(), settings);
    workers_->StartChampionWorker(Handle(), settings, false);
}

// Works on a copy, so settings_ keeps its gaps. A folder set for the workers wins, then the
// window's own setting, then the host client's value.
PictureWorkerSettings CDlgRedefineItem::WorkerSettings() {
    PictureWorkerSettings settings = settings_.workers;
    if (!settings.pictureModule) settings.pictureModule = resourceModule_;
    if (!settings.textFont) settings.textFont = Manager().GetFont(1);
    // The workers read no host state of their own: the window hands them its folders.
    if (!settings.hostDirectory) settings.hostDirectory = HostDirectory();
    if (!settings.gamePath) settings.gamePath = GamePath();
    return settings;
}

LRESULT CDlgRedefineItem::OnTimer(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
    // Clearing handled passes other timers on to the frame further down the message map. The
    // window's own timer is killed at its first tick, because SetTimer repeats until then.
    if (wParam != kAuxiliaryWindowsTimer) {
        handled = FALSE;
        return 0;
    }
    ::KillTimer(Handle(), kAuxiliaryWindowsTimer);
    EnsureAuxiliaryWindows();
    return 0;
}

void CDlgRedefineItem::ShowPage(Page page) {
    for (int id = kChampionHeader; id <= kLastControl; ++id) {
        const std::optional<bool> visible = VisibleOnPage(id, page);
        // An empty answer means the page does not decide this control's visibility, so it stays as
        // it is.
        if (!visible) continue;
        if (CUIControl* control = ControlById(id)) control->SetVisible(*visible);
    }
    const bool champions = page == Page::Champions;
    // The grids are windows of their own, outside the control tree, so the loop above does not
    // reach them.
    if (championGrid_) ::ShowWindow(championGrid_->GetHwnd(), champions ? SW_SHOW : SW_HIDE);
    if (itemGrid_) ::ShowWindow(itemGrid_->GetHwnd(), champions ? SW_HIDE : SW_SHOW);
    // Stored before ShowSearchFields, which is given no page and works on the current one.
    pageFlag_ = static_cast<int>(page);
    ShowSearchFields();
    ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDlgRedefineItem::FinishLoading() {
    // Each ready path sets its flag and then calls this, so whichever finishes first returns here
    // and the second does the work.
    if (!itemsReady_ || !championsReady_) return;
    for (int id = kFirstTypeFilter; id <= kLastTypeFilter; ++id) {
        if (CUIControl* filter = ControlById(id)) filter->SetEnabled(true);
    }
    if (championGrid_) ::SetFocus(championGrid_->GetHwnd());
    if (loadingOverlay_) loadingOverlay_->Close();
    ::SetTimer(Handle(), kAuxiliaryWindowsTimer, 0, nullptr);
    // Comes last because opening a champion needs both tables filled and the overlay gone.
    if (!startupChampion_.empty()) OpenFilteredChampion(startupChampion_);
}

// Gives null before the control tree exists as well as for an unknown id, so callers test the
// result.
CUIControl* CDlgRedefineItem::ControlById(int id) {
    return Root() ? Manager().FindControlById(id) : nullptr;
}

CUIControl* CDlgRedefineItem::ControlAt(POINT client) {
    return Root() ? Manager().FindControlAt(client) : nullptr;
}

std::wstring CDlgRedefineItem::ResourceString(unsigned id) const {
    return platform::LoadResourceStringFrom(resourceModule_, id);
}

// A missing control, or one without the UIChecked interface, reads as unchecked. The cast relies
// on FindInterface returning the interface that was asked for by name.
bool CDlgRedefineItem::IsChecked(int id) {
    CUIControl* control = ControlById(id);
    auto* checked = control ? static_cast<IUIChecked*>(control->FindInterface(L"UIChecked")) : nullptr;
    return checked && checked->GetCheck() != 0;
}

void CDlgRedefineItem::SetChecked(int id, bool value) {
    CUIControl* control = ControlById(id);
    auto* checked = control ? static_cast<IUIChecked*>(control->FindInterface(L"UIChecked")) : nullptr;
    if (checked) checked->SetCheck(value ? 1 : 0);
}

platform::IMessageBox& CDlgRedefineItem::Messages() {
    return settings_.messageBox ? *settings_.messageBox : frameMessageBox_;
}

// Asked anew at each call when no override is set; an override counts even if it is an empty
// string.
std::wstring CDlgRedefineItem::HostDirectory() const {
    return settings_.hostDirectory ? *settings_.hostDirectory : host::HostDirectory();
}

std::wstring CDlgRedefineItem::GamePath() const {
    return settings_.gamePath ? *settings_.gamePath : host::GetGamePath();
}

}  // namespace mainwindow
