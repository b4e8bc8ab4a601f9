// The faces of push buttons, check boxes and radio buttons.
#pragma once
#include <windows.h>

class CUIPaintManager;

// State flags of faces.
enum FaceState : UINT {
    FaceFocused = 0x01,
    FaceDisabled = 0x04,
    FaceHot = 0x08,
    FacePushed = 0x10,
    FaceChecked = 0x20,
};

// The default button look: the part of the manager's face picture for the
// state (disabled, pushed, hot, normal) that lies under rect, filling the
// polygon (client coordinates; null: rect); without that picture a built-in
// framed gradient face.
void DrawButtonFace(HDC dc, CUIPaintManager* manager, const RECT& rect, UINT state, const POINT* points = nullptr,
                    int pointCount = 0);

// A check box (kind 2) or radio button (kind 3): the glyph of the framework's
// glyph strip in an 18-pixel column at the left (at the right when align has
// DT_RIGHT) and the markup text beside it.
void DrawOptionFace(HDC dc, CUIPaintManager* manager, const RECT& rect, const wchar_t* text, UINT state, UINT align,
                    int kind);
