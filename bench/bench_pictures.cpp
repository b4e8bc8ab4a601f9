/*
 * Produces GDI+ bitmaps in three independent ways: decoding a PNG resource, painting a grid of
 * shaded cells, and painting a strip of four frames side by side. Each function hands its caller
 * sole ownership of the result, and GDI+ must already be started. A strip can be laid over a
 * bitmap such as the decoder returns, and a null base makes it paint its own background and
 * border.
 */
#include "bench_pictures.h"

#include <cstring>
#include <string>

namespace bench {

namespace {

constexpr int kFrameWidth = 72;
constexpr int kFrameHeight = 91;

// Border colour for one strip frame. The index isn't checked, so it must lie in 0 to 3.
Gdiplus::Color FrameTint(int frame) {
    static const Gdiplus::Color tints[4] = {Gdiplus::Color(255, 41, 49, 75), Gdiplus::Color(255, 0, 104, 183),
                                            Gdiplus::Color(255, 218, 165, 87), Gdiplus::Color(255, 60, 60, 60)};
    return tints[frame];
}

}  // namespace

std::unique_ptr<Gdiplus::Bitmap> LoadPng(HMODULE module, int number) {
    // Each step runs only if the one before succeeded, so a null module or an absent resource
    // falls through to the single check below.
    HRSRC found = module ? ::FindResourceW(module, MAKEINTRESOURCEW(number), L"PNG") : nullptr;
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    const DWORD size = found ? ::SizeofResource(module, found) : 0;
    if (!bytes || size == 0) return nullptr;
    // The stream needs a movable global block, and resource memory isn't one, hence the copy.
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory) return nullptr;
    std::memcpy(::GlobalLock(memory), bytes, size);
    ::GlobalUnlock(memory);
    IStream* stream = nullptr;
    // TRUE passes the block to the stream, which frees it on its last release. Only when this call
    // fails must it be freed here.
    if (FAILED(::CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        ::GlobalFree(memory);
        return nullptr;
    }
    std::unique_ptr<Gdiplus::Bitmap> picture(Gdiplus::Bitmap::FromStream(stream));
    stream->Release();
    // FromStream can return an object for data it couldn't decode, so the status has to be checked
    // as well as the pointer.
    if (!picture || picture->GetLastStatus() != Gdiplus::Ok) return nullptr;
    return picture;
}

std::unique_ptr<Gdiplus::Bitmap> MakeFallbackSkin() {
    constexpr int w = 17;
    constexpr int l = 18;
    auto skin = std::make_unique<Gdiplus::Bitmap>(3 * w, 6 * l, PixelFormat32bppARGB);
    Gdiplus::Graphics g(skin.get());
    for (int column = 0; column < 3; ++column) {
        const BYTE lift = static_cast<BYTE>(column * 30);
        for (int row = 0; row < 6; ++row) {
            // Rows get 70, 80, 30, 100, 110 and 120. The brightest blue is 120 + 40 + 60 = 220, so
            // the sums still fit a byte.
            const BYTE shade = static_cast<BYTE>(row == 2 ? 30 : 70 + row * 10);
            Gdiplus::SolidBrush brush(Gdiplus::Color(255, shade + lift, shade + lift, shade + 40 + lift));
            g.FillRectangle(&brush, column * w, row * l, w, l);
        }
    }
    return skin;
}

std::unique_ptr<Gdiplus::Bitmap> MakeChampionStrip(Gdiplus::Bitmap* base, int index) {
    auto strip = std::make_unique<Gdiplus::Bitmap>(4 * kFrameWidth, kFrameHeight, PixelFormat32bppARGB);
    Gdiplus::Graphics g(strip.get());
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
    Gdiplus::FontFamily family(L"Tahoma");
    Gdiplus::Font font(&family, 9, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    Gdiplus::Font initials(&family, 26, Gdiplus::FontStyleBold, Gdiplus::UnitPixel);
    Gdiplus::StringFormat centred;
    centred.SetAlignment(Gdiplus::StringAlignmentCenter);
    centred.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    const std::wstring name = L"Champion " + std::to_wstring(index + 1);
    // Index 0 gives "Aa" and index 1 "Bh". The pairs repeat after 26, so index 27 is "Bh" again.
    const std::wstring letters =
        std::wstring(1, static_cast<wchar_t>(L'A' + index % 26)) + static_cast<wchar_t>(L'a' + (index * 7) % 26);
    // A portrait-like square whose colour walks around the hue circle.
    const BYTE r = static_cast<BYTE>(90 + (index * 53) % 150);
    // The remainders cap the three channels at 239, 229 and 229, inside a byte. Index 1 gives 143,
    // 167, 111.
    const BYTE gr = static_cast<BYTE>(70 + (index * 97) % 160);
    const BYTE b = static_cast<BYTE>(80 + (index * 31) % 150);
    for (int frame = 0; frame < 4; ++frame) {
        const int x = frame * kFrameWidth;
        if (base) {
            // The source x equals the target x, so each frame takes its own part of the base.
            g.DrawImage(base, Gdiplus::Rect(x, 0, kFrameWidth, kFrameHeight), x, 0, kFrameWidth, kFrameHeight,
                        Gdiplus::UnitPixel);
        } else {
            Gdiplus::SolidBrush back(Gdiplus::Color(255, 27, 34, 52));
            g.FillRectangle(&back, x, 0, kFrameWidth, kFrameHeight);
            Gdiplus::Pen border(FrameTint(frame), 2);
            // The two-pixel pen is centred on its path, and this inset keeps it from spilling into
            // the neighbouring frame.
            g.DrawRectangle(&border, x + 1, 1, kFrameWidth - 3, kFrameHeight - 3);
        }
        // The last frame is drawn at half brightness, with fainter initials and greyer text.
        const BYTE dim = frame == 3 ? 2 : 1;
        Gdiplus::SolidBrush face(Gdiplus::Color(255, r / dim, gr / dim, b / dim));
        g.FillRectangle(&face, x + 3, 3, 66, 66);
        Gdiplus::SolidBrush ink(Gdiplus::Color(frame == 3 ? 140 : 230, 255, 255, 255));
        g.DrawString(letters.c_str(), -1, &initials, Gdiplus::RectF(x + 3.0f, 3.0f, 66.0f, 66.0f), &centred, &ink);
        Gdiplus::SolidBrush text(frame == 3 ? Gdiplus::Color(255, 112, 123, 141) : Gdiplus::Color(255, 153, 185, 204));
        g.DrawString(name.c_str(), -1, &font, Gdiplus::RectF(x + 0.0f, 70.0f, 72.0f, 20.0f), &centred, &text);
    }
    return strip;
}

}  // namespace bench
