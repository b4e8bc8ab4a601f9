// Saving strips as PNG through the encoder GDI+ lists for "image/png".
#pragma once
#include <windows.h>

#include <string>

#include "uiframework/gdiplus_include.h"

namespace mainwindow {

// The class id of the first image encoder whose MIME type equals `mimeType`
// exactly (case matters), and its index in GDI+'s list; -1 and classId untouched
// when there is none, when the list is empty or cannot be allocated.
int EncoderForMime(const wchar_t* mimeType, CLSID* classId);

// Writes the bitmap to the path as PNG; false when there is no PNG encoder or
// GDI+ cannot write the file.
bool SaveAsPng(Gdiplus::Bitmap& bitmap, const std::wstring& path);

}  // namespace mainwindow
