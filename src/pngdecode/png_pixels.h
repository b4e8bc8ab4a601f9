// PNG bytes to 32-bit pixels with libspng, without any platform call: the picture
// workers decode the cached strips with it on their own threads, truly in
// parallel, and it builds natively for the sanitizer and fuzzing runs. The bytes
// come from files a player may replace, so anything that is not a whole, valid PNG
// within the size limits gives nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace pngdecode {

// Larger pictures are refused; ours are at most a few hundred pixels wide.
inline constexpr uint32_t kMaxSide = 4096;

struct Pixels {
    uint32_t width = 0;
    uint32_t height = 0;
    // Rows top to bottom, width pixels each, as 0xAARRGGBB (the bytes B, G, R, A in
    // memory): the layout of a 32-bit ARGB bitmap. Not premultiplied.
    std::vector<uint32_t> argb;
    // Every pixel's alpha is 255.
    bool opaque = true;
};

// Any PNG colour type and bit depth, with tRNS transparency applied; nothing for
// bytes that are not a PNG, are cut short or damaged (a CRC error included), or
// describe a picture larger than kMaxSide on either side.
std::optional<Pixels> DecodePng(const void* bytes, size_t size);

// Whether the bytes start with the PNG signature.
bool LooksLikePng(const void* bytes, size_t size);

}  // namespace pngdecode
