/*
 * Compares two bitmaps with the cheap tests first: null, same object, size, and only then the
 * pixels. Both bitmaps are locked for the length of the comparison and released by the destructors
 * on every return.
 */
#include "dialogs/picture_compare.h"

#include <cstring>

namespace {

// The pixels of a bitmap, locked for reading as 32-bit ARGB.
class LockedPixels {
public:
    // Remembers whether the lock succeeded, because only a successful LockBits may be paired with
    // UnlockBits.
    explicit LockedPixels(Gdiplus::Bitmap* bitmap) : bitmap_(bitmap) {
        Gdiplus::Rect all(0, 0, static_cast<INT>(bitmap->GetWidth()), static_cast<INT>(bitmap->GetHeight()));
        locked_ = bitmap->LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data_) == Gdiplus::Ok;
    }
    ~LockedPixels() {
        if (locked_) bitmap_->UnlockBits(&data_);
    }
    LockedPixels(const LockedPixels&) = delete;
    LockedPixels& operator=(const LockedPixels&) = delete;

    bool IsLocked() const { return locked_; }
    const BYTE* Row(UINT y) const {
        // Stride can be negative for a bottom-up bitmap, so the offset is computed signed.
        return static_cast<const BYTE*>(data_.Scan0) + static_cast<INT_PTR>(y) * data_.Stride;
    }

private:
    Gdiplus::Bitmap* bitmap_;
    Gdiplus::BitmapData data_{};
    bool locked_ = false;
};

}  // namespace

bool SamePicture(Gdiplus::Bitmap* first, Gdiplus::Bitmap* second) {
    if (!first || !second) return first == second;
    // Must come before the locks: GDI+ refuses a second lock on a bitmap already locked, and a
    // picture would then differ from itself.
    if (first == second) return true;
    const UINT width = first->GetWidth();
    const UINT height = first->GetHeight();
    if (width != second->GetWidth() || height != second->GetHeight()) return false;
    LockedPixels a(first);
    LockedPixels b(second);
    if (!a.IsLocked() || !b.IsLocked()) return false;
    // Row by row, since the two strides may differ; only the width * 4 pixel bytes count.
    for (UINT y = 0; y < height; ++y)
        if (std::memcmp(a.Row(y), b.Row(y), static_cast<size_t>(width) * 4) != 0) return false;
    return true;
}
