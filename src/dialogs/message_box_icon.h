// The system icon a message box shows, and its conversion into a 32-bit ARGB
// picture that keeps the icon's own transparency.
#pragma once
#include <windows.h>

#include <memory>

#include "platform/scoped_win.h"
#include "uiframework/gdiplus_include.h"

// The large icon number `index` of "user32.dll"; null when there is none.
platform::ScopedIcon ExtractSystemIcon(int index);

// A 32-bit ARGB copy of the icon. A 32-bit colour bitmap is taken pixel for
// pixel with its alpha; any other icon (or a 32-bit one whose alpha is empty,
// which marks an icon that relies on its mask) is converted by GDI+. Null
// without an icon or when the conversion fails. GDI+ must be running.
std::unique_ptr<Gdiplus::Bitmap> IconToPicture(HICON icon);
