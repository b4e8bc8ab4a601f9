/*
 * Paints button faces and check or radio options into a device context. Both entry points turn the
 * state flags into one of four frames by the same priority. A button is filled from the manager's
 * picture, or with a built-in gradient when that picture is missing or cannot be used; an option
 * copies one cell of a glyph strip and draws its text beside it. Pens, colours and strips belong
 * to the shared FrameworkState.
 */
#include "uiframework/control_faces.h"

#include <vector>

#include "uiframework/framework_state.h"
#include "uiframework/gdiplus_include.h"
#include "uiframework/markup_text.h"
#include "uiframework/paint_manager.h"
#include "uiframework/ui_drawing.h"

namespace {

constexpr int kGlyphColumn = 18;
constexpr int kRadioKind = 3;
constexpr int kPushedInnerPen = 53;
constexpr int kFaceShadowPen = 3;
// The framework's colour table does not list 34, so GetColor answers black for it.
constexpr int kTextColor = 34;
constexpr int kDisabledTextColor = 35;

// The first matching flag wins: disabled and hot gives frame 3, pushed and hot gives frame 2.
int FrameForState(UINT state) {
    if (state & FaceDisabled) return 3;
    if (state & FacePushed) return 2;
    if (state & FaceHot) return 1;
    return 0;
}

// The face picture cut out under rect; false when the picture does not reach it.
bool FillFromPicture(HDC dc, Gdiplus::Bitmap* picture, const RECT& rect, const POINT* points, int pointCount) {
    const RECT pictureRect{0, 0, static_cast<LONG>(picture->GetWidth()), static_cast<LONG>(picture->GetHeight())};
    RECT source;
    if (!::IntersectRect(&source, &pictureRect, &rect)) return false;
    Gdiplus::TextureBrush brush(
        picture, Gdiplus::WrapModeTile,
        Gdiplus::Rect(source.left, source.top, source.right - source.left, source.bottom - source.top));
    if (brush.GetLastStatus() != Gdiplus::Ok) return false;
    // The brush tiles from the origin, so it is shifted to the corner it was cut from. Picture
    // pixel (100, 40) then lands on client pixel (100, 40), and neighbouring buttons show one
    // continuous picture.
    brush.TranslateTransform(static_cast<Gdiplus::REAL>(source.left), static_cast<Gdiplus::REAL>(source.top));
    Gdiplus::Graphics graphics(dc);
    if (points && pointCount >= 3) {
        std::vector<Gdiplus::Point> polygon;
        polygon.reserve(static_cast<size_t>(pointCount));
        for (int i = 0; i < pointCount; ++i) polygon.emplace_back(points[i].x, points[i].y);
        graphics.FillPolygon(&brush, polygon.data(), pointCount);
    } else {
        graphics.FillRectangle(&brush,
                               Gdiplus::Rect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
    }
    return true;
}

void DrawBuiltInFace(HDC dc, CUIPaintManager* manager, RECT rect, UINT state) {
    // The pushed face swaps the frame pens and takes pair 8, which holds the colours of pair 6 in
    // reverse order, so its gradient runs the other way.
    int pair = 6, light = 12, dark = 13;
    if (state & FaceDisabled) {
        pair = 7;
        light = dark = 14;
    } else if (state & FacePushed) {
        pair = 8;
        light = 13;
        dark = 12;
    }
    Draw3DFrame(dc, manager, rect, light, dark, kNoColorIndex, FrameCutCorners);
    ::InflateRect(&rect, -1, -1);
    if (state & FacePushed) {
        Draw3DFrame(dc, manager, rect, kPushedInnerPen, kPushedInnerPen, kNoColorIndex, 0);
        rect.left += 1;
        rect.top += 1;
    }
    COLORREF first = 0, second = 0;
    FrameworkState& framework = FrameworkState::Get();
    framework.GetColorPair(pair, &first, &second);
    DrawGradient(dc, rect, first, second, true, 32);
    HPEN shadow = framework.GetPen(kFaceShadowPen);
    if (!shadow) return;
    // The pen is shared and stays with FrameworkState, so it is only selected out again, not
    // deleted.
    HGDIOBJ previous = ::SelectObject(dc, shadow);
    ::MoveToEx(dc, rect.left, rect.top, nullptr);
    ::LineTo(dc, rect.left, rect.bottom - 1);
    ::LineTo(dc, rect.right - 2, rect.bottom - 1);
    ::LineTo(dc, rect.right - 2, rect.top);
    ::SelectObject(dc, previous);
}

}  // namespace

void DrawButtonFace(HDC dc, CUIPaintManager* manager, const RECT& rect, UINT state, const POINT* points,
                    int pointCount) {
    Gdiplus::Bitmap* picture = manager ? manager->GetPicture(FrameForState(state)) : nullptr;
    if (picture && FillFromPicture(dc, picture, rect, points, pointCount)) return;
    DrawBuiltInFace(dc, manager, rect, state);
}

void DrawOptionFace(HDC dc, CUIPaintManager* manager, const RECT& rect, const wchar_t* text, UINT state, UINT align,
                    int kind) {
    RECT glyph = rect;
    RECT textRect = rect;
    // The glyph column is taken from one side and the text keeps the rest: for 10 to 110, a left
    // glyph gets 10 to 28 and the text 28 to 110.
    if (align & DT_RIGHT) {
        glyph.left = rect.right - kGlyphColumn;
        textRect.right = glyph.left;
    } else {
        glyph.right = rect.left + kGlyphColumn;
        textRect.left = glyph.right;
    }
    FrameworkState& framework = FrameworkState::Get();
    Gdiplus::Bitmap* strip = kind == kRadioKind ? framework.RadioGlyphStrip() : framework.CheckGlyphStrip();
    if (strip) {
        // Four state frames side by side; unchecked on the top row, checked below.
        const int frameWidth = static_cast<int>(strip->GetWidth()) / 4;
        const int frameHeight = static_cast<int>(strip->GetHeight()) / 2;
        // In a strip of 52 by 26 a cell is 13 by 13, so hot and checked reads from (13, 13).
        const int sourceX = FrameForState(state) * frameWidth;
        const int sourceY = (state & FaceChecked) ? frameHeight : 0;
        int y = rect.top + (rect.bottom - rect.top - frameHeight) / 2;
        if (kind != kRadioKind) y += 1;
        Gdiplus::Graphics graphics(dc);
        graphics.DrawImage(strip, Gdiplus::Rect(glyph.left, y, frameWidth, frameHeight), sourceX, sourceY, frameWidth,
                           frameHeight, Gdiplus::UnitPixel);
    }
    DrawMarkupTextIndexed(dc, manager, textRect, text, (state & FaceDisabled) ? kDisabledTextColor : kTextColor,
                          kNoColorIndex, nullptr, nullptr, DT_SINGLELINE | DT_VCENTER);
}
