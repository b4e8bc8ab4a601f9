// The base of every lightweight control: a rectangle in the host window's client
// coordinates with a name, texts, state flags and a numeric id, living in a tree
// owned by containers and served by a paint manager.
#pragma once
#include <windows.h>

#include <vector>

#include "uiframework/std_string.h"
#include "uiframework/ui_events.h"

class CUIPaintManager;

// Called by VisitControls for every control that passes its filters; the first
// non-null result ends the walk and is returned.
using UIVisitor = CUIControl* (*)(CUIControl* control, void* data);

class CUIControl {
public:
    CUIControl() = default;
    CUIControl(const CUIControl&) = delete;
    CUIControl& operator=(const CUIControl&) = delete;

    // Every notification this control sends, before the listeners see it.
    virtual void OnNotify(UINotification& notification);
    virtual ~CUIControl();

    virtual CStdString GetName() const;
    virtual void SetName(const wchar_t* name);
    virtual int GetID() const;
    virtual void SetID(int id);
    virtual void AddShapePoints(const POINT* points, int count);
    // count points given as (x, y) int pairs.
    virtual void SetShape(int count, ...);
    // The named part of this object ("Control" here), or null.
    virtual void* FindInterface(const wchar_t* name);
    // TRUE when visible and enabled; controls with an action send it here.
    virtual BOOL Invoke();
    virtual CUIControl* GetParent() const;
    virtual CStdString GetText() const;
    virtual void SetText(const wchar_t* text);
    virtual CStdString GetToolTip() const;
    virtual void SetToolTip(const wchar_t* text);
    virtual wchar_t GetShortcut() const;
    virtual void SetShortcut(wchar_t ch);
    virtual UINT_PTR GetTag() const;
    virtual void SetTag(UINT_PTR tag);
    virtual void TakeFocus();
    virtual bool IsVisible() const;
    virtual bool IsEnabled() const;
    virtual bool IsFocused() const;
    virtual void SetVisible(bool visible);
    virtual void SetEnabled(bool enabled);
    virtual CUIControl* VisitControls(UIVisitor visitor, void* data, UINT flags);
    virtual BOOL HitTestShape(int x, int y) const;
    virtual CUIPaintManager* GetManager() const;
    virtual void AttachManager(CUIPaintManager* manager, CUIControl* parent);
    virtual RECT GetPos() const;
    virtual void SetPos(RECT rect);
    virtual UINT_PTR GetUserData() const;
    virtual void SetUserData(UINT_PTR value);
    virtual UINT GetInputFlags() const;
    virtual void OnAttach();
    virtual void HandleEvent(UIEvent& event);
    virtual void SetAttribute(const wchar_t* name, const wchar_t* value);
    virtual const wchar_t* GetTypeName() const = 0;
    virtual SIZE Measure(int availableWidth, int availableHeight) = 0;
    virtual void Paint(HDC dc, const RECT& paintRect) = 0;

    // Repaint pos (no layout pass).
    void Invalidate();
    // New layout pass and repaint of the whole window.
    void InvalidateAll();
    BOOL StartTimer(UINT timerId, UINT elapse);
    BOOL StopTimer(UINT timerId);

protected:
    // The filters of VisitControls applied to this control alone.
    bool PassesVisitFilters(void* data, UINT flags, bool testShape) const;

    CUIPaintManager* manager_ = nullptr;
    CUIControl* parent_ = nullptr;
    wchar_t shortcut_ = 0;
    CStdString name_;
    CStdString text_;
    CStdString tooltip_;
    UINT_PTR tag_ = 0;
    RECT pos_{};
    std::vector<POINT> shape_;
    bool visible_ = true;
    bool enabled_ = true;
    bool focused_ = false;
    UINT_PTR userData_ = 0;
    int id_ = 0;
};

// The decimal text of n, as control names are made from ids.
CStdString DecimalText(int n);
