// The vertical slider that containers create for themselves when their content
// is taller than they are. It holds its range, page, line step and position
// (every change clamped into [minimum, maximum - page]) and has an up arrow, a
// down arrow and a proportional thumb on a track. A press on an arrow moves by
// a line, on the track by a page (repeated every 500 ms while held); the
// thumb can be dragged; the wheel moves by lines. Each move tells the parent
// container (EventScroll) and the listeners (NotifyValueChanged).
#pragma once
#include "uiframework/ui_control.h"

// The parts of a slider, in client coordinates.
struct SliderParts {
    RECT upArrow{};
    RECT downArrow{};
    RECT thumb{};
    RECT trackAbove{};  // between the up arrow and the thumb
    RECT trackBelow{};  // between the thumb and the down arrow
    int movable = 0;    // how far the thumb can travel
};
// The arrows are square (at most half the height each); the thumb is as long
// as the page's share of the range, at least 8 pixels.
SliderParts ComputeSliderParts(const RECT& pos, double minimum, double maximum, double page, double value);

class CUIVScrollBar : public CUIControl {
public:
    CUIVScrollBar() = default;

    const wchar_t* GetTypeName() const override;
    UINT GetInputFlags() const override;
    void HandleEvent(UIEvent& event) override;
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

    // The thumb's rectangle for the current position.
    RECT ThumbRect() const;
    SliderParts Parts() const;

    enum Part { PartNone = -1, PartUp, PartDown, PartThumb, PartTrackAbove, PartTrackBelow, kPartCount };
    // State bits of a part: hot 0x08, pushed 0x10, captured 0x80.
    UINT GetPartState(Part part) const { return part == PartNone ? 0 : partState_[part]; }

    static constexpr UINT kRepeatTimerId = 8888;
    static constexpr UINT kRepeatMs = 500;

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

private:
    Part PartAt(POINT pt) const;
    bool HasContainerParent() const;
    // Moves by delta (clamped); tells the parent with code and, when the
    // position changed, the listeners.
    void MoveBy(double delta, UINT code);
    void Drag(int y);
    void StepHeldPart();
    void SetHot(Part part);
    void TellParent(UINT code);

    UINT partState_[kPartCount] = {};
    Part held_ = PartNone;
    int dragStartY_ = 0;
    double dragStartValue_ = 0;
};
