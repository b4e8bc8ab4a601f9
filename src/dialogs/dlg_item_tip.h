// The item tooltip: a 251-pixel-wide translucent panel with the item's picture,
// its name, its wrapped description and its price line, shown below the item
// under the pointer. The caller hides it with ShowWindow(SW_HIDE).
#pragma once
#include <windows.h>

#include <string>

#include "uiframework/skin_dialog.h"

class CDlgItemTip : public CSkinDialog {
public:
    static constexpr int kPictureLabelId = 1000;
    static constexpr int kNameLabelId = 1001;
    static constexpr int kDescriptionLabelId = 1002;
    static constexpr int kPriceLabelId = 1003;
    static constexpr int kWidth = 251;
    // The width the description wraps at.
    static constexpr int kDescriptionWidth = 195;

    CDlgItemTip();

    // Shows the tooltip with its top-left corner at (rect.left, rect.top), screen
    // coordinates. The caller keeps the picture (the tooltip copies it) and the
    // strings. Showing exactly what is shown already only moves the tooltip; any
    // difference (name, description, price line or picture) rebuilds it, so two
    // items that share a name still each show their own content.
    void ShowTip(Gdiplus::Bitmap* picture, const std::wstring& name, const std::wstring& description,
                 const std::wstring& priceLine, const RECT& rect);

    // The description's height for the tooltip's font and wrapping width: the
    // measuring pass that sizes the description label (0 for nothing to draw).
    int MeasureDescription(const std::wstring& description);

    const std::wstring& ShownName() const { return name_; }
    RECT DescriptionRect() const { return descriptionRect_; }

    void BuildControls() override;
    LRESULT OnInitDialogWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
    void Notify(UINotification& notification) override;

    BEGIN_MSG_MAP(CDlgItemTip)
        CHAIN_MSG_MAP(CSkinDialog)
        MESSAGE_HANDLER(WM_COMMAND, OnCommand)
    END_MSG_MAP()

private:
    LRESULT OnCommand(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
    bool ShowsAlready(Gdiplus::Bitmap* picture, const std::wstring& name, const std::wstring& description,
                      const std::wstring& priceLine);
    void Rebuild(Gdiplus::Bitmap* picture, const std::wstring& name, const std::wstring& description,
                 const std::wstring& priceLine);

    std::wstring name_;
    std::wstring description_;
    std::wstring priceLine_;
    RECT descriptionRect_{};
    bool shownOnce_ = false;
};
