// The framework's label: markup text with clickable links, an optional
// picture (which can itself act as a link), a background and two borders.
#pragma once
#include <memory>

#include "uiframework/gdiplus_include.h"
#include "uiframework/ui_control.h"

class CUILabel : public CUIControl {
public:
    static constexpr int kMaxLinks = 10;

    CUILabel();
    ~CUILabel() override;

    // CUIControl
    BOOL Invoke() override;
    void SetText(const wchar_t* text) override;
    UINT GetInputFlags() const override;
    void HandleEvent(UIEvent& event) override;
    void SetAttribute(const wchar_t* name, const wchar_t* value) override;
    const wchar_t* GetTypeName() const override;
    SIZE Measure(int availableWidth, int availableHeight) override;
    void Paint(HDC dc, const RECT& paintRect) override;

    // DT_CENTER or DT_RIGHT make the text single-line and vertically centred.
    void SetTextStyle(UINT flags);
    void SetFixedWidth(int width);
    // disabled NoColor keeps the current disabled colour.
    void SetTextColors(COLORREF normal, COLORREF disabled);
    void SetBackColor(COLORREF color);
    void SetOuterBorderColor(COLORREF color);
    void SetInnerBorderColor(COLORREF color);
    // A label without text whose picture is one link.
    void SetPictureIsLink(bool isLink);
    // -1: the fonts' own line spacing; otherwise this many pixels between lines.
    void SetLineGap(int gap);
    // The label keeps a copy.
    void SetPicture(Gdiplus::Bitmap* picture);
    // The PNG (png TRUE) or JPG picture `id` of module (null: the resource module).
    BOOL LoadPicture(UINT id, HMODULE module, BOOL png);
    BOOL LoadPictureFile(const wchar_t* path);

    UINT GetTextStyle() const { return textFlags_; }
    int GetLinkCount() const { return linkCount_; }
    RECT GetLinkRect(int index) const;
    // From the last paint with a line gap: the text's extent (see DrawMarkupTextSpaced).
    RECT GetTextBounds() const { return textBounds_; }
    Gdiplus::Bitmap* GetPicture() const { return picture_.get(); }

private:
    bool IsOverLink(POINT pt) const;
    bool HasLinks() const;
    RECT PictureRect(const RECT& inner) const;

    int fixedWidth_ = 0;
    UINT textFlags_ = DT_VCENTER | DT_SINGLELINE;
    int linkCount_ = 0;
    RECT linkRects_[kMaxLinks] = {};
    UINT state_ = 0;
    std::unique_ptr<Gdiplus::Bitmap> picture_;
    COLORREF textColor_;
    COLORREF disabledTextColor_;
    COLORREF backColor_;
    COLORREF innerBorderColor_;
    COLORREF outerBorderColor_;
    bool pictureIsLink_ = false;
    int lineGap_ = -1;
    RECT textBounds_{};
};
