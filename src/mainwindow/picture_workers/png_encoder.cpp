/*
 * Finds an image encoder by MIME type in the list GDI+ provides, and saves bitmaps through the PNG
 * one. The list is fetched again for each save, and GDI+ must be running for both functions.
 */
#include "mainwindow/picture_workers/png_encoder.h"

#include <cwchar>
#include <memory>
#include <new>

namespace mainwindow {

int EncoderForMime(const wchar_t* mimeType, CLSID* classId) {
    if (!mimeType || !classId) return -1;
    UINT count = 0;
    UINT bytes = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || count == 0 || bytes == 0) return -1;
    // One block: the codec records followed by the strings they point into.
    std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[bytes]);
    if (!block) return -1;
    // GetImageEncoders needs the same count and byte size that the size query returned.
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(block.get());
    if (Gdiplus::GetImageEncoders(count, bytes, codecs) != Gdiplus::Ok) return -1;
    for (UINT i = 0; i < count; ++i) {
        // The MIME strings lie inside the block, so they are compared while it is alive; the class
        // id is copied out by value and outlasts it.
        if (codecs[i].MimeType && std::wcscmp(codecs[i].MimeType, mimeType) == 0) {
            *classId = codecs[i].Clsid;
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool SaveAsPng(Gdiplus::Bitmap& bitmap, const std::wstring& path) {
    CLSID png{};
    // Index 0 is a valid match, so only a negative result means failure.
    if (EncoderForMime(L"image/png", &png) < 0) return false;
    return bitmap.Save(path.c_str(), &png, nullptr) == Gdiplus::Ok;
}

}  // namespace mainwindow
