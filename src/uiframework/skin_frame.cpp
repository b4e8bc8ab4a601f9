#include "uiframework/skin_frame.h"

#include <string>

#include "platform/scoped_win.h"
#include "platform/window/app_module.h"
#include "uiframework/window_shape.h"

namespace {

constexpr OverlayBehaviour kFrameOverlay{101, true, false};
constexpr int kMinShapePoints = 5;

SkinMessageBoxPresenter g_presenter = nullptr;

CMessageLoop* CurrentThreadLoop() {
    CAppModule* module = CAppModule::Current();
    return module ? module->GetMessageLoop() : nullptr;
}

}  // namespace

void SetSkinMessageBoxPresenter(SkinMessageBoxPresenter presenter) {
    g_presenter = presenter;
}

CSkinFrame::CSkinFrame() : core_(this, kFrameOverlay) {}

CSkinFrame::~CSkinFrame() {
    // End the window while every part of this object still exists.
    if (Handle()) DestroyWindow();
    LeaveMessageLoop();
}

WindowClassInfo CSkinFrame::GetWndClassInfo() const {
    WindowClassInfo info;
    info.name = L"RecItemSkinFrame";
    info.style = CS_DBLCLKS;
    info.background = nullptr;  // the framework paints everything
    return info;
}

BOOL CSkinFrame::CreateFrame(HWND parent, DWORD style) {
    if (style == 0) style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    return Create(parent, nullptr, L"Ombrix", style) != nullptr;
}

CUIButton* CSkinFrame::CreateButton(int id, int left, int top, int right, int bottom, const wchar_t* text,
                                    BOOL usePanel) {
    return core_.CreateControl<CUIButton>(id, RECT{left, top, right, bottom}, text, usePanel);
}

CUILabel* CSkinFrame::CreateLabel(int id, int left, int top, int right, int bottom, const wchar_t* text,
                                  BOOL usePanel) {
    return core_.CreateControl<CUILabel>(id, RECT{left, top, right, bottom}, text, usePanel);
}

CUIControl* CSkinFrame::FindControl(int id) {
    return core_.FindControl(id);
}

void CSkinFrame::AddPanel(CDialogLayoutUI* panel) {
    core_.AddPanel(panel);
}

CDialogLayoutUI* CSkinFrame::FindPanel(const RECT& rect) const {
    return core_.FindPanel(rect);
}

int CSkinFrame::SkinMessageBox(const wchar_t* text, const wchar_t* caption, UINT flags) {
    std::wstring title;
    if (!caption && Handle()) {
        title.resize(static_cast<size_t>(::GetWindowTextLengthW(Handle())) + 1);
        const int length = ::GetWindowTextW(Handle(), &title[0], static_cast<int>(title.size()));
        title.resize(static_cast<size_t>(length > 0 ? length : 0));
        caption = title.c_str();
    }
    if (g_presenter) return g_presenter(Handle(), text, caption, flags);
    return ::MessageBoxW(Handle(), text, caption, flags);
}

void CSkinFrame::SetWindowShape(const std::vector<POINT>& topLeft, const std::vector<POINT>& topRight,
                                const std::vector<POINT>& bottomRight, const std::vector<POINT>& bottomLeft) {
    if (!Handle()) return;
    RECT client{};
    ::GetClientRect(Handle(), &client);
    const std::vector<POINT> polygon = ShapePolygon(client, CornerLists{topLeft, topRight, bottomRight, bottomLeft});
    if (static_cast<int>(polygon.size()) < kMinShapePoints) return;
    const int count = static_cast<int>(polygon.size());
    core_.ApplyShape(::CreatePolygonRgn(polygon.data(), count, WINDING),
                     ::CreatePolygonRgn(polygon.data(), count, WINDING));
}

void CSkinFrame::SetCornerCut(int size) {
    const CornerLists lists = CornerCutLists(size);
    SetWindowShape(lists.topLeft, lists.topRight, lists.bottomRight, lists.bottomLeft);
}

LRESULT CSkinFrame::OnCreateWindow(UINT, WPARAM, LPARAM, BOOL& handled) {
    core_.Attach(Handle());
    loop_ = CurrentThreadLoop();
    if (loop_) loop_->AddMessageFilter(this);
    handled = TRUE;
    return 1;
}

void CSkinFrame::LeaveMessageLoop() {
    if (!loop_) return;
    loop_->RemoveMessageFilter(this);
    loop_ = nullptr;
}

LRESULT CSkinFrame::OnEnableChanged(UINT, WPARAM, LPARAM, BOOL& handled) {
    core_.OnEnableChanged();
    handled = TRUE;
    return 0;
}

LRESULT CSkinFrame::OnSkinMessage(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    switch (msg) {
        case WM_ENABLE:
            ::SendMessageW(Handle(), WM_SKIN_ENABLE_CHANGED, 0, 0);
            break;
        case WM_TIMER:
            if (wParam == kOverlayTimerId) core_.OnOverlayTimer();
            break;
        case WM_KEYDOWN:
            handled = TRUE;
            return DefWindowProc(msg, wParam, lParam);
        default:
            break;
    }
    LRESULT result = 0;
    // What the manager leaves goes on to the derived window's map and, when
    // nobody takes it, to the default processing (once).
    handled = core_.Manager().HandleMessage(msg, wParam, lParam, result);
    return result;
}

BOOL CSkinFrame::PreTranslateMessage(MSG* msg) {
    return CUIPaintManager::PreTranslateAll(msg);
}

BOOL CSkinFrame::OnIdle() {
    return FALSE;
}

void CSkinFrame::Notify(UINotification&) {}

BOOL CSkinFrame::ProcessWindowMessage(HWND, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD) {
    BOOL handled = TRUE;
    switch (msg) {
        case WM_CREATE:
            result = OnCreateWindow(msg, wParam, lParam, handled);
            return handled;
        case WM_DESTROY:
            // Answered with 0 by the default processing; derived maps still see it.
            LeaveMessageLoop();
            core_.Detach();
            return FALSE;
        case WM_SKIN_ENABLE_CHANGED:
            result = OnEnableChanged(msg, wParam, lParam, handled);
            return handled;
        default:
            result = OnSkinMessage(msg, wParam, lParam, handled);
            return handled;
    }
}
