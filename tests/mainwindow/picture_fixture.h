// What the picture workers' test module holds (made by make_picture_fixture.py):
// one module serves as both the catalogue module and the picture module.
#pragma once
#include <windows.h>

namespace picture_fixture {

inline constexpr wchar_t kModule[] = L"PictureWorkerFixture.dll";

struct Rgb {
    int r, g, b;
};

// The base pictures are transparent but for a one-pixel top line in each frame.
inline constexpr Rgb kFrameMarks[4] = {{120, 30, 30}, {30, 120, 30}, {30, 30, 120}, {120, 120, 30}};
inline constexpr Rgb kStandIn = {40, 60, 220};  // PNG 427

// Items: 1001 and 3089 with solid icons, 1004 without.
inline constexpr Rgb kBootsIcon = {200, 100, 50};  // JPG 1001
inline constexpr Rgb kHatIcon = {60, 160, 90};     // JPG 3089
inline constexpr int kItemIds[] = {1001, 1004, 3089};

// Champions: Ahri "九尾妖狐(阿狸)", Annie "Annie" (no parenthesis), Zed "影流之主(劫)".
// The tests give Ahri and Annie game pictures and leave Zed without one.
inline constexpr wchar_t kAhri[] = L"Ahri";
inline constexpr wchar_t kAnnie[] = L"Annie";
inline constexpr wchar_t kZed[] = L"Zed";

}  // namespace picture_fixture
