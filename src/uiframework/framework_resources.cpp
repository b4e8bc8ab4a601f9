/*
 * Loads strings and pictures by resource number and fills numbered placeholders in text. The
 * module handles live in FrameworkState: strings come from the string module, pictures from the
 * module given or else the current one, so SetResourceModule has to come before calls that rely on
 * these defaults. PNG bytes go straight to DecodePngPicture; other data is copied to global
 * memory, decoded by GDI+ from a stream and redrawn into a bitmap that no longer needs that
 * memory.
 */
#include "uiframework/framework_resources.h"

#include <cwctype>

#include "pngdecode/png_pixels.h"
#include "uiframework/framework_state.h"
#include "uiframework/png_picture.h"

void SetResourceModule(HMODULE module) {
    FrameworkState::Get().SetModules(module);
}

HMODULE GetResourceModule() {
    return FrameworkState::Get().CurrentModule();
}

HMODULE GetStringModule() {
    return FrameworkState::Get().StringModule();
}

CStdString LoadResourceText(UINT id) {
    HMODULE module = GetStringModule();
    if (!module) return CStdString();
    wchar_t buffer[255] = {};
    const int length = ::LoadStringW(module, id, buffer, 255);
    return CStdString(buffer, length > 0 ? length : 0);
}

CStdString ExpandStringPlaceholders(const wchar_t* text) {
    CStdString result;
    if (!text) return result;
    const wchar_t* cursor = text;
    while (*cursor) {
        // Each test runs only if the one before it matched, so the look-ahead stops at the
        // terminator.
        if (cursor[0] == L'%' && cursor[1] == L'{' && std::iswdigit(cursor[2])) {
            const wchar_t* digits = cursor + 2;
            const wchar_t* end = digits;
            UINT id = 0;
            while (std::iswdigit(*end)) id = id * 10 + static_cast<UINT>(*end++ - L'0');
            // "%{12}" becomes string 12 and reading resumes after the brace; "%{12" falls through
            // and is copied character by character. Loaded text is not scanned again, so a
            // placeholder inside it stays.
            if (*end == L'}') {
                result += LoadResourceText(id);
                cursor = end + 1;
                continue;
            }
        }
        result += *cursor++;
    }
    return result;
}

namespace {

// Global memory holding a copy of a resource's bytes, freed on scope exit.
class ScopedGlobal {
public:
    explicit ScopedGlobal(HGLOBAL memory) : memory_(memory) {}
    ~ScopedGlobal() {
        if (memory_) ::GlobalFree(memory_);
    }
    // Two owners would free the same block twice.
    ScopedGlobal(const ScopedGlobal&) = delete;
    ScopedGlobal& operator=(const ScopedGlobal&) = delete;
    HGLOBAL Get() const { return memory_; }

private:
    HGLOBAL memory_;
};

std::unique_ptr<Gdiplus::Bitmap> DecodeFromMemory(HGLOBAL memory) {
    IStream* stream = nullptr;
    // FALSE keeps the memory with the caller, so releasing the stream does not free it.
    if (FAILED(::CreateStreamOnHGlobal(memory, FALSE, &stream)) || !stream) return nullptr;
    std::unique_ptr<Gdiplus::Bitmap> decoded(Gdiplus::Bitmap::FromStream(stream));
    // GDI+ may read the stream for as long as the bitmap lives, so the memory must outlast the
    // returned bitmap.
    stream->Release();
    if (!decoded || decoded->GetLastStatus() != Gdiplus::Ok) return nullptr;
    return decoded;
}

// A bitmap that owns its pixels, drawn 1:1 from one that still reads its stream.
std::unique_ptr<Gdiplus::Bitmap> DetachedCopy(Gdiplus::Bitmap& decoded) {
    const int width = static_cast<int>(decoded.GetWidth());
    const int height = static_cast<int>(decoded.GetHeight());
    Gdiplus::PixelFormat format = decoded.GetPixelFormat();
    // GDI+ cannot draw into an indexed bitmap: palette pictures become 32-bit.
    if (Gdiplus::IsIndexedPixelFormat(format)) format = PixelFormat32bppARGB;
    auto copy = std::make_unique<Gdiplus::Bitmap>(width, height, format);
    if (copy->GetLastStatus() != Gdiplus::Ok) return nullptr;
    Gdiplus::Graphics graphics(copy.get());
    if (graphics.GetLastStatus() != Gdiplus::Ok) return nullptr;
    if (graphics.DrawImage(&decoded, Gdiplus::Rect(0, 0, width, height), 0, 0, width, height, Gdiplus::UnitPixel) !=
        Gdiplus::Ok) {
        return nullptr;
    }
    return copy;
}

BOOL LoadPictureResource(std::unique_ptr<Gdiplus::Bitmap>& out, UINT id, HMODULE module, const wchar_t* type) {
    // Cleared first, so that every early return leaves a null picture.
    out.reset();
    if (id == 0) return FALSE;
    if (!module) module = GetResourceModule();
    if (!module) return FALSE;
    HRSRC info = ::FindResourceW(module, MAKEINTRESOURCEW(id), type);
    if (!info) return FALSE;
    const DWORD size = ::SizeofResource(module, info);
    HGLOBAL loaded = ::LoadResource(module, info);
    // Resource bytes belong to the loaded module and are not freed here.
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (!bytes || size == 0) return FALSE;
    // PNGs need no GDI+ decoder (see png_picture.h).
    if (pngdecode::LooksLikePng(bytes, size)) {
        out = DecodePngPicture(bytes, size);
        return out ? TRUE : FALSE;
    }

    // A stream on global memory needs a movable block.
    ScopedGlobal memory(::GlobalAlloc(GMEM_MOVEABLE, size));
    if (!memory.Get()) return FALSE;
    void* target = ::GlobalLock(memory.Get());
    if (!target) return FALSE;
    ::CopyMemory(target, bytes, size);
    ::GlobalUnlock(memory.Get());

    // Declared after memory and therefore destroyed before it: the bitmap still reading the stream
    // is gone when the block is freed.
    std::unique_ptr<Gdiplus::Bitmap> decoded = DecodeFromMemory(memory.Get());
    if (!decoded) return FALSE;
    out = DetachedCopy(*decoded);
    return out ? TRUE : FALSE;
}

}  // namespace

BOOL LoadPngPicture(std::unique_ptr<Gdiplus::Bitmap>& out, UINT id, HMODULE module) {
    return LoadPictureResource(out, id, module, L"PNG");
}

// The type only selects where the resource is looked up. Decoding goes by the bytes, so PNG data
// stored under "JPG" loads too.
BOOL LoadJpgPicture(std::unique_ptr<Gdiplus::Bitmap>& out, UINT id, HMODULE module) {
    return LoadPictureResource(out, id, module, L"JPG");
}
