/*
 * Wraps a native edit control and steps into its message stream. Create makes the window and
 * subclasses it; from then on HandleMessage sees its messages first, reports focus and text
 * changes to the parent, supplies the colours and passes on what it does not consume. Colours may
 * be set before the window exists because they are kept in the object, whereas text, selection and
 * style calls do nothing until then. Colouring and change reports depend on the parent sending
 * WM_CTLCOLOREDIT and the command message back to the edit.
 */
#include "uiframework/ui_nedit.h"

#include <vector>

#include "uiframework/framework_resources.h"
#include "uiframework/ui_events.h"

CUINEdit::CUINEdit()
    : backBrush_(::CreateSolidBrush(RGB(254, 254, 254))),
      backColor_(RGB(254, 254, 254)),
      textColor_(NoColor),
      disabledTextColor_(NoColor) {}

CUINEdit::~CUINEdit() = default;

const wchar_t* CUINEdit::GetWindowClassName() const {
    return L"EDIT";
}

HWND CUINEdit::Create(HWND parent, const RECT& rect, const wchar_t* text, DWORD style, DWORD exStyle, int id) {
    // One object serves one window at a time; a second call leaves the first window and its stored
    // id and rectangle alone.
    if (hostWindow_) return nullptr;
    rect_ = rect;
    // Stored before the window is subclassed, since HandleMessage puts the id into each message to
    // the parent.
    id_ = id;
    HMODULE module = GetResourceModule();
    HWND edit = ::CreateWindowExW(exStyle, L"EDIT", text ? text : L"",
                                  style | WS_CHILD | WS_CLIPCHILDREN | WS_TABSTOP | ES_AUTOHSCROLL | ES_WANTRETURN,
                                  rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                  module ? module : ::GetModuleHandleW(nullptr), nullptr);
    if (!edit) return nullptr;
    // An edit that is not subclassed would never report to its parent, so it is destroyed and the
    // caller gets null, as when creation itself fails.
    if (!Subclass(edit)) {
        ::DestroyWindow(edit);
        return nullptr;
    }
    ::ShowWindow(edit, SW_SHOWNOACTIVATE);
    return edit;
}

HWND CUINEdit::Parent() const {
    return hostWindow_ ? ::GetParent(hostWindow_) : nullptr;
}

void CUINEdit::SetBackColor(COLORREF color) {
    backColor_ = color;
    backBrush_.Reset(::CreateSolidBrush(color));
    if (hostWindow_) ::InvalidateRect(hostWindow_, nullptr, TRUE);
}

void CUINEdit::SetTextColor(COLORREF color) {
    textColor_ = color;
    useTextColor_ = true;
    if (hostWindow_) ::InvalidateRect(hostWindow_, nullptr, TRUE);
}

void CUINEdit::SetDisabledTextColor(COLORREF color) {
    disabledTextColor_ = color;
    if (hostWindow_) ::InvalidateRect(hostWindow_, nullptr, TRUE);
}

void CUINEdit::AddStyle(DWORD bits) {
    if (!hostWindow_) return;
    const LONG_PTR style = ::GetWindowLongPtrW(hostWindow_, GWL_STYLE);
    ::SetWindowLongPtrW(hostWindow_, GWL_STYLE, style | static_cast<LONG_PTR>(bits));
    ::InvalidateRect(hostWindow_, nullptr, TRUE);
}

void CUINEdit::SetSel(int start, int end, bool noScroll) {
    if (!hostWindow_) return;
    ::SendMessageW(hostWindow_, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
    if (!noScroll) ::SendMessageW(hostWindow_, EM_SCROLLCARET, 0, 0);
}

void CUINEdit::SetText(const wchar_t* text) {
    if (hostWindow_) ::SetWindowTextW(hostWindow_, text ? text : L"");
}

CStdString CUINEdit::GetText() const {
    if (!hostWindow_) return CStdString();
    // The length leaves out the terminator, hence one more element: 5 characters need a buffer of
    // 6. The reported length may be larger than the real one, so the string is built from the
    // count actually copied.
    const int length = ::GetWindowTextLengthW(hostWindow_);
    std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
    const int copied = ::GetWindowTextW(hostWindow_, buffer.data(), length + 1);
    return CStdString(buffer.data(), copied > 0 ? copied : 0);
}

LRESULT CUINEdit::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    const WPARAM idParam = static_cast<WPARAM>(id_);
    switch (msg) {
        // The message to the parent is posted, so it is handled after the focus change has run its
        // course. The selection is then emptied and the caret put at the start of the text.
        case WM_SETFOCUS:
            ::PostMessageW(Parent(), WM_EDIT_SETFOCUS, idParam, 0);
            ::SendMessageW(hostWindow_, EM_SETSEL, 0, 0);
            ::SendMessageW(hostWindow_, EM_SCROLLCARET, 0, 0);
            break;
        // Sent rather than posted: the parent has finished with the message before the edit
        // processes its own loss of focus.
        case WM_KILLFOCUS:
            ::SendMessageW(Parent(), WM_EDIT_KILLFOCUS, idParam, 0);
            break;
        case WM_CHAR:
            // Returning here keeps the character from the edit, because the base class never sees
            // it.
            if (digitsOnly_ && (wParam < L'0' || wParam > L'9')) return 0;
            break;
        case WM_CTLCOLOREDIT: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            if (useTextColor_) ::SetTextColor(dc, textColor_);
            // Set after the normal text colour, so it wins while the edit is disabled; NoColor
            // leaves the normal one in place.
            if (!::IsWindowEnabled(hostWindow_) && disabledTextColor_ != NoColor)
                ::SetTextColor(dc, disabledTextColor_);
            ::SetBkColor(dc, backColor_);
            // Windows paints with this brush after the call returns, so it has to be one the
            // object keeps, not a local.
            return reinterpret_cast<LRESULT>(backBrush_.Get());
        }
        case WM_REFLECTED_COMMAND:
            // The high word of wParam holds the notification code; codes other than EN_CHANGE go
            // on to the base class unreported.
            if (HIWORD(wParam) == EN_CHANGE) ::SendMessageW(Parent(), WM_EDIT_CHANGED, idParam, 0);
            break;
        default:
            break;
    }
    return CWindowWnd::HandleMessage(msg, wParam, lParam);
}
