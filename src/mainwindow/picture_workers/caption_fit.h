// Cuts a caption to what fits on one line of a text box, ending it with an
// ellipsis when it had to be cut, so a long name never wraps out of its box.
#pragma once
#include <string>

#include "uiframework/gdiplus_include.h"

namespace mainwindow {

// The longest start of `text` that, followed by "…", is at most `width` wide as
// `graphics` would draw it with `font` and `format` (which should not wrap); `text`
// itself when it fits whole. An empty result when not even the ellipsis fits.
std::wstring FitOnOneLine(Gdiplus::Graphics& graphics, const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                          const std::wstring& text, Gdiplus::REAL width);

}  // namespace mainwindow
