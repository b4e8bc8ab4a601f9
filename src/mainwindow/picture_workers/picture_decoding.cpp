#include "mainwindow/picture_workers/picture_decoding.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/scoped_win.h"
#include "pngdecode/png_pixels.h"
#include "thumblist/strip_bitmap.h"
#include "uiframework/png_picture.h"

namespace mainwindow {
namespace {

struct ComReleaser {
    void operator()(IUnknown* object) const {
        if (object) object->Release();
    }
};
using ScopedStream = std::unique_ptr<IStream, ComReleaser>;

// A stream over its own copy of the bytes; the stream frees the copy when released.
ScopedStream StreamOverCopy(const void* bytes, size_t size) {
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory) return nullptr;
    void* target = ::GlobalLock(memory);
    if (!target) {
        ::GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(target, bytes, size);
    ::GlobalUnlock(memory);
    IStream* stream = nullptr;
    if (FAILED(::CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        ::GlobalFree(memory);
        return nullptr;
    }
    return ScopedStream(stream);
}

// The whole file; nothing when it cannot be read. Pictures are small: anything
// over 64 MB is not one of ours.
std::optional<std::vector<unsigned char>> ReadPictureBytes(const std::wstring& path) {
    platform::ScopedHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        file.Release();
        return std::nullopt;
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.Get(), &size) || size.QuadPart <= 0 || size.QuadPart > (64 << 20)) return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    if (!::ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
        read != bytes.size()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::unique_ptr<Gdiplus::Bitmap> DrawingCopy(Gdiplus::Bitmap& source) {
    const std::optional<thumbstrip::ArgbPixels> pixels = thumbstrip::ReadArgb(source);
    if (!pixels) return nullptr;
    return BitmapFromArgb(pixels->argb.data(), pixels->width, pixels->height, pixels->opaque);
}

std::unique_ptr<Gdiplus::Bitmap> DecodePicture(const void* bytes, size_t size) {
    if (!bytes || size == 0) return nullptr;
    // PNGs, the cached strips among them, are decoded by libspng: on the calling
    // thread alone, in parallel with any other, and faster than through GDI+.
    if (pngdecode::LooksLikePng(bytes, size)) {
        return DecodePngPicture(bytes, size);
    }
    ScopedStream stream = StreamOverCopy(bytes, size);
    if (!stream) return nullptr;
    Gdiplus::Bitmap decoded(stream.get());
    if (decoded.GetLastStatus() != Gdiplus::Ok) return nullptr;
    return DrawingCopy(decoded);
}

std::unique_ptr<Gdiplus::Bitmap> LoadPictureFile(const std::wstring& path) {
    const std::optional<std::vector<unsigned char>> bytes = ReadPictureBytes(path);
    return bytes ? DecodePicture(bytes->data(), bytes->size()) : nullptr;
}

std::unique_ptr<Gdiplus::Bitmap> GridStrip(std::unique_ptr<Gdiplus::Bitmap> composed) {
    if (!composed) return nullptr;
    std::unique_ptr<Gdiplus::Bitmap> strip = thumbstrip::StripFrom(*composed);
    return strip ? std::move(strip) : std::move(composed);
}

std::unique_ptr<Gdiplus::Bitmap> LoadStripFile(const std::wstring& path) {
    const std::optional<std::vector<unsigned char>> bytes = ReadPictureBytes(path);
    if (!bytes) return nullptr;
    if (pngdecode::LooksLikePng(bytes->data(), bytes->size())) {
        // Straight from the decoder into the DIB section: no bitmap in between.
        const std::optional<pngdecode::Pixels> png = pngdecode::DecodePng(bytes->data(), bytes->size());
        if (!png) return nullptr;
        return thumbstrip::MakeStrip(png->argb.data(), static_cast<int>(png->width), static_cast<int>(png->height),
                                     png->opaque);
    }
    std::unique_ptr<Gdiplus::Bitmap> decoded = DecodePicture(bytes->data(), bytes->size());
    return decoded ? thumbstrip::StripFrom(*decoded) : nullptr;
}

}  // namespace mainwindow
