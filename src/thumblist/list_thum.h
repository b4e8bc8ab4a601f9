// CListThum: a native child window showing a scrolling grid of picture cells with
// a skinned vertical scroll bar. It tracks the hot entry, one selection, an
// optional overlay button per cell and drag starts, and reports them to its parent
// with the WM_THUMB_* messages; it acts on none of them itself.
#pragma once
// GDI+ needs the COM declarations of objidl.h first.
// clang-format off
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
// clang-format on

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/offscreen_surface.h"
#include "platform/scoped_win.h"
#include "thumblist/scroll_part_cache.h"
#include "thumblist/thumb_item.h"
#include "thumblist/thumb_layout.h"
#include "thumblist/thumb_messages.h"

class CListThum {
public:
    static constexpr int kControlId = 12;

    CListThum();
    virtual ~CListThum();
    CListThum(const CListThum&) = delete;
    CListThum& operator=(const CListThum&) = delete;

    // Layout settings apply to entries added afterwards.
    void SetItemRect(int left, int top, int right, int bottom);
    void SetItemSpace(int horizontal, int vertical);
    void SetColumnCount(int n);
    // The background colour and scroll skin must be set before Create, which
    // composes the scroll-bar skin from them.
    bool SetBkColor(COLORREF colour);
    void SetScrollSkin(Gdiplus::Image* skin, int barWidth, int arrowLength);
    void SetHoverFocus(bool on) { hoverFocus_ = on; }
    void EnableDrag(bool on) { drag_ = on; }
    void EnableHoverNotify(bool on) { hoverNotify_ = on; }
    void EnableOverlay(bool on) { overlay_ = on; }
    void SetOverlayRect(int left, int top, int right, int bottom);
    void SetOverlayImage(Gdiplus::Image* picture);

    // Creates the child window at `rect` (parent client coordinates) and attaches
    // the scroll-bar kit with `kitFlags`. `unused` is accepted and ignored.
    bool Create(const RECT& rect, HWND parent, UINT_PTR unused, int kitFlags);

    // Replaces every entry with copies of `items` (pictures cloned).
    void SetItems(const std::vector<ThumbItem>& items);
    // Replaces every entry with `items` themselves: their pictures move into the
    // list instead of being cloned. The first entry whose state is selected
    // becomes the selection; without one nothing is selected.
    void SetItems(std::vector<ThumbItem>&& items);
    // Appends an entry; the pictures are cloned, the caller keeps its own.
    bool AddItem(const wchar_t* caption, UINT_PTR tag, Gdiplus::Image* picture, Gdiplus::Image* extraPicture,
                 const std::wstring& text1, const std::wstring& text2, const std::wstring& text3);
    bool DeleteAllItems();
    // Gives the entry at `index` its picture (shared, as with SetItems) and redraws
    // its cell when it is on the screen.
    void SetItemPicture(int index, std::shared_ptr<Gdiplus::Image> picture);

    // Draws the cell of an entry without picture (its picture has not been made
    // yet), in content coordinates; without one such a cell is left as it was.
    using PlaceholderPainter =
        std::function<void(Gdiplus::Graphics& graphics, const RECT& cell, const ThumbItem& item)>;
    void SetPlaceholderPainter(PlaceholderPainter painter) { placeholder_ = std::move(painter); }
    // How many entries fill the client area from the top: whole and cut rows.
    int CellsPerScreen() const;

    HWND GetHwnd() const { return wnd_; }
    int GetItemCount() const { return static_cast<int>(items_.size()); }
    const ThumbItem* GetItem(int index) const;
    int GetSelectedIndex() const { return selected_; }
    int GetScrollPosition() const { return scrollY_; }
    int GetHorizontalScrollPosition() const { return scrollX_; }
    int GetContentHeight() const { return contentHeight_; }
    // Entry pictures drawn since the window was created (how much painting cost).
    unsigned long long PaintedEntryCount() const { return paintedEntries_; }
    // Scroll-bar parts stretched from the skin since the window was created; the
    // others were copied from the cache of stretched parts.
    unsigned long long StretchedScrollPartCount() const { return scrollParts_.Draws(); }

private:
    static LRESULT CALLBACK WindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT msg, WPARAM wParam, LPARAM lParam) { return ::DefWindowProcW(wnd_, msg, wParam, lParam); }

    // Content bookkeeping.
    bool AppendEntry(std::unique_ptr<ThumbItem> item);
    void UpdateContentSize();
    void UpdateScrollInfo();
    void InvalidateAll();

    // Painting.
    void ComposeScrollSkin();
    void Paint(HDC dc, int onlyIndex);
    // Background and cells of `range` into `target` (content coordinates); `fresh`
    // when the target holds nothing of the band yet.
    void PaintInto(HDC target, const RECT& clip, ThumbRange range, bool fresh);
    void Repaint(int onlyIndex);
    // Where one paint draws its cells: GDI for the strips, GDI+ (made at its first
    // use) for the rest.
    class CellCanvas {
    public:
        explicit CellCanvas(HDC target);
        ~CellCanvas();
        CellCanvas(const CellCanvas&) = delete;
        CellCanvas& operator=(const CellCanvas&) = delete;
        HDC Gdi();
        HDC Scratch() const { return scratch_.Get(); }
        Gdiplus::Graphics& Plus();

    private:
        HDC target_;
        platform::ScopedMemoryDc scratch_;  // a strip is selected into it while it is copied
        std::optional<Gdiplus::Graphics> graphics_;
    };
    void DrawEntry(CellCanvas& canvas, ThumbItem& item);
    void DrawOverlayButton(Gdiplus::Graphics& graphics, const ThumbItem& item, int frameWidth, int frameHeight);
    LRESULT DrawScrollPart(const NMHDR* header);

    // Input.
    int HitTest(POINT client) const;
    // The entry whose cell holds a point of the whole grid; -1 for none.
    int IndexAt(POINT content) const;
    bool InView(POINT client) const;
    bool InCell(const ThumbItem& item, POINT content) const;
    bool InOverlay(const ThumbItem& item, POINT content) const;
    POINT ToContent(POINT client) const { return POINT{client.x + scrollX_, client.y + scrollY_}; }
    void OnPointerMove(UINT msg, WPARAM keys, POINT client);
    void OnLeftDown(POINT client);
    void OnLeftUp(POINT client);
    void OnDoubleClick(POINT client);
    void OnRightDown(POINT client);
    void OnLeave();
    void OnWheel(short delta);
    void OnVScroll(int request, int thumbPos);
    void OnHScroll(int request, int thumbPos);
    void OnArrowKey(UINT key);
    void SelectIndex(int index);
    void PostHover(const ThumbItem& item);
    void SendHideHover();
    bool DragWanted(WPARAM keys, POINT content) const;
    void SendDragStart();
    void Notify(UINT msg, WPARAM wParam, LPARAM lParam, bool post);

    HWND wnd_ = nullptr;
    ThumbGridLayout layout_;
    COLORREF background_ = RGB(0, 0, 0);
    std::unique_ptr<Gdiplus::Image> skin_;
    int barWidth_ = 17;
    int arrowLength_ = 18;
    bool hoverFocus_ = false;
    bool drag_ = false;
    bool hoverNotify_ = false;
    bool overlay_ = false;
    RECT overlayRect_{};
    std::unique_ptr<Gdiplus::Image> overlayPicture_;
    PlaceholderPainter placeholder_;

    std::vector<std::unique_ptr<ThumbItem>> items_;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    int contentHeight_ = 0;
    int contentWidth_ = 0;
    int scrollY_ = 0;
    int scrollX_ = 0;
    int selected_ = -1;
    bool leaveArmed_ = false;
    POINT lastHover_{0, 0};
    POINT pressPoint_{0, 0};

    // The scroll-bar skin over the background colour, composed once at Create.
    platform::OffscreenSurface skinSurface_;
    // The band being painted, composed here first.
    platform::OffscreenSurface paintBuffer_;
    // The bar's parts stretched to their sizes, drawn from skinSurface_.
    ScrollPartCache scrollParts_;

    unsigned long long paintedEntries_ = 0;
};
