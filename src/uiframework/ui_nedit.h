// A native edit box inside a skinned window: the system's "EDIT" control,
// subclassed so that it tells its parent about focus and text changes with
// the framework messages below, colours itself when the paint manager
// reflects WM_CTLCOLOREDIT to it, and can refuse everything but digits.
#pragma once
#include "platform/scoped_win.h"
#include "uiframework/std_string.h"
#include "uiframework/window_wnd.h"

class CUILabel;

// Sent to the parent with wParam = the edit's id and lParam = 0.
constexpr UINT WM_EDIT_KILLFOCUS = 2124;  // the edit lost the keyboard focus (sent)
constexpr UINT WM_EDIT_SETFOCUS = 2125;   // the edit got the keyboard focus (posted)
constexpr UINT WM_EDIT_CHANGED = 2126;    // the edit's text changed (sent)

// The command the paint manager reflects to a child window.
constexpr UINT WM_REFLECTED_COMMAND = 0x2111;

class CUINEdit : public CWindowWnd {
public:
    CUINEdit();
    ~CUINEdit() override;

    // A child "EDIT" of parent over rect (client coordinates) with the extra
    // styles WS_CHILD, WS_CLIPCHILDREN, WS_TABSTOP, ES_AUTOHSCROLL and
    // ES_WANTRETURN, subclassed at once and shown without activation.
    HWND Create(HWND parent, const RECT& rect, const wchar_t* text, DWORD style, DWORD exStyle, int id);

    void SetBackColor(COLORREF color);
    // Used only after this is called.
    void SetTextColor(COLORREF color);
    void SetDisabledTextColor(COLORREF color);
    void SetDigitsOnly(bool digitsOnly) { digitsOnly_ = digitsOnly; }
    void AddStyle(DWORD bits);
    // Selects [start, end) and scrolls the caret into view unless noScroll.
    void SetSel(int start, int end, bool noScroll = false);
    void SetText(const wchar_t* text);
    CStdString GetText() const;

    int GetID() const { return id_; }
    RECT GetRect() const { return rect_; }
    // The label drawn behind the edit as its frame (owned by the window's tree).
    void SetFrameLabel(CUILabel* label) { frameLabel_ = label; }
    CUILabel* GetFrameLabel() const { return frameLabel_; }

    const wchar_t* GetWindowClassName() const override;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    HWND Parent() const;

    platform::ScopedBrush backBrush_;
    CUILabel* frameLabel_ = nullptr;
    RECT rect_{};
    COLORREF backColor_;
    COLORREF textColor_;
    COLORREF disabledTextColor_;
    int id_ = 0;
    bool digitsOnly_ = false;
    bool useTextColor_ = false;
};
