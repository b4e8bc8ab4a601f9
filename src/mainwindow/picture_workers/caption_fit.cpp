/*
 * Measures a caption with GDI+ and, when it is too wide, bisects on how many leading characters
 * can stay before the ellipsis.
 */
#include "mainwindow/picture_workers/caption_fit.h"

namespace mainwindow {
namespace {

constexpr wchar_t kEllipsis[] = L"\u2026";

Gdiplus::REAL WidthOf(Gdiplus::Graphics& graphics, const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                      const std::wstring& text) {
    Gdiplus::RectF bounds;
    graphics.MeasureString(text.c_str(), static_cast<INT>(text.size()), &font, Gdiplus::PointF(0, 0), &format, &bounds);
    return bounds.Width;
}

}  // namespace

std::wstring FitOnOneLine(Gdiplus::Graphics& graphics, const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                          const std::wstring& text, Gdiplus::REAL width) {
    if (text.empty() || WidthOf(graphics, font, format, text) <= width) return text;
    // Names are short: a binary search over the cut point needs a handful of
    // measurements at most.
    size_t fits = 0, tooLong = text.size();
    // The cut at fits is good and the one at tooLong is not. With 10 characters of which 6 fit, it
    // tries 5, 7 and 6, then stops at 6.
    while (tooLong - fits > 1) {
        const size_t middle = (fits + tooLong) / 2;
        if (WidthOf(graphics, font, format, text.substr(0, middle) + kEllipsis) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    // Never split a surrogate pair.
    if (fits > 0 && IS_HIGH_SURROGATE(text[fits - 1])) --fits;
    // The search never measures a cut of zero, so the ellipsis alone is checked here.
    if (fits == 0 && WidthOf(graphics, font, format, kEllipsis) > width) return std::wstring();
    return text.substr(0, fits) + kEllipsis;
}

}  // namespace mainwindow
