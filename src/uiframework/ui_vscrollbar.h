// The vertical slider that containers create for themselves when their content
// is taller than they are. This holds its range, page, line step and position
// (every change clamped into [minimum, maximum - page]) and draws a plain track
// with a proportional thumb; pointer and wheel input on its parts belong to
// the standard controls.
#pragma once
#include "uiframework/ui_control.h"

class CUIVScrollBar : public CUIControl {
public:
    CUIVScrollBar() = default;

    const wchar_t* GetTypeName() const override;
    UINT GetInputFlags() const override;
    void SetAttribute(const wchar_t* name, const wchar_t* value) override;
    SIZE Measure(int availableWidth, int availableHeight) override;
    void Paint(HDC dc, const RECT& paintRect) override;

    int GetScrollPos() const;
    void SetScrollPos(int pos);
    void GetScrollRange(int* minimum, int* maximum) const;
    void SetScrollRange(int minimum, int maximum);
    int GetPageSize() const;
    void SetPageSize(int page);
    int GetLineSize() const;
    void SetLineSize(int line);
    void SetFixedWidth(int width) { fixedWidth_ = width; }

    // The thumb's rectangle for the current position (empty without a range).
    RECT ThumbRect() const;

protected:
    double Clamped(double value) const;

    double minimum_ = 0;
    double maximum_ = 10;
    double page_ = 2;
    double line_ = 0.1;
    double pageStep_ = 1;
    double value_ = 0;
    int fixedWidth_ = 0;
    int paddingX_ = 4;
    int paddingY_ = 0;
    UINT textFlags_ = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
};
