/*
 * Fills an entry's fixed caption buffer and clones GDI+ images, passing on a clone only when it
 * reports Ok.
 */
#include "thumblist/thumb_item.h"

#include <cwchar>

void ThumbItem::SetCaption(const wchar_t* text) {
    caption[0] = L'\0';
    if (!text) return;
    std::wcsncpy(caption, text, kCaptionCapacity - 1);
    // wcsncpy writes no terminator when it cuts the text.
    caption[kCaptionCapacity - 1] = L'\0';
}

std::unique_ptr<Gdiplus::Image> ClonePicture(Gdiplus::Image* source) {
    if (!source) return nullptr;
    std::unique_ptr<Gdiplus::Image> copy(source->Clone());
    if (!copy || copy->GetLastStatus() != Gdiplus::Ok) return nullptr;
    return copy;
}
