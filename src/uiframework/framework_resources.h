// Where the framework takes its pictures and strings from, and the routines
// that load them by number.
#pragma once
#include <windows.h>

#include <memory>

#include "uiframework/gdiplus_include.h"
#include "uiframework/std_string.h"

// The module searched for pictures (and used for window classes, tooltips and
// windows when a caller names none) becomes `module`; the string module is set
// by the first call only.
void SetResourceModule(HMODULE module);
HMODULE GetResourceModule();
HMODULE GetStringModule();

// String `id` of the string module, at most 254 characters; empty when missing.
CStdString LoadResourceText(UINT id);

// Replaces every "%{n}" (n decimal) by LoadResourceText(n); anything else,
// including an unfinished placeholder, is kept as it is.
CStdString ExpandStringPlaceholders(const wchar_t* text);

// The picture resource `id` of type "PNG" / "JPG" from module (null: the
// resource module), decoded and copied into a bitmap that owns its pixels.
// id 0, a missing resource or one that does not decode give FALSE and a null out.
// GDI+ must be running.
BOOL LoadPngPicture(std::unique_ptr<Gdiplus::Bitmap>& out, UINT id, HMODULE module);
BOOL LoadJpgPicture(std::unique_ptr<Gdiplus::Bitmap>& out, UINT id, HMODULE module);
