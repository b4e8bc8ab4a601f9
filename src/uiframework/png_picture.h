// GDI+ bitmaps from decoded pixels and from PNG bytes decoded by libspng, which
// works on the calling thread alone (any number of threads at once) and needs no
// GDI+ codec: a start that reads only PNGs never starts GDI+'s decoders.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "uiframework/gdiplus_include.h"

// A bitmap owning a copy of `width` × `height` 32-bit ARGB pixels (rows top to
// bottom). When `opaque` the bitmap has no alpha, which GDI+ draws as a plain copy
// of its pixels instead of blending each one. Null when GDI+ cannot make it.
std::unique_ptr<Gdiplus::Bitmap> BitmapFromArgb(const uint32_t* pixels, int width, int height, bool opaque);

// The picture in PNG bytes; null when they are not a whole, valid PNG.
std::unique_ptr<Gdiplus::Bitmap> DecodePngPicture(const void* bytes, size_t size);
