// Pictures for the workers' own threads: from a resource of the resource module or
// from a file, decoded and copied into a bitmap that owns its pixels, so that no
// stream, memory block or open file stays attached to it and all decoding work is
// done on the thread that asked.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "mainwindow/picture_workers/gdiplus_headers.h"

namespace mainwindow {

// Encoded picture bytes (PNG, JPEG, anything GDI+ reads) to a bitmap; null when they
// do not decode. GDI+ must be running.
std::unique_ptr<Gdiplus::Bitmap> DecodePicture(const void* bytes, size_t size);

// Resource `id` of type "PNG" / "JPG" in the module; null when the module is null,
// the id is 0, or the resource is missing or does not decode. Windows looks
// resources up by 16-bit numbers, so a larger id asks for its low 16 bits, the way
// the resource module stores such pictures.
std::unique_ptr<Gdiplus::Bitmap> LoadPngResource(HMODULE module, UINT id);
std::unique_ptr<Gdiplus::Bitmap> LoadJpgResource(HMODULE module, UINT id);

// The picture file at the path; null when it cannot be read or decoded.
std::unique_ptr<Gdiplus::Bitmap> LoadPictureFile(const std::wstring& path);

}  // namespace mainwindow
