// Small pieces the standard controls share: shortcuts from captions, the
// "width" and "align" attributes, and owned picture copies.
#pragma once
#include <windows.h>

#include <memory>

#include "uiframework/gdiplus_include.h"

// The character after the first ampersand of text, or 0.
wchar_t ShortcutFromText(const wchar_t* text);

// The "align" attribute: "center" adds DT_CENTER and "right" DT_RIGHT.
UINT AlignFlagsFromValue(const wchar_t* value);

// A copy of picture that owns its pixels (null for a null picture).
std::unique_ptr<Gdiplus::Bitmap> ClonePicture(Gdiplus::Bitmap* picture);

class CUIPaintManager;
// Where the pointer is now, in the manager's client coordinates (a set-cursor
// request comes before the mouse move that would tell the manager).
POINT CursorPointIn(CUIPaintManager* manager);

// Whether text holds at least one link tag "<a>" (or "<a ...>").
bool MarkupHasLink(const wchar_t* text);
