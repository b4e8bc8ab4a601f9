// Containers: controls that own an ordered list of children. A plain container
// gives its first child its own rectangle less the inset; it can grow a
// vertical scroll bar when its content is taller than it.
#pragma once
#include "uiframework/std_arrays.h"
#include "uiframework/ui_control.h"

class CUIVScrollBar;

class IContainerUI {
public:
    // The child at index, or null when index is out of range.
    virtual CUIControl* GetItem(int index) const = 0;
    virtual int GetCount() const = 0;
    virtual BOOL Add(CUIControl* control) = 0;
    virtual BOOL Remove(CUIControl* control) = 0;
    virtual void RemoveAll() = 0;

protected:
    ~IContainerUI() = default;
};

class CUIContainer : public CUIControl, public IContainerUI {
public:
    CUIContainer() = default;
    ~CUIContainer() override;

    // CUIControl
    void* FindInterface(const wchar_t* name) override;
    void SetVisible(bool visible) override;
    CUIControl* VisitControls(UIVisitor visitor, void* data, UINT flags) override;
    void AttachManager(CUIPaintManager* manager, CUIControl* parent) override;
    void SetPos(RECT rect) override;
    void HandleEvent(UIEvent& event) override;
    void SetAttribute(const wchar_t* name, const wchar_t* value) override;
    const wchar_t* GetTypeName() const override;
    SIZE Measure(int availableWidth, int availableHeight) override;
    void Paint(HDC dc, const RECT& paintRect) override;

    virtual void SetInset(int left, int top, int right, int bottom);
    virtual void SetInsetXY(int x, int y);
    virtual void SetPadding(int padding);
    virtual void SetWidth(int width);
    virtual void SetHeight(int height);
    virtual void SetAutoDestroy(bool autoDestroy);
    // Index of a visible, enabled "ListItem" child, searching from start.
    virtual int FindSelectable(int start, bool forward) const;
    virtual int GetScrollPos() const;
    virtual int GetScrollPage() const;
    virtual int GetScrollLine() const;
    virtual void GetScrollRange(int* minimum, int* maximum) const;
    virtual void SetScrollPos(int pos);
    virtual void EnableScrollBar(bool enable);
    // Creates, updates or drops the scroll bar for content of contentHeight
    // shown in rect, then lays the children out again.
    virtual void ProcessScrollBar(RECT rect, int contentHeight, int lineStep);

    // IContainerUI
    CUIControl* GetItem(int index) const override;
    int GetCount() const override;
    BOOL Add(CUIControl* control) override;
    BOOL Remove(CUIControl* control) override;
    void RemoveAll() override;

    RECT GetInset() const { return inset_; }
    int GetPadding() const { return padding_; }
    bool IsAutoDestroy() const { return autoDestroy_; }
    bool IsScrollBarEnabled() const { return scrollBarEnabled_; }
    CUIVScrollBar* GetScrollBar() const { return scrollBar_; }

protected:
    // What Remove and RemoveAll do to the manager: forget names and focus, relayout.
    void AfterChildrenChanged();

    CStdPtrArray children_;
    RECT inset_{};
    int padding_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool autoDestroy_ = true;
    bool scrollBarEnabled_ = false;
    CUIVScrollBar* scrollBar_ = nullptr;
    int scrollPos_ = 0;

private:
    bool processingScrollBar_ = false;
};
