#include "thumblist/scroll_part_cache.h"

#include <algorithm>

ScrollPartCache::Part* ScrollPartCache::Prepare(HDC target, int key, int width, int height, const Draw& draw) {
    auto found = std::find_if(parts_.begin(), parts_.end(), [key](const Part& part) { return part.key == key; });
    if (found != parts_.end() && found->width == width && found->height == height && found->bitmap) return &*found;
    if (!dc_) dc_.Reset(::CreateCompatibleDC(target));
    platform::ScopedBitmap bitmap(::CreateCompatibleBitmap(target, width, height));
    if (!dc_ || !bitmap) return nullptr;
    {
        platform::ScopedSelect select(dc_.Get(), bitmap.Get());
        draw(dc_.Get(), width, height);
    }
    ++draws_;
    if (found == parts_.end()) {
        parts_.emplace_back();
        found = parts_.end() - 1;
    }
    found->key = key;
    found->width = width;
    found->height = height;
    found->bitmap = std::move(bitmap);
    return &*found;
}

bool ScrollPartCache::Copy(HDC target, int x, int y, int key, int width, int height, int rows, const Draw& draw) {
    if (width <= 0 || height <= 0 || rows <= 0) return true;
    Part* part = Prepare(target, key, width, height, draw);
    if (!part) return false;
    platform::ScopedSelect select(dc_.Get(), part->bitmap.Get());
    ::BitBlt(target, x, y, width, std::min(rows, height), dc_.Get(), 0, 0, SRCCOPY);
    return true;
}

void ScrollPartCache::Clear() {
    parts_.clear();
}
