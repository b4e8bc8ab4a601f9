// One entry of a thumbnail list: a four-frame picture strip plus what the owner
// carries along with it.
#pragma once
// GDI+ needs the COM declarations of objidl.h first.
// clang-format off
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
// clang-format on

#include <cstddef>
#include <memory>
#include <string>

enum ThumbState : int {
    kThumbNormal = 0,
    kThumbHot = 1,
    kThumbSelected = 2,
    kThumbDisabled = 3,
};

enum ThumbOverlayState : int {
    kOverlayNormal = 0,
    kOverlayHot = 1,
    kOverlayPressed = 2,
};

struct ThumbItem {
    static constexpr std::size_t kCaptionCapacity = 128;

    // Strip of four equal frames side by side, frame k for state k; may be null.
    // The list only reads it, so an owner may hand over a picture it keeps using
    // itself, as long as it does not change it (the list's own copies are clones).
    std::shared_ptr<Gdiplus::Image> picture;
    // Carried for the owner, never drawn.
    std::unique_ptr<Gdiplus::Image> extraPicture;
    std::wstring text1;
    std::wstring text2;
    std::wstring text3;
    UINT_PTR tag = 0;
    wchar_t caption[kCaptionCapacity] = {};
    RECT cell{};  // content coordinates, set by the list
    int state = kThumbNormal;
    int overlayState = kOverlayNormal;
    int position = 0;

    // Stores at most kCaptionCapacity - 1 characters; null clears.
    void SetCaption(const wchar_t* text);
};

// A copy of `source` made with the GDI+ clone operation; null for a null source or
// a failed clone.
std::unique_ptr<Gdiplus::Image> ClonePicture(Gdiplus::Image* source);
