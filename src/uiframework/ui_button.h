// The framework's button: a push button, toggle button, check box or radio
// button drawn from a four-state picture strip (or the default button look),
// with a markup caption, radio groups over consecutive ids, and a click
// notification.
#pragma once
#include <memory>

#include "uiframework/gdiplus_include.h"
#include "uiframework/ui_control.h"

// The check state of a button, reached through FindInterface("UIChecked").
class IUIChecked {
public:
    virtual int GetCheck() const = 0;
    // Checking a member of a group unchecks every other member.
    virtual void SetCheck(int value) = 0;
    // The id range of the button's radio group (ids must be consecutive).
    virtual void SetGroup(int firstId, int lastId) = 0;
    virtual void SetCheckKind(int kind) = 0;
    virtual int GetCheckKind() const = 0;

protected:
    ~IUIChecked() = default;
};

// Kinds of CUIButton.
enum ButtonKind : int {
    ButtonPush = 0,
    ButtonToggle = 1,
    ButtonCheckBox = 2,
    ButtonRadio = 3,
    ButtonToggleOnPress = 4,  // acts (NotifyClick) on the press that checks it
};

class CUIButton : public CUIControl, public IUIChecked {
public:
    CUIButton();
    ~CUIButton() override;

    // CUIControl
    void* FindInterface(const wchar_t* name) override;
    BOOL Invoke() override;
    void SetText(const wchar_t* text) override;
    UINT GetInputFlags() const override;
    void HandleEvent(UIEvent& event) override;
    void SetAttribute(const wchar_t* name, const wchar_t* value) override;
    const wchar_t* GetTypeName() const override;
    SIZE Measure(int availableWidth, int availableHeight) override;
    void Paint(HDC dc, const RECT& paintRect) override;

    // IUIChecked
    int GetCheck() const override;
    void SetCheck(int value) override;
    void SetGroup(int firstId, int lastId) override;
    void SetCheckKind(int kind) override;
    int GetCheckKind() const override;

    // The caption goes into this rectangle instead of pos (right edge 0: pos).
    void SetTextRect(int left, int top, int right, int bottom);
    // Caption colours when normal, hot, pushed and disabled.
    void SetTextColors(COLORREF normal, COLORREF hot, COLORREF pushed, COLORREF disabled);
    // A four-frame strip (normal, hot, pushed, disabled); the button keeps a copy.
    void SetPicture(Gdiplus::Bitmap* picture);
    // The PNG picture `id` of module (null: the resource module) as the strip.
    BOOL LoadPicture(UINT id, HMODULE module);
    void SetFixedWidth(int width);
    void SetPadding(int x, int y);
    void SetTextFlags(UINT flags);

    UINT GetState() const { return state_; }
    Gdiplus::Bitmap* GetPicture() const { return picture_.get(); }

    // State bits.
    static constexpr UINT StateHot = 0x08;
    static constexpr UINT StatePushed = 0x10;
    static constexpr UINT StateCaptured = 0x80;

private:
    bool HasGroup() const { return groupFirst_ != -1 || groupLast_ != -1; }
    bool IsOverMe(POINT pt) const { return ::PtInRect(&pos_, pt) != FALSE; }
    void OnPress(const UIEvent& event);

    RECT textRect_{};
    int fixedWidth_ = 0;
    int paddingX_ = 4;
    int paddingY_ = 0;
    UINT textFlags_ = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    UINT state_ = 0;
    std::unique_ptr<Gdiplus::Bitmap> picture_;
    int checked_ = 0;
    int kind_ = ButtonPush;
    int groupFirst_ = -1;
    int groupLast_ = -1;
    COLORREF textColors_[4];
};
