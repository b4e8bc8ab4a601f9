// A picture strip whose pixels live in a GDI DIB section (32-bit, top-down,
// premultiplied alpha) and that GDI+ sees as a bitmap over the same pixels. The
// thumbnail list copies its frames with BitBlt (or blends them with
// GdiAlphaBlend when the strip has transparency) instead of asking GDI+, which
// under Wine converts or re-blends the picture on every draw; everything else
// keeps using it as an ordinary Gdiplus::Bitmap. One copy of the pixels either way.
#pragma once
// GDI+ needs the COM declarations of objidl.h first.
// clang-format off
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
// clang-format on

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace thumbstrip {

// The DIB section, made before and freed after the GDI+ view of its pixels.
class DibPixels {
public:
    DibPixels(int width, int height);
    ~DibPixels();
    DibPixels(const DibPixels&) = delete;
    DibPixels& operator=(const DibPixels&) = delete;

    HBITMAP Dib() const { return dib_; }
    uint32_t* Bits() const { return bits_; }

private:
    HBITMAP dib_ = nullptr;
    uint32_t* bits_ = nullptr;
};

class StripBitmap : private DibPixels, public Gdiplus::Bitmap {
public:
    // Use MakeStrip: it checks that both the DIB section and the view exist.
    StripBitmap(int width, int height, bool opaque);

    HBITMAP Dib() const { return DibPixels::Dib(); }
    uint32_t* Pixels() const { return DibPixels::Bits(); }
    bool Opaque() const { return opaque_; }

private:
    bool opaque_;
};

// A strip holding `width` × `height` 32-bit ARGB pixels (rows top to bottom,
// straight alpha); premultiplied inside unless `opaque`. Null when GDI has no
// room for it.
std::unique_ptr<StripBitmap> MakeStrip(const uint32_t* argb, int width, int height, bool opaque);

// The pixels of any GDI+ bitmap as straight 32-bit ARGB, rows top to bottom;
// nothing when GDI+ cannot read them.
struct ArgbPixels {
    std::vector<uint32_t> argb;
    int width = 0;
    int height = 0;
    bool opaque = false;  // every pixel's alpha is 255
};
std::optional<ArgbPixels> ReadArgb(Gdiplus::Bitmap& source);

// A strip with the pixels of any GDI+ bitmap; opaque when every pixel is.
std::unique_ptr<StripBitmap> StripFrom(Gdiplus::Bitmap& source);

// Draws `source` (a rectangle of the strip) into `target` at `dest`, scaled if the
// sizes differ, through `scratch`, a memory context the caller keeps for a whole
// paint (the strip is selected into it only for the copy).
void DrawStrip(HDC target, HDC scratch, const StripBitmap& strip, const RECT& dest, const RECT& source);

}  // namespace thumbstrip
