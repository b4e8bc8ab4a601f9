// Pictures for the thumbnail list benchmark: the skin and cell base from
// Resources.dll when it lies beside the program, drawn in code otherwise, and
// champion-like cell strips built on them.
#pragma once
// clang-format off
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
// clang-format on

#include <memory>
#include <string>

namespace bench {

// A PNG picture of the resource module by number, or null.
std::unique_ptr<Gdiplus::Bitmap> LoadPng(HMODULE module, int number);

// 51 x 108 scroll-bar skin (3 x 6 cells of 17 x 18).
std::unique_ptr<Gdiplus::Bitmap> MakeFallbackSkin();

// A 288 x 91 strip of four 72 x 91 frames for champion `index`, drawn over `base`
// (a strip of the same size, may be null).
std::unique_ptr<Gdiplus::Bitmap> MakeChampionStrip(Gdiplus::Bitmap* base, int index);

}  // namespace bench
