/*
 * Paints solid fills, one-pixel outlines, raised or sunken frames and two-colour gradients
 * straight onto a device context. The gradient routine uses the system's gradient function when
 * the framework state holds a pointer to it, and otherwise builds the blend from solid strips that
 * end in the same fill routine as every other solid area. Colours and pens given by index are
 * looked up in the shared framework state. Background colour, background mode and pens are changed
 * on the caller's device context only for the length of a call, while the current drawing position
 * is left moved.
 */
#include "uiframework/ui_drawing.h"

#include "platform/scoped_win.h"
#include "uiframework/framework_state.h"
#include "uiframework/markup_text.h"

namespace {

constexpr int kDottedOutlineColor = 15;

using GradientFillFunction = BOOL(WINAPI*)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG, ULONG);

// Draws the closed outline left-bottom, left-top, right-top, right-bottom.
void Outline(HDC dc, HPEN pen, const RECT& rect) {
    // A pen that could not be created arrives here as null, and the outline is then left out.
    if (!pen) return;
    platform::ScopedSelect select(dc, pen);
    ::MoveToEx(dc, rect.left, rect.bottom - 1, nullptr);
    ::LineTo(dc, rect.left, rect.top);
    ::LineTo(dc, rect.right - 1, rect.top);
    ::LineTo(dc, rect.right - 1, rect.bottom - 1);
    ::LineTo(dc, rect.left, rect.bottom - 1);
}

// The dark half has no MoveToEx of its own: it goes on from the current position where the light
// half stopped, at right - 2, top. That position belongs to the device context and survives the
// change of pen, so nothing that moves it may come between the halves. LineTo leaves out its end
// pixel, so the dark pen paints the joint.
void CutCornerFrame(HDC dc, HPEN light, HPEN dark, const RECT& r) {
    {
        platform::ScopedSelect select(dc, light);
        ::MoveToEx(dc, r.left, r.bottom - 2, nullptr);
        ::LineTo(dc, r.left, r.top + 1);
        ::LineTo(dc, r.left + 1, r.top);
        ::LineTo(dc, r.right - 2, r.top);
    }
    platform::ScopedSelect select(dc, dark);
    ::LineTo(dc, r.right - 1, r.top + 1);
    ::LineTo(dc, r.right - 1, r.bottom - 2);
    ::LineTo(dc, r.right - 2, r.bottom - 1);
    ::LineTo(dc, r.left, r.bottom - 1);
}

// Works like the cut-corner frame: the dark pen starts at the top right corner, where the light
// line ended. Here light covers only the top edge, and the right, bottom and left edges are dark.
void SquareFrame(HDC dc, HPEN light, HPEN dark, const RECT& r) {
    {
        platform::ScopedSelect select(dc, light);
        ::MoveToEx(dc, r.left, r.top, nullptr);
        ::LineTo(dc, r.right - 1, r.top);
    }
    platform::ScopedSelect select(dc, dark);
    ::LineTo(dc, r.right - 1, r.bottom - 1);
    ::LineTo(dc, r.left, r.bottom - 1);
    ::LineTo(dc, r.left, r.top);
}

// Moves the byte into the high half of the 16-bit channel that TRIVERTEX expects, so 0x80 becomes
// 0x8000 and 0xFF becomes 0xFF00.
COLOR16 Channel16(BYTE value) {
    return static_cast<COLOR16>(value << 8);
}

// Band 0 gives second unchanged, and the share of first grows by 1/count per band. First is never
// quite reached: from 0 towards 255 with 64 bands, band 63 gives 255 * 63 / 64 = 251. The result
// lies between the two inputs, so the cast to BYTE loses nothing.
BYTE Mix(BYTE first, BYTE second, int band, int count) {
    return static_cast<BYTE>((second * (count - band) + first * band) / count);
}

}  // namespace

void FillColor(HDC dc, const RECT& rect, COLORREF color) {
    // ETO_OPAQUE with no text paints the rectangle in the background colour, which avoids creating
    // a brush. The old colour is put back because later text output on this device context depends
    // on it.
    const COLORREF previous = ::SetBkColor(dc, color);
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    ::SetBkColor(dc, previous);
}

void FillColorIndex(HDC dc, CUIPaintManager*, const RECT& rect, int colorIndex) {
    FillColor(dc, rect, FrameworkState::Get().GetColor(colorIndex));
}

void DrawRectOutline(HDC dc, const RECT& rect, COLORREF color) {
    platform::ScopedPen pen(::CreatePen(PS_SOLID, 1, color));
    Outline(dc, pen.Get(), rect);
}

void Draw3DFrame(HDC dc, CUIPaintManager*, const RECT& rect, int lightPenIndex, int darkPenIndex, int fillIndex,
                 UINT flags) {
    FrameworkState& state = FrameworkState::Get();
    // The fill comes before the pen check, so a missing pen costs the frame but not the
    // background.
    if (fillIndex != kNoColorIndex) FillColor(dc, rect, state.GetColor(fillIndex));
    HPEN light = state.GetPen(lightPenIndex);
    HPEN dark = state.GetPen(darkPenIndex);
    if (!light || !dark) return;
    if (flags & FrameCutCorners) CutCornerFrame(dc, light, dark, rect);
    if (flags & FrameDotted) {
        platform::ScopedPen dotted(::CreatePen(PS_DOT, 1, state.GetColor(kDottedOutlineColor)));
        // In transparent mode the gaps of the dotted pen show what lies beneath; in opaque mode
        // they would be filled with the background colour.
        const int oldMode = ::SetBkMode(dc, TRANSPARENT);
        Outline(dc, dotted.Get(), rect);
        ::SetBkMode(dc, oldMode);
    } else {
        SquareFrame(dc, light, dark, rect);
    }
}

// Rounds steps down to a power of two between 2 and 64, so 20 gives 16. Zero and negative values
// give 2, which keeps the count usable as a divisor.
int GradientBandCount(int steps) {
    if (steps <= 3) return 2;
    if (steps <= 7) return 4;
    if (steps <= 15) return 8;
    if (steps <= 31) return 16;
    if (steps <= 63) return 32;
    return 64;
}

void DrawGradientBands(HDC dc, const RECT& rect, COLORREF color1, COLORREF color2, bool vertical, int steps) {
    const int count = GradientBandCount(steps);
    const int size = vertical ? rect.bottom - rect.top : rect.right - rect.left;
    if (size <= 0) return;
    // Band 0 lies at the bottom (or right) edge in color2; the last nears color1.
    for (int band = 0; band < count; ++band) {
        // Both edges come from the same formula, so neighbouring bands meet without gap or overlap
        // whatever the rounding. A size of 10 in 4 bands has its edges at 0, 2, 5, 7 and 10.
        const int nearEdge = size * band / count;
        const int farEdge = size * (band + 1) / count;
        // With fewer pixels than bands some bands are empty: a size of 3 in 4 bands has the edges
        // 0, 0, 1, 2, 3, so band 0 is skipped.
        if (farEdge <= nearEdge) continue;
        RECT slice = rect;
        if (vertical) {
            slice.top = rect.bottom - farEdge;
            slice.bottom = rect.bottom - nearEdge;
        } else {
            slice.left = rect.right - farEdge;
            slice.right = rect.right - nearEdge;
        }
        const COLORREF color = RGB(Mix(GetRValue(color1), GetRValue(color2), band, count),
                                   Mix(GetGValue(color1), GetGValue(color2), band, count),
                                   Mix(GetBValue(color1), GetBValue(color2), band, count));
        FillColor(dc, slice, color);
    }
}

void DrawGradient(HDC dc, const RECT& rect, COLORREF color1, COLORREF color2, bool vertical, int steps) {
    // FARPROC to the real signature goes through a generic pointer type.
    const auto gradientFill =
        reinterpret_cast<GradientFillFunction>(reinterpret_cast<void (*)()>(FrameworkState::Get().GradientFillProc()));
    if (!gradientFill) {
        DrawGradientBands(dc, rect, color1, color2, vertical, steps);
        return;
    }
    TRIVERTEX vertices[2] = {};
    vertices[0].x = rect.left;
    vertices[0].y = rect.top;
    vertices[0].Red = Channel16(GetRValue(color1));
    vertices[0].Green = Channel16(GetGValue(color1));
    vertices[0].Blue = Channel16(GetBValue(color1));
    vertices[1].x = rect.right;
    vertices[1].y = rect.bottom;
    vertices[1].Red = Channel16(GetRValue(color2));
    vertices[1].Green = Channel16(GetGValue(color2));
    vertices[1].Blue = Channel16(GetBValue(color2));
    // The two numbers are indexes into vertices: the upper left corner, then the lower right one.
    // The steps argument plays no part on this path.
    GRADIENT_RECT span{0, 1};
    gradientFill(dc, vertices, 2, &span, 1, vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}
