/*
 * Turns PNG bytes into ARGB pixels in one pass: signature, limits, header, size check, decode,
 * then a channel swap in place. Each step returns nothing on failure, so a caller gets a whole
 * picture or none.
 */
#include "pngdecode/png_pixels.h"

#include <spng.h>

#include <cstring>
#include <memory>

namespace pngdecode {
namespace {

// Lets unique_ptr free the decoder context on each early return.
struct ContextFree {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using Context = std::unique_ptr<spng_ctx, ContextFree>;

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Text and other ancillary chunks a picture may carry are capped; a strip has none.
constexpr size_t kMaxChunkBytes = 1 << 20;
constexpr size_t kMaxCacheBytes = 8 << 20;

}  // namespace

bool LooksLikePng(const void* bytes, size_t size) {
    return bytes && size >= sizeof(kSignature) && std::memcmp(bytes, kSignature, sizeof(kSignature)) == 0;
}

std::optional<Pixels> DecodePng(const void* bytes, size_t size) {
    if (!LooksLikePng(bytes, size)) return std::nullopt;
    Context context(spng_ctx_new(0));
    if (!context) return std::nullopt;
    spng_ctx* ctx = context.get();
    // The limits go in before the header is read, so an oversized picture is refused before its
    // pixels are allocated.
    if (spng_set_image_limits(ctx, kMaxSide, kMaxSide) != 0 ||
        spng_set_chunk_limits(ctx, kMaxChunkBytes, kMaxCacheBytes) != 0 || spng_set_png_buffer(ctx, bytes, size) != 0) {
        return std::nullopt;
    }
    spng_ihdr header{};
    if (spng_get_ihdr(ctx, &header) != 0 || header.width == 0 || header.height == 0) return std::nullopt;
    size_t bytesOut = 0;
    if (spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &bytesOut) != 0) return std::nullopt;
    Pixels pixels;
    pixels.width = header.width;
    pixels.height = header.height;
    // The decoder writes bytesOut bytes into argb, so the two sizes must agree: 3 by 2 pixels need
    // 24 bytes.
    if (bytesOut != static_cast<size_t>(header.width) * header.height * 4) return std::nullopt;
    pixels.argb.resize(static_cast<size_t>(header.width) * header.height);
    if (spng_decode_image(ctx, pixels.argb.data(), bytesOut, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0)
        return std::nullopt;
    // R, G, B, A in memory becomes B, G, R, A.
    for (uint32_t& pixel : pixels.argb) {
        // Opaque red arrives as FF 00 00 FF and leaves as 00 00 FF FF, which reads as 0xFFFF0000
        // on a little-endian machine.
        unsigned char* p = reinterpret_cast<unsigned char*>(&pixel);
        const unsigned char red = p[0];
        p[0] = p[2];
        p[2] = red;
        if (p[3] != 0xFF) pixels.opaque = false;
    }
    return pixels;
}

}  // namespace pngdecode
