// The translucent grey layer that covers a skinned window while it is disabled.
// Make it with new: the object deletes itself when its window ends (its owner's
// end takes it along).
#pragma once
#include "uiframework/window_wnd.h"

class CUIWndLayer : public CWindowWnd {
public:
    CUIWndLayer() = default;

    // A disabled, layered popup over rect (screen coordinates), owned by owner,
    // of constant alpha `alpha`; null on failure.
    HWND Create(HWND owner, const RECT& rect, BYTE alpha);
    // Hides, or shows normally (activate) or without activation.
    void Show(bool show, bool activate);
    // Posts WM_CLOSE when the window exists.
    void Close();

    BYTE GetAlpha() const { return alpha_; }

    const wchar_t* GetWindowClassName() const override;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnFinalMessage(HWND wnd) override;

protected:
    ~CUIWndLayer() override = default;

private:
    BYTE alpha_ = 80;
};
