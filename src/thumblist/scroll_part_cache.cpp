#include "thumblist/scroll_part_cache.h"

#include <algorithm>

#include "platform/dib_section.h"

namespace {
// Sizes kept per part: the thumb takes a new height with every new content height,
// and switching between a few lists (the item categories) comes back to the same ones.
constexpr size_t kSizesPerPart = 8;
}  // namespace

ScrollPartCache::Part* ScrollPartCache::Prepare(HDC target, int key, int width, int height, const Draw& draw) {
    auto found = std::find_if(parts_.begin(), parts_.end(), [&](const Part& part) {
        return part.key == key && part.width == width && part.height == height && part.bitmap;
    });
    if (found != parts_.end()) return &*found;
    if (!dc_) dc_.Reset(::CreateCompatibleDC(target));
    // A DIB section: under Wine, selecting a device-compatible bitmap into a context
    // costs about a hundred times as much, and a part is selected on every copy.
    platform::ScopedBitmap bitmap(platform::CreateTopDownDib32(width, height));
    if (!dc_ || !bitmap) return nullptr;
    {
        platform::ScopedSelect select(dc_.Get(), bitmap.Get());
        draw(dc_.Get(), width, height);
    }
    ++draws_;
    // Parts are appended, so the first of this key is the one made longest ago.
    if (std::count_if(parts_.begin(), parts_.end(), [key](const Part& part) { return part.key == key; }) >=
        static_cast<std::ptrdiff_t>(kSizesPerPart)) {
        parts_.erase(std::find_if(parts_.begin(), parts_.end(), [key](const Part& part) { return part.key == key; }));
    }
    Part& part = parts_.emplace_back();
    part.key = key;
    part.width = width;
    part.height = height;
    part.bitmap = std::move(bitmap);
    return &part;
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
