// The markup text routine: every caption, label and button text of the
// framework is drawn and measured here (tags for bold, font, colour, links,
// inline pictures, rules, indents and paragraphs; the layout itself is in
// markup_layout.h).
#pragma once
#include <windows.h>

#include "uiframework/gdiplus_include.h"

class CUIPaintManager;

// Draws text inside rect, or with DT_CALCRECT only measures it (rect.bottom
// becomes the height; rect.right the width when it was at least 9999).
// Single-line alignment (DT_CENTER, DT_RIGHT, DT_VCENTER with DT_SINGLELINE)
// moves rect. backColor NoColor fills nothing. linkRects / linkCount (both may
// be null): on entry the usable entries, holding the previous call's link
// rectangles (the one under the manager's mouse position is underlined); on
// return the link rectangles found and their count, the rest zeroed.
// "%{n}" placeholders are replaced by string n of the string module first.
void DrawMarkupText(HDC dc, CUIPaintManager* manager, RECT& rect, const wchar_t* text, COLORREF textColor,
                    COLORREF backColor, RECT* linkRects, int* linkCount, UINT flags);

// The same with lineGap pixels between lines in place of the fonts' external
// leading; bounds (may be null) gets (0, rect.top, rect width, bottom of the
// last run + 4).
void DrawMarkupTextSpaced(HDC dc, CUIPaintManager* manager, RECT& rect, const wchar_t* text, COLORREF textColor,
                          COLORREF backColor, RECT* linkRects, int* linkCount, UINT flags, int lineGap, RECT* bounds);

// The colour-table index that means "no background".
constexpr int kNoColorIndex = 65;

// DrawMarkupText with colours from the colour table (backColorIndex 65: none).
void DrawMarkupTextIndexed(HDC dc, CUIPaintManager* manager, RECT& rect, const wchar_t* text, int textColorIndex,
                           int backColorIndex, RECT* linkRects, int* linkCount, UINT flags);

// The inline pictures of the picture tag "<i id frame>": strips of frames of
// frameWidth side by side. The table does not own the pictures; a registrant
// removes its entry (null picture) before its picture goes.
void SetInlinePicture(int id, int frameWidth, Gdiplus::Bitmap* picture);
