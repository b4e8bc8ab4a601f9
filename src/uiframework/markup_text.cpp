/*
 * Connects the markup layout to GDI. The three drawing entry points differ only in colour source,
 * line spacing and bounds, and all go through DrawMarkup, which expands placeholders, clips,
 * copies the caller's rectangles in, runs LayOut on a GdiMarkupSurface and copies the results out.
 * The surface turns layout requests into calls on the device context and restores its font, text
 * colour and background mode afterwards. Pictures come from a table shared by all calls and filled
 * through SetInlinePicture.
 */
#include "uiframework/markup_text.h"

#include <map>
#include <optional>
#include <vector>

#include "platform/scoped_win.h"
#include "uiframework/framework_resources.h"
#include "uiframework/framework_state.h"
#include "uiframework/gdi_clip.h"
#include "uiframework/markup_layout.h"
#include "uiframework/paint_manager.h"
#include "uiframework/ui_drawing.h"
#include "uiframework/ui_events.h"

// DrawMarkup passes the caller's DT_ flags to the layout unconverted, which works only while the
// values agree.
static_assert(markup::kCenter == DT_CENTER && markup::kRight == DT_RIGHT && markup::kVCenter == DT_VCENTER &&
                  markup::kWordBreak == DT_WORDBREAK && markup::kSingleLine == DT_SINGLELINE &&
                  markup::kCalcRect == DT_CALCRECT && markup::kNoPrefix == DT_NOPREFIX &&
                  markup::kEndEllipsis == DT_END_ELLIPSIS,
              "the layout flags are the system's text-drawing flags");
static_assert(markup::kNoColor == NoColor, "one value means no colour");

namespace {

constexpr int kRulePen = 52;

struct InlinePicture {
    int frameWidth;
    Gdiplus::Bitmap* picture;
};

// Created on first use, so it exists even when another global's constructor registers a picture.
std::map<int, InlinePicture>& InlinePictures() {
    static std::map<int, InlinePicture> table;
    return table;
}

// Draws with the framework's fonts, pens and colours into a device context;
// what it changes in the context is put back when it goes.
class GdiMarkupSurface final : public markup::Surface {
public:
    // SetBkMode returns the previous mode, so the last initializer saves and changes in one step.
    // The font and text colour are only read here and change later, as the layout asks.
    GdiMarkupSurface(HDC dc, CUIPaintManager* manager, COLORREF underlineColor)
        : dc_(dc),
          manager_(manager),
          state_(FrameworkState::Get()),
          underlineColor_(underlineColor),
          originalFont_(::GetCurrentObject(dc, OBJ_FONT)),
          originalTextColor_(::GetTextColor(dc)),
          originalBkMode_(::SetBkMode(dc, TRANSPARENT)) {}

    ~GdiMarkupSurface() {
        ::SelectObject(dc_, originalFont_);
        ::SetTextColor(dc_, originalTextColor_);
        ::SetBkMode(dc_, originalBkMode_);
    }

    markup::FontMetrics SelectFont(int index) override {
        HFONT font = state_.GetFont(index);
        if (!font) return {};
        ::SelectObject(dc_, font);
        return MetricsOf(index);
    }
    markup::FontMetrics MetricsOf(int index) override {
        if (!state_.GetFont(index)) return {};
        const TEXTMETRICW tm = state_.GetTextMetrics(index, dc_);
        return {tm.tmHeight, tm.tmExternalLeading, tm.tmMaxCharWidth};
    }
    markup::TextSize MeasureText(const wchar_t* text, int count) override {
        // Starts at zero so that a failed measurement gives no width instead of an undefined one.
        SIZE size{};
        ::GetTextExtentPoint32W(dc_, text, count, &size);
        return {size.cx, size.cy};
    }
    void SetTextColor(markup::Color color) override { ::SetTextColor(dc_, color); }
    markup::Color TableColor(int index) override { return state_.GetColor(index); }
    void DrawText(int x, int y, const wchar_t* text, int count) override { ::TextOutW(dc_, x, y, text, count); }
    void FillBackground(const markup::Rect& rect, markup::Color color) override {
        FillColor(dc_, RECT{rect.left, rect.top, rect.right, rect.bottom}, color);
    }
    void DrawUnderline(int x0, int x1, int y) override {
        // Made for the first underline and kept for the rest, so a text with no hovered link
        // creates no pen.
        if (!underlinePen_) underlinePen_.Reset(::CreatePen(PS_SOLID, 1, underlineColor_));
        Line(underlinePen_.Get(), x0, x1, y);
    }
    void DrawRule(int x0, int x1, int y) override { Line(state_.GetPen(kRulePen), x0, x1, y); }
    bool InlinePictureSize(int id, int* frameWidth, int* height) override {
        const auto found = InlinePictures().find(id);
        if (found == InlinePictures().end() || !found->second.picture) return false;
        *frameWidth = found->second.frameWidth;
        *height = static_cast<int>(found->second.picture->GetHeight());
        return true;
    }
    void DrawInlinePicture(int id, int frame, int x, int y) override {
        // at() throws for an unknown id, so InlinePictureSize must have returned true for it
        // first, as PlacePicture makes sure.
        const InlinePicture& entry = InlinePictures().at(id);
        const int height = static_cast<int>(entry.picture->GetHeight());
        Gdiplus::Graphics graphics(dc_);
        // The frame number picks an offset into the strip: frame 2 of width 24 reads from x = 48.
        // Giving the target size in pixels keeps GDI+ from scaling the picture by its stored
        // resolution.
        graphics.DrawImage(entry.picture, Gdiplus::Rect(x, y, entry.frameWidth, height), frame * entry.frameWidth, 0,
                           entry.frameWidth, height, Gdiplus::UnitPixel);
    }
    bool CueState() override { return manager_ && manager_->GetCueState(); }

private:
    void Line(HPEN pen, int x0, int x1, int y) {
        // A failed CreatePen or a missing table pen just leaves the line out.
        if (!pen) return;
        platform::ScopedSelect select(dc_, pen);
        ::MoveToEx(dc_, x0, y, nullptr);
        ::LineTo(dc_, x1, y);
    }

    HDC dc_;
    CUIPaintManager* manager_;
    FrameworkState& state_;
    COLORREF underlineColor_;
    platform::ScopedPen underlinePen_;
    HGDIOBJ originalFont_;
    COLORREF originalTextColor_;
    int originalBkMode_;
};

markup::Rect ToLayout(const RECT& r) {
    return markup::Rect{r.left, r.top, r.right, r.bottom};
}

RECT FromLayout(const markup::Rect& r) {
    return RECT{r.left, r.top, r.right, r.bottom};
}

void DrawMarkup(HDC dc, CUIPaintManager* manager, RECT& rect, const wchar_t* text, COLORREF textColor,
                COLORREF backColor, RECT* linkRects, int* linkCount, UINT flags, const int* lineGap, RECT* bounds) {
    if (!dc || ::IsRectEmpty(&rect)) return;
    // request.text points into this string, so it must live until LayOut returns.
    const CStdString expanded = ExpandStringPlaceholders(text ? text : L"");
    const bool drawing = (flags & DT_CALCRECT) == 0;
    // The clip takes the caller's rectangle before alignment moves it, so centred text whose
    // shifted rectangle reaches past the edge is still cut there. Measuring draws nothing and
    // needs no clip.
    std::optional<ScopedClipRect> clip;
    if (drawing) clip.emplace(dc, rect);

    // The caller's RECTs are copied in and out rather than aliased.
    const int usable = linkRects && linkCount ? (*linkCount > 0 ? *linkCount : 0) : 0;
    std::vector<markup::Rect> links(static_cast<size_t>(usable));
    for (int i = 0; i < usable; ++i) links[i] = ToLayout(linkRects[i]);
    // LayOut reads this as the capacity and overwrites it with the number stored.
    int found = usable;
    markup::Rect layoutBounds;

    markup::Request request;
    request.text = expanded.GetData();
    request.length = static_cast<size_t>(expanded.GetLength());
    request.textColor = textColor;
    request.backColor = backColor;
    request.flags = flags;
    if (lineGap) {
        request.useLineGap = true;
        request.lineGap = *lineGap;
    }
    if (linkRects && linkCount) {
        request.links = links.data();
        request.linkCount = &found;
    }
    if (manager) {
        const POINT mouse = manager->GetMousePos();
        request.hasMouse = true;
        request.mouse = markup::Point{mouse.x, mouse.y};
    }
    request.bounds = bounds ? &layoutBounds : nullptr;

    markup::Rect area = ToLayout(rect);
    {
        // Measuring selects fonts too, so the surface has a context to restore in both modes.
        GdiMarkupSurface surface(dc, manager, textColor);
        markup::LayOut(surface, area, request);
    }
    rect = FromLayout(area);
    if (linkRects && linkCount) {
        // Copies all usable entries, so the caller also gets the zeroed ones beyond the count.
        for (int i = 0; i < usable; ++i) linkRects[i] = FromLayout(links[i]);
        *linkCount = found;
    }
    if (bounds) *bounds = FromLayout(layoutBounds);
}

}  // namespace

void DrawMarkupText(HDC dc, CUIPaintManager* manager, RECT& rect, const wchar_t* text, COLORREF textColor,
                    COLORREF backColor, RECT* linkRects, int* linkCount, UINT flags) {
    DrawMarkup(dc, manager, rect, text, textColor, backColor, linkRects, linkCount, flags, nullptr, nullptr);
}

void DrawMarkupTextSpaced(HDC dc, CUIPaintManager* manager, RECT& rect, const wchar_t* text, COLORREF textColor,
                          COLORREF backColor, RECT* linkRects, int* linkCount, UINT flags, int lineGap, RECT* bounds) {
    // The pointer tells a gap of 0, which removes the leading, from no gap given, which keeps the
    // font's own.
    DrawMarkup(dc, manager, rect, text, textColor, backColor, linkRects, linkCount, flags, &lineGap, bounds);
}

void DrawMarkupTextIndexed(HDC dc, CUIPaintManager* manager, RECT& rect, const wchar_t* text, int textColorIndex,
                           int backColorIndex, RECT* linkRects, int* linkCount, UINT flags) {
    const FrameworkState& state = FrameworkState::Get();
    // The special index is caught before the lookup, so a table entry of that number is not used
    // as a background here.
    const COLORREF back = backColorIndex == kNoColorIndex ? NoColor : state.GetColor(backColorIndex);
    DrawMarkupText(dc, manager, rect, text, state.GetColor(textColorIndex), back, linkRects, linkCount, flags);
}

void SetInlinePicture(int id, int frameWidth, Gdiplus::Bitmap* picture) {
    // A null picture or a width below 1 removes the entry, so every stored entry has a picture and
    // a positive width. Registering an existing id replaces it.
    if (picture && frameWidth > 0) {
        InlinePictures()[id] = InlinePicture{frameWidth, picture};
    } else {
        InlinePictures().erase(id);
    }
}
