#include "mainwindow/picture_workers/picture_decoding.h"

#include <cstring>
#include <vector>

#include "platform/scoped_win.h"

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

// A bitmap decoded from a stream may read from it until it is deleted; the copy
// holds every pixel itself.
std::unique_ptr<Gdiplus::Bitmap> OwnedCopy(Gdiplus::Bitmap& decoded) {
    const INT width = static_cast<INT>(decoded.GetWidth());
    const INT height = static_cast<INT>(decoded.GetHeight());
    if (width <= 0 || height <= 0) return nullptr;
    Gdiplus::PixelFormat format = decoded.GetPixelFormat();
    // Indexed bitmaps cannot be drawn into.
    if (Gdiplus::IsIndexedPixelFormat(format) || format == PixelFormatUndefined) format = PixelFormat32bppARGB;
    auto copy = std::make_unique<Gdiplus::Bitmap>(width, height, format);
    if (copy->GetLastStatus() != Gdiplus::Ok) return nullptr;
    Gdiplus::Rect whole(0, 0, width, height);
    Gdiplus::BitmapData target{};
    if (copy->LockBits(&whole, Gdiplus::ImageLockModeWrite, format, &target) != Gdiplus::Ok) return nullptr;
    // The decoded pixels go straight into the copy's memory: one pass, no drawing.
    Gdiplus::BitmapData source = target;
    const bool copied = decoded.LockBits(&whole, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                                         format, &source) == Gdiplus::Ok;
    if (copied) decoded.UnlockBits(&source);
    copy->UnlockBits(&target);
    if (!copied) return nullptr;
    return copy;
}

}  // namespace

std::unique_ptr<Gdiplus::Bitmap> DecodePicture(const void* bytes, size_t size) {
    if (!bytes || size == 0) return nullptr;
    ScopedStream stream = StreamOverCopy(bytes, size);
    if (!stream) return nullptr;
    Gdiplus::Bitmap decoded(stream.get());
    if (decoded.GetLastStatus() != Gdiplus::Ok) return nullptr;
    return OwnedCopy(decoded);
}

std::unique_ptr<Gdiplus::Bitmap> LoadPictureFile(const std::wstring& path) {
    platform::ScopedHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        file.Release();
        return nullptr;
    }
    LARGE_INTEGER size{};
    // Pictures are small; anything over 64 MB is not one of ours.
    if (!::GetFileSizeEx(file.Get(), &size) || size.QuadPart <= 0 || size.QuadPart > (64 << 20)) return nullptr;
    std::vector<unsigned char> bytes(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    if (!::ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
        read != bytes.size()) {
        return nullptr;
    }
    return DecodePicture(bytes.data(), bytes.size());
}

}  // namespace mainwindow
