/*
 * Keeps the framework's shared drawing resources in one object built on first use. Fonts and pens
 * are created when first asked for, cached by index and owned by the object, so callers must not
 * delete the handles they receive. Colours come from a constant table, and text metrics are kept
 * once measured. FillTables prepares the font descriptions, the common controls and msimg32.dll;
 * GradientFillProc relies on it having run, while GetFont can fill the descriptions itself. The
 * free functions at the end each replace one skin picture.
 */
#include "uiframework/framework_state.h"

#include <commctrl.h>

#include <cwchar>

#include "uiframework/framework_resources.h"

namespace {

// Rows are found by their index field, not by their place in the table, so gaps in the numbering
// do no harm.
struct ColorEntry {
    int index;
    COLORREF first;
    COLORREF second;
};

// Entries not listed are black; a second colour not given is black too.
constexpr ColorEntry kColorTable[] = {
    {1, RGB(239, 239, 235), 0},
    {3, RGB(238, 238, 238), 0},
    {5, RGB(96, 96, 80), 0},
    {6, RGB(250, 250, 252), RGB(215, 215, 227)},
    {7, RGB(248, 248, 248), RGB(214, 214, 214)},
    {8, RGB(215, 215, 227), RGB(250, 250, 252)},
    {10, RGB(0, 0, 20), 0},
    {11, RGB(204, 204, 204), 0},
    {12, RGB(123, 158, 189), 0},
    {13, RGB(123, 158, 189), 0},
    {14, RGB(204, 204, 204), 0},
    {15, RGB(140, 140, 140), 0},
    {16, RGB(255, 255, 255), 0},
    {17, RGB(173, 195, 231), 0},
    {18, RGB(255, 255, 255), 0},
    {19, RGB(255, 255, 255), 0},
    {20, RGB(233, 245, 255), 0},
    {21, RGB(242, 242, 246), 0},
    {22, RGB(255, 255, 255), RGB(236, 242, 255)},
    {23, RGB(171, 173, 179), 0},
    {24, RGB(61, 123, 173), 0},
    {25, RGB(204, 204, 204), 0},
    {28, RGB(204, 204, 204), 0},
    {30, RGB(255, 255, 255), 0},
    {31, RGB(255, 251, 255), 0},
    {32, RGB(255, 251, 255), 0},
    {33, RGB(255, 251, 255), 0},
    {35, RGB(167, 166, 170), 0},
    {36, RGB(167, 166, 170), 0},
    {37, RGB(171, 173, 179), 0},
    {38, RGB(226, 227, 234), 0},
    {39, RGB(61, 123, 173), 0},
    {40, RGB(183, 217, 237), 0},
    {41, RGB(204, 204, 204), 0},
    {42, RGB(204, 204, 204), 0},
    {43, RGB(208, 180, 80), 0},
    {44, RGB(129, 81, 25), 0},
    {45, RGB(233, 231, 215), RGB(150, 150, 147)},
    {46, RGB(218, 219, 201), 0},
    {47, RGB(197, 193, 177), 0},
    {50, RGB(255, 255, 204), 0},
    {51, RGB(255, 204, 204), 0},
    {52, RGB(145, 146, 119), 0},
    {53, RGB(195, 196, 179), 0},
    {54, RGB(255, 255, 255), 0},
    {55, RGB(0, 0, 255), 0},
    {56, RGB(255, 251, 255), 0},
    {58, RGB(255, 251, 255), RGB(233, 231, 215)},
    {59, RGB(255, 251, 255), 0},
    {60, RGB(148, 166, 181), 0},
};

const ColorEntry* FindColor(int index) {
    for (const ColorEntry& entry : kColorTable) {
        if (entry.index == index) return &entry;
    }
    return nullptr;
}

// Guards the cached arrays, which have one slot more than the count so that indexes from 1 fit
// directly; slot 0 stays unused.
bool InColorRange(int index) {
    return index >= 1 && index <= FrameworkState::kColorCount;
}

bool InFontRange(int index) {
    return index >= 1 && index <= FrameworkState::kFontCount;
}

}  // namespace

FrameworkState& FrameworkState::Get() {
    static FrameworkState state;
    return state;
}

void FrameworkState::SetModules(HMODULE module) {
    currentModule_ = module;
    // After SetModules(A) and then SetModules(B), pictures come from B and strings still from A.
    if (!stringModule_) stringModule_ = module;
}

void FrameworkState::FillFontTable() {
    LOGFONTW base{};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(base), &base);
    // wcsncpy pads the rest of its range with zeros, which wipes what is left of a longer default
    // name.
    std::wcsncpy(base.lfFaceName, L"Tahoma", LF_FACESIZE - 1);
    const LONG bold = base.lfWeight + 700;
    // A negative height asks for that character height; a positive one would mean the whole cell
    // with its leading.
    struct FontShape {
        LONG height;
        LONG weight;
        BYTE underline;
    };
    // Index 4 stays all zero: the system's default font.
    const FontShape shapes[kFontCount + 1] = {
        {0, 0, 0},
        {-12, base.lfWeight, 0},
        {-12, bold, 0},
        {-12, base.lfWeight, 0},
        {0, 0, 0},
        {-12, base.lfWeight, 1},
        {-15, bold, 0},
        {-19, bold, 0},
        {-16, base.lfWeight, 0},
        {-10, base.lfWeight, 0},
        {-16, base.lfWeight, 0},
    };
    for (int i = 1; i <= kFontCount; ++i) {
        if (i == 4) {
            logFonts_[i] = LOGFONTW{};
            continue;
        }
        // Character set, quality and the other properties not set below follow the system's GUI
        // font.
        logFonts_[i] = base;
        logFonts_[i].lfHeight = shapes[i].height;
        logFonts_[i].lfWeight = shapes[i].weight;
        logFonts_[i].lfUnderline = shapes[i].underline;
    }
}

void FrameworkState::FillTables() {
    if (tablesFilled_) return;
    // Set before the work, so the set-up is not repeated even when the library below fails to
    // load.
    tablesFilled_ = true;
    FillFontTable();
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    // After a failed load the handle stays empty and GradientFillProc answers null.
    msimg32_.Reset(::LoadLibraryW(L"msimg32.dll"));
}

HFONT FrameworkState::GetFont(int index) {
    if (!InFontRange(index)) return nullptr;
    if (!fonts_[index]) {
        // A font can be requested before FillTables has run. Without this step it would be created
        // from an all-zero description and stay cached that way.
        if (!tablesFilled_) FillFontTable();
        fonts_[index].Reset(::CreateFontIndirectW(&logFonts_[index]));
    }
    return fonts_[index].Get();
}

HPEN FrameworkState::GetPen(int index) {
    if (!InColorRange(index)) return nullptr;
    // The colour comes from GetColor, so an index in range but not in the table gives a black pen,
    // not null.
    if (!pens_[index]) pens_[index].Reset(::CreatePen(PS_SOLID, 1, GetColor(index)));
    return pens_[index].Get();
}

COLORREF FrameworkState::GetColor(int index) const {
    if (!InColorRange(index)) return 0;
    const ColorEntry* entry = FindColor(index);
    return entry ? entry->first : 0;
}

BOOL FrameworkState::GetColorPair(int index, COLORREF* first, COLORREF* second) const {
    // Out of range the outputs stay untouched, so a caller that ignores the result must set them
    // beforehand. Either pointer may be null.
    if (!InColorRange(index)) return FALSE;
    const ColorEntry* entry = FindColor(index);
    if (first) *first = entry ? entry->first : 0;
    if (second) *second = entry ? entry->second : 0;
    return TRUE;
}

TEXTMETRICW FrameworkState::GetTextMetrics(int index, HDC dc) {
    if (!InFontRange(index)) return TEXTMETRICW{};
    if (!metricsCached_[index]) {
        platform::ScopedMemoryDc screen(dc ? nullptr : ::CreateCompatibleDC(nullptr));
        HDC target = dc ? dc : screen.Get();
        if (!target) return TEXTMETRICW{};
        // Declared after screen and so destroyed first, while the DC still exists.
        platform::ScopedSelect select(target, GetFont(index));
        // A failed measurement is not marked as cached, so the next call tries again. After a
        // success the stored values are returned whatever DC is passed.
        metricsCached_[index] = ::GetTextMetricsW(target, &metrics_[index]) != FALSE;
    }
    return metrics_[index];
}

FARPROC FrameworkState::GradientFillProc() {
    if (!gradientFillLooked_) {
        // Set before the lookup, so a failure is remembered too. A call made before FillTables has
        // loaded the library fixes the answer at null.
        gradientFillLooked_ = true;
        if (msimg32_) gradientFill_ = ::GetProcAddress(msimg32_.Get(), "GradientFill");
    }
    return gradientFill_;
}

BOOL FrameworkState::LoadSkinPicture(SkinPicture which, UINT id, HMODULE module) {
    // GDI+ has to run before a picture is decoded; the session starts with the first load and then
    // stays.
    if (!gdiplus_) gdiplus_ = std::make_unique<GdiplusSession>();
    std::unique_ptr<Gdiplus::Bitmap> picture;
    const BOOL loaded = LoadPngPicture(picture, id, module);
    // Assigned even after a failure, which drops the earlier picture. Pointers obtained from
    // GetSkinPicture for this slot are invalid from here on.
    skinPictures_[which] = std::move(picture);
    return loaded;
}

// As in the loaders below, a null module means the current resource module.
BOOL LoadWindowBackgroundPicture(UINT id, HMODULE module) {
    return FrameworkState::Get().LoadSkinPicture(FrameworkState::WindowBackground, id, module);
}

BOOL LoadCloseButtonStrip(UINT id, HMODULE module) {
    return FrameworkState::Get().LoadSkinPicture(FrameworkState::CloseButton, id, module);
}

BOOL LoadPushButtonStrip(UINT id, HMODULE module) {
    return FrameworkState::Get().LoadSkinPicture(FrameworkState::PushButton, id, module);
}

BOOL LoadCheckGlyphStrip(UINT id, HMODULE module) {
    return FrameworkState::Get().LoadSkinPicture(FrameworkState::CheckGlyph, id, module);
}

BOOL LoadRadioGlyphStrip(UINT id, HMODULE module) {
    return FrameworkState::Get().LoadSkinPicture(FrameworkState::RadioGlyph, id, module);
}
