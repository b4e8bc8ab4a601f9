/*
 * Stateless helpers that scan caption and attribute text, copy pictures and locate the pointer. A
 * null argument gives a neutral result: 0, false, null or the point (-1, -1).
 */
#include "uiframework/control_helpers.h"

#include <cwchar>
#include <memory>

#include "uiframework/markup_parse.h"
#include "uiframework/paint_manager.h"

// "Save &As" gives 'A'. An ampersand at the very end yields the terminator, which is 0 as well.
wchar_t ShortcutFromText(const wchar_t* text) {
    if (!text) return 0;
    const wchar_t* ampersand = std::wcschr(text, L'&');
    return ampersand ? ampersand[1] : 0;
}

UINT AlignFlagsFromValue(const wchar_t* value) {
    UINT flags = 0;
    if (!value) return flags;
    // These are substring searches, so a value holding both words gets both flags.
    if (std::wcsstr(value, L"center")) flags |= DT_CENTER;
    if (std::wcsstr(value, L"right")) flags |= DT_RIGHT;
    return flags;
}

std::unique_ptr<Gdiplus::Bitmap> ClonePicture(Gdiplus::Bitmap* picture) {
    if (!picture) return nullptr;
    // Drawn into a fresh bitmap so the copy shares nothing with the original
    // (a picture read from a file or stream keeps reading it otherwise).
    const INT width = static_cast<INT>(picture->GetWidth());
    const INT height = static_cast<INT>(picture->GetHeight());
    auto copy = std::make_unique<Gdiplus::Bitmap>(width, height, PixelFormat32bppARGB);
    if (copy->GetLastStatus() != Gdiplus::Ok) return nullptr;
    Gdiplus::Graphics graphics(copy.get());
    // Giving both sizes in pixels keeps the copy 1:1 even when the picture stores another
    // resolution.
    graphics.DrawImage(picture, Gdiplus::Rect(0, 0, width, height), 0, 0, width, height, Gdiplus::UnitPixel);
    return copy;
}

bool MarkupHasLink(const wchar_t* text) {
    if (!text) return false;
    const std::size_t length = std::wcslen(text);
    for (std::size_t i = 0; i < length; ++i) {
        markup::Tag tag;
        // Closing tags do not count, so a lone "</a>" is no link.
        if (markup::ReadTag(text, length, i, &tag) && !tag.closing && tag.letter == L'a') return true;
    }
    return false;
}

POINT CursorPointIn(CUIPaintManager* manager) {
    POINT pt{-1, -1};
    if (!manager || !manager->GetHostWindow() || !::GetCursorPos(&pt)) return POINT{-1, -1};
    ::ScreenToClient(manager->GetHostWindow(), &pt);
    return pt;
}
