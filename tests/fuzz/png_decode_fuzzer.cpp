// PNG bytes as a cache file a player replaced: decoding never reads or writes out of
// bounds, and a picture it returns is whole and within the size limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "pngdecode/png_pixels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto pixels = pngdecode::DecodePng(data, size);
    if (!pixels) return 0;
    if (pixels->width == 0 || pixels->height == 0 || pixels->width > pngdecode::kMaxSide ||
        pixels->height > pngdecode::kMaxSide ||
        pixels->argb.size() != static_cast<size_t>(pixels->width) * pixels->height)
        std::abort();
    bool opaque = true;
    for (uint32_t pixel : pixels->argb) opaque = opaque && (pixel >> 24) == 0xFF;
    if (opaque != pixels->opaque) std::abort();
    return 0;
}
