// The absolute-position layout at the root of every window's tree. Its first
// SetPos records where each child is relative to the union of all children;
// later SetPos calls place the recorded children at those offsets from the
// layout's own corner, less the scroll position. Children added after that
// first SetPos are never moved.
#pragma once
#include "uiframework/std_arrays.h"
#include "uiframework/ui_container.h"

class CDialogLayoutUI : public CUIContainer {
public:
    CDialogLayoutUI() = default;
    ~CDialogLayoutUI() override;

    void* FindInterface(const wchar_t* name) override;
    void SetPos(RECT rect) override;
    const wchar_t* GetTypeName() const override;
    SIZE Measure(int availableWidth, int availableHeight) override;
    void Paint(HDC dc, const RECT& paintRect) override;
    // A removed child also leaves the records, so no later layout touches it.
    BOOL Remove(CUIControl* control) override;
    void RemoveAll() override;

    void SetBackColor(COLORREF color);
    COLORREF GetBackColor() const { return backColor_; }
    RECT GetNaturalExtent() const { return natural_; }

private:
    struct ChildRecord {
        CUIControl* control;
        UINT flags;
        RECT rect;
    };

    void RecordChildren();
    bool IsRecorded(const CUIControl* control) const;
    void PaintBackground(HDC dc, const RECT& paintRect);

    RECT natural_{};
    bool needsFirstLayout_ = true;
    CStdValArrayOf<ChildRecord> records_;
    COLORREF backColor_ = NoColor;
};
