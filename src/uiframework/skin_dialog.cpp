/*
 * Runs a framework-drawn dialog modally, in a nested message loop, or modeless. Creating the
 * window leads to WM_INITDIALOG, where OnInitDialogWindow joins the thread's message loop and
 * attaches the manager; messages without a case of their own in ProcessWindowMessage then pass
 * through OnSkinMessage to the manager. A modal run is steered by shared flags: EndSkinDialog
 * stores the result and sets endRequested_, RunModalLoop stops on it, and RunModal destroys the
 * window. Native edits belong to edits_ and outlive their windows until the destructor clears
 * them.
 */
#include "uiframework/skin_dialog.h"

#include "platform/scoped_win.h"
#include "platform/window/app_module.h"

namespace {

constexpr OverlayBehaviour kDialogOverlay{10, false, true};
CMessageLoop* CurrentThreadLoop() {
    CAppModule* module = CAppModule::Current();
    return module ? module->GetMessageLoop() : nullptr;
}

bool IsArrowKey(WPARAM key) {
    // The four arrow key codes are consecutive: left, up, right, down.
    return key >= VK_LEFT && key <= VK_DOWN;
}

}  // namespace

CSkinDialog::CSkinDialog(UINT templateId) : CDialogImpl(templateId), CSkinWindowBase(this, kDialogOverlay) {}

CSkinDialog::~CSkinDialog() {
    // End the window while every part of this object still exists; then the
    // edits (their windows went with it), then the manager with the tree.
    if (Handle()) DestroyWindow();
    edits_.clear();
}

INT_PTR CSkinDialog::RunModal(HWND parent, LPARAM param) {
    if (Handle()) return -1;
    // Like a system modal dialog: owned by the parent's top-level window,
    // which stays disabled while the dialog runs.
    HWND owner = parent ? ::GetAncestor(parent, GA_ROOT) : nullptr;
    // Set before Create, because code run during WM_INITDIALOG may already call EndSkinDialog,
    // which must then record a result instead of destroying the window.
    modal_ = true;
    endRequested_ = false;
    result_ = 0;
    HWND wnd = CDialogImpl::Create(owner, param);
    if (!wnd) {
        modal_ = false;
        return -1;
    }
    // An owner that was already disabled, for example by another dialog, is left alone here and so
    // is not enabled by mistake afterwards.
    const bool disableOwner = owner && ::IsWindowEnabled(owner);
    if (disableOwner) ::EnableWindow(owner, FALSE);
    // A dialog ended during its own creation is never shown, and the loop below returns at once.
    if (!endRequested_ && Handle()) ::ShowWindow(wnd, SW_SHOW);
    RunModalLoop();
    // The owner is enabled before the dialog goes, since a disabled window cannot take the
    // activation and Windows would pick another one.
    if (disableOwner) ::EnableWindow(owner, TRUE);
    if (Handle()) {
        // The owner becomes active before the dialog goes, as after a system dialog.
        if (owner && ::GetActiveWindow() == Handle()) ::SetActiveWindow(owner);
        DestroyWindow();
    }
    modal_ = false;
    return result_;
}

void CSkinDialog::RunModalLoop() {
    MSG msg;
    while (!endRequested_ && Handle()) {
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == -1) break;
        if (!got) {
            // The program is ending: leave, and let the outer loop see the quit too.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        CMessageLoop* loop = CurrentThreadLoop();
        // The thread's loop runs its registered filters, so other windows keep their key handling
        // during the modal run. Without such a loop the framework's own key handling is called
        // directly.
        const BOOL consumed = loop ? loop->PreTranslateMessage(&msg) : CUIPaintManager::PreTranslateAll(&msg);
        if (consumed) continue;
        // The handle is tested again because a filter may have destroyed the dialog.
        if (Handle() && ::IsDialogMessageW(Handle(), &msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

HWND CSkinDialog::CreateModeless(HWND parent, LPARAM param) {
    if (Handle()) return nullptr;
    modal_ = false;
    return CDialogImpl::Create(parent, param);
}

void CSkinDialog::EndSkinDialog(INT_PTR result) {
    // A modal dialog is only marked as ended here; RunModal destroys the window once the owner is
    // enabled again.
    if (modal_) {
        result_ = result;
        endRequested_ = true;
        // Wakes the modal loop should the queue be empty.
        if (Handle()) ::PostMessageW(Handle(), WM_NULL, 0, 0);
    } else if (Handle()) {
        DestroyWindow();
    }
}

CUINEdit* CSkinDialog::CreateEdit(int id, const RECT& rect, UINT framePictureId, int paddingX, int paddingY,
                                  BOOL multiline, DWORD extraStyle) {
    auto edit = std::make_unique<CUINEdit>();
    // The frame takes the full rectangle and the edit the padded one, so the picture shows around
    // the text.
    if (framePictureId != 0 && Root()) {
        auto* frame = new CUILabel();
        frame->SetPos(rect);
        frame->LoadPicture(framePictureId, nullptr, TRUE);
        static_cast<IContainerUI*>(Root())->Add(frame);
        edit->SetFrameLabel(frame);
    }
    CUINEdit* created = edit.get();
    // edits_ takes ownership before the window exists, so the returned pointer stays valid even
    // when Create fails. Growth of the vector moves the owning pointers, not the edits.
    edits_.emplace_back(std::move(edit), id);
    // With a left of 10, a right of 110 and paddingX 5, the edit spans 15 to 105.
    const RECT inner{rect.left + paddingX, rect.top + paddingY, rect.right - paddingX, rect.bottom - paddingY};
    const DWORD style = (multiline ? (ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL) : 0) | extraStyle;
    if (created->Create(Handle(), inner, L"", style, WS_EX_LEFT, id)) {
        ::SendMessageW(created->GetHWND(), WM_SETFONT, reinterpret_cast<WPARAM>(Manager().GetFont(1)), TRUE);
    }
    return created;
}

CUINEdit* CSkinDialog::FindEdit(int id) const {
    for (const auto& entry : edits_) {
        if (entry.second == id) return entry.first.get();
    }
    return nullptr;
}

void CSkinDialog::SetWindowShape(const std::vector<POINT>& topLeft, const std::vector<POINT>& topRight,
                                 const std::vector<POINT>& bottomRight, const std::vector<POINT>& bottomLeft) {
    ApplyCornerShape(topLeft, topRight, bottomRight, bottomLeft);
}

void CSkinDialog::SetRoundShape(int diameter) {
    if (!Handle()) return;
    RECT client{};
    ::GetClientRect(Handle(), &client);
    // The window's region reaches one pixel further right and down than the overlay's: a 200 x 100
    // client gives 201 x 101 and 200 x 100. ApplyShape takes over both regions.
    ApplyShape(::CreateRoundRectRgn(client.left, client.top, client.right + 1, client.bottom + 1, diameter, diameter),
               ::CreateRoundRectRgn(client.left, client.top, client.right, client.bottom, diameter, diameter));
}

LRESULT CSkinDialog::OnInitDialogWindow(UINT, WPARAM, LPARAM, BOOL& handled) {
    JoinMessageLoop(this, this);
    Attach(Handle());
    handled = TRUE;
    return 1;
}

LRESULT CSkinDialog::OnSkinMessage(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    LRESULT result = 0;
    switch (msg) {
        // The message sent here reaches OnEnableChanged through ProcessWindowMessage; WM_ENABLE
        // itself still goes on to the manager.
        case WM_ENABLE:
            ::SendMessageW(Handle(), WM_SKIN_ENABLE_CHANGED, 0, 0);
            break;
        case WM_TIMER:
            if (wParam == kOverlayTimerId) OnOverlayTimer();
            break;
        case WM_KEYDOWN:
            // Arrow keys go nowhere; other keys reach the manager only.
            handled = TRUE;
            if (IsArrowKey(wParam)) return 0;
            // The manager's answer is ignored and handled stays TRUE, which keeps the key from
            // further processing.
            Manager().HandleMessage(msg, wParam, lParam, result);
            return result;
        case WM_LBUTTONDOWN:
            ::SetFocus(Handle());
            break;
        default:
            break;
    }
    handled = Manager().HandleMessage(msg, wParam, lParam, result);
    return handled ? result : 0;
}

BOOL CSkinDialog::PreTranslateMessage(MSG*) {
    return FALSE;
}

BOOL CSkinDialog::OnIdle() {
    return FALSE;
}

void CSkinDialog::Notify(UINotification&) {}

BOOL CSkinDialog::ProcessWindowMessage(HWND, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD) {
    BOOL handled = TRUE;
    switch (msg) {
        case WM_INITDIALOG:
            result = OnInitDialogWindow(msg, wParam, lParam, handled);
            return handled;
        case WM_DESTROY:
            Detach();
            // Returning FALSE leaves WM_DESTROY open to derived maps and the default processing.
            return FALSE;
        case WM_SKIN_ENABLE_CHANGED:
            result = OnEnableChanged(msg, wParam, lParam, handled);
            return handled;
        default:
            result = OnSkinMessage(msg, wParam, lParam, handled);
            return handled;
    }
}
