// Pictures from files for the workers' own threads (cached strips, the game's
// champion pictures), decoded and copied into a bitmap that owns its pixels, so
// that no stream, memory block or open file stays attached to it and all decoding
// work is done on the thread that asked. Pictures by number come from the
// framework's LoadPngPicture / LoadJpgPicture.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "uiframework/gdiplus_include.h"

namespace mainwindow {

// Encoded picture bytes to a bitmap: PNGs through libspng (a damaged PNG gives null,
// and counts as missing), anything else GDI+ reads (JPEG) through GDI+; null when
// they do not decode. GDI+ must be running.
std::unique_ptr<Gdiplus::Bitmap> DecodePicture(const void* bytes, size_t size);

// A copy of `source` that owns its pixels: 32-bit RGB when every pixel is opaque
// (GDI+ then copies it instead of blending each pixel), else 32-bit ARGB. Null when
// GDI+ cannot read the source or make the copy.
std::unique_ptr<Gdiplus::Bitmap> DrawingCopy(Gdiplus::Bitmap& source);

// The picture file at the path; null when it cannot be read or decoded.
std::unique_ptr<Gdiplus::Bitmap> LoadPictureFile(const std::wstring& path);

// A composed strip as the grids keep it (see LoadStripFile); the composed bitmap
// itself when no DIB section can be made for it, null for null.
std::unique_ptr<Gdiplus::Bitmap> GridStrip(std::unique_ptr<Gdiplus::Bitmap> composed);

// A cached strip file as the grids keep it: its pixels in a DIB section (see
// thumblist/strip_bitmap.h); null when it cannot be read or decoded.
std::unique_ptr<Gdiplus::Bitmap> LoadStripFile(const std::wstring& path);

}  // namespace mainwindow
