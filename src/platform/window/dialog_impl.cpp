/*
 * Ties a C++ object to a dialog window made from a template. DoModal and Create pass the object as
 * the creation parameter; DialogProc stores it in the window's DWLP_USER slot at WM_INITDIALOG and
 * hands messages to Dispatch, which asks ProcessWindowMessage and translates the result for the
 * dialog manager. At WM_NCDESTROY the link is cut and OnFinalMessage runs.
 */
#include "platform/window/dialog_impl.h"

namespace {
// Messages whose result is the dialog procedure's return value itself.
bool ReturnsResultDirectly(UINT msg) {
    switch (msg) {
        case WM_INITDIALOG:
        case WM_CHARTOITEM:
        case WM_COMPAREITEM:
        case WM_VKEYTOITEM:
        case WM_QUERYDRAGICON:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
            return true;
        default:
            return false;
    }
}
}  // namespace

CDialogImpl::CDialogImpl(UINT templateId, HINSTANCE templateModule)
    : templateId_(templateId), templateModule_(templateModule) {}

CDialogImpl::~CDialogImpl() {
    if (hwnd_ && ::IsWindow(hwnd_)) {
        // The slot is cleared before the window is destroyed, so messages sent meanwhile find no
        // object and cannot reach handlers of a derived part that is already gone. OnFinalMessage
        // is not called on this path.
        HWND wnd = hwnd_;
        ::SetWindowLongPtrW(wnd, DWLP_USER, 0);
        hwnd_ = nullptr;
        ::DestroyWindow(wnd);
    }
}

HINSTANCE CDialogImpl::Module() const {
    return templateModule_ ? templateModule_ : ::GetModuleHandleW(nullptr);
}

DLGPROC CDialogImpl::GetDialogProc() {
    return &CDialogImpl::DialogProc;
}

void CDialogImpl::OnFinalMessage(HWND) {}

INT_PTR CDialogImpl::DoModal(HWND parent, LPARAM initParam) {
    // One object serves one window at a time; -1 is also what DialogBoxParamW returns when it
    // fails.
    if (hwnd_) return -1;
    modal_ = true;
    initParam_ = initParam;
    return ::DialogBoxParamW(Module(), MAKEINTRESOURCEW(templateId_), parent, GetDialogProc(),
                             reinterpret_cast<LPARAM>(this));
}

HWND CDialogImpl::Create(HWND parent, LPARAM initParam) {
    if (hwnd_) return nullptr;
    modal_ = false;
    initParam_ = initParam;
    return ::CreateDialogParamW(Module(), MAKEINTRESOURCEW(templateId_), parent, GetDialogProc(),
                                reinterpret_cast<LPARAM>(this));
}

BOOL CDialogImpl::EndDialog(INT_PTR result) {
    // Only a modal dialog has a DoModal call to end; a modeless one is closed with DestroyWindow.
    if (!hwnd_ || !modal_) return FALSE;
    return ::EndDialog(hwnd_, result);
}

BOOL CDialogImpl::DestroyWindow() {
    return hwnd_ ? ::DestroyWindow(hwnd_) : FALSE;
}

INT_PTR CALLBACK CDialogImpl::DialogProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<CDialogImpl*>(::GetWindowLongPtrW(wnd, DWLP_USER));
    if (!self && msg == WM_INITDIALOG) {
        self = reinterpret_cast<CDialogImpl*>(lParam);
        if (!self) return FALSE;
        self->hwnd_ = wnd;
        ::SetWindowLongPtrW(wnd, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
        // The object travelled in lParam; the handler sees the caller's value.
        lParam = self->initParam_;
    }
    // Messages sent before WM_INITDIALOG, such as WM_SETFONT, arrive while the slot is still empty
    // and get the default handling.
    if (!self) return FALSE;
    return self->Dispatch(wnd, msg, wParam, lParam);
}

INT_PTR CDialogImpl::Dispatch(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    INT_PTR answer = FALSE;
    // An exception must not unwind into the system code that called the dialog procedure; the
    // message then counts as not handled.
    try {
        LRESULT result = 0;
        if (ProcessWindowMessage(wnd, msg, wParam, lParam, result, 0)) {
            // A brush for WM_CTLCOLOREDIT, say, is the return value itself. For other messages
            // TRUE means handled, and the sender gets what is in DWLP_MSGRESULT.
            if (ReturnsResultDirectly(msg)) {
                answer = static_cast<INT_PTR>(result);
            } else {
                ::SetWindowLongPtrW(wnd, DWLP_MSGRESULT, result);
                answer = TRUE;
            }
        } else if (msg == WM_INITDIALOG) {
            answer = TRUE;  // let the dialog manager set the default focus
        }
    } catch (...) {
        answer = FALSE;
    }
    // The link is cut before OnFinalMessage, so an override may open the dialog again or delete
    // the object: afterwards only the local answer is used.
    if (msg == WM_NCDESTROY) {
        ::SetWindowLongPtrW(wnd, DWLP_USER, 0);
        hwnd_ = nullptr;
        try {
            OnFinalMessage(wnd);
        } catch (...) {
        }
    }
    return answer;
}
