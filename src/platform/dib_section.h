// A 32-bit top-down DIB section: rows run from the top, as GDI+ and pixel loops
// expect, and GDI selects and copies it cheaply (under Wine, far more cheaply than
// a device-compatible bitmap).
#pragma once
#include <windows.h>

namespace platform {

// Null on failure; `bits`, when given, receives the pixels (null on failure).
inline HBITMAP CreateTopDownDib32(int width, int height, void** bits = nullptr) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    const HBITMAP section = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bits) *bits = section ? pixels : nullptr;
    return section;
}

}  // namespace platform
