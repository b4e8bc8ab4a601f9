// The one set of resources every framework window draws with: module handles,
// ten fonts, a 63-entry colour table with a pen per colour, cached text
// metrics, the five global skin pictures and the list of all paint managers.
// Fonts, pens and metrics are made on first use and kept until the program
// ends. Used on the UI thread only (the picture workers read the module
// handles, which do not change while they run).
#pragma once
#include <windows.h>

#include <array>
#include <memory>

#include "platform/scoped_win.h"
#include "uiframework/gdiplus_include.h"
#include "uiframework/gdiplus_session.h"
#include "uiframework/std_arrays.h"

class FrameworkState {
public:
    static constexpr int kFontCount = 10;
    static constexpr int kColorCount = 63;

    static FrameworkState& Get();

    void SetModules(HMODULE module);
    HMODULE CurrentModule() const { return currentModule_; }
    HMODULE StringModule() const { return stringModule_; }

    // The first paint manager fills the font and colour tables, initialises the
    // common controls and loads msimg32.dll; later calls do nothing.
    void FillTables();
    bool TablesFilled() const { return tablesFilled_; }

    // Index 1..10; null outside. Font 4 is the system's default font.
    HFONT GetFont(int index);
    // Index 1..63: a solid 1-pixel pen of the entry's first colour; null outside.
    HPEN GetPen(int index);
    // Index 1..63: the entry's first colour; 0 outside.
    COLORREF GetColor(int index) const;
    BOOL GetColorPair(int index, COLORREF* first, COLORREF* second) const;
    // Index 1..10, measured with dc (or a screen DC) the first time; zeros outside.
    TEXTMETRICW GetTextMetrics(int index, HDC dc);

    // GradientFill of msimg32.dll, looked up once; null when unavailable.
    FARPROC GradientFillProc();

    CStdPtrArray& Managers() { return managers_; }

    enum SkinPicture { WindowBackground, CloseButton, PushButton, CheckGlyph, RadioGlyph, kSkinPictureCount };
    Gdiplus::Bitmap* GetSkinPicture(SkinPicture which) const { return skinPictures_[which].get(); }
    Gdiplus::Bitmap* WindowBackgroundPicture() const { return GetSkinPicture(WindowBackground); }
    Gdiplus::Bitmap* CloseButtonStrip() const { return GetSkinPicture(CloseButton); }
    Gdiplus::Bitmap* PushButtonStrip() const { return GetSkinPicture(PushButton); }
    Gdiplus::Bitmap* CheckGlyphStrip() const { return GetSkinPicture(CheckGlyph); }
    Gdiplus::Bitmap* RadioGlyphStrip() const { return GetSkinPicture(RadioGlyph); }
    // Replaces the picture with PNG `id` of module (null when that fails).
    BOOL LoadSkinPicture(SkinPicture which, UINT id, HMODULE module);

private:
    FrameworkState() = default;
    void FillFontTable();

    HMODULE currentModule_ = nullptr;
    HMODULE stringModule_ = nullptr;
    bool tablesFilled_ = false;
    std::array<LOGFONTW, kFontCount + 1> logFonts_{};
    std::array<platform::ScopedFont, kFontCount + 1> fonts_;
    std::array<platform::ScopedPen, kColorCount + 1> pens_;
    std::array<TEXTMETRICW, kFontCount + 1> metrics_{};
    std::array<bool, kFontCount + 1> metricsCached_{};
    platform::ScopedModule msimg32_;
    FARPROC gradientFill_ = nullptr;
    bool gradientFillLooked_ = false;
    CStdPtrArray managers_;
    // The session outlives the pictures: members go in reverse order.
    std::unique_ptr<GdiplusSession> gdiplus_;
    std::array<std::unique_ptr<Gdiplus::Bitmap>, kSkinPictureCount> skinPictures_;
};

// The five global skin pictures, each replacing an earlier one.
BOOL LoadWindowBackgroundPicture(UINT id, HMODULE module);
BOOL LoadCloseButtonStrip(UINT id, HMODULE module);
BOOL LoadPushButtonStrip(UINT id, HMODULE module);
BOOL LoadCheckGlyphStrip(UINT id, HMODULE module);
BOOL LoadRadioGlyphStrip(UINT id, HMODULE module);
