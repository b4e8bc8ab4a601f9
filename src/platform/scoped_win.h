// Tiny owners for Win32 handles: each closes what it holds exactly once.
#pragma once
#include <windows.h>

#include <utility>

namespace platform {

// Generic owner parameterised by the handle type, its "empty" value and the closer.
template <typename T, typename Traits>
class ScopedResource {
public:
    ScopedResource() = default;
    explicit ScopedResource(T value) : value_(value) {}
    ~ScopedResource() { Reset(); }
    ScopedResource(const ScopedResource&) = delete;
    ScopedResource& operator=(const ScopedResource&) = delete;
    // Release empties the source, so its destructor has nothing left to close.
    ScopedResource(ScopedResource&& other) noexcept : value_(other.Release()) {}
    ScopedResource& operator=(ScopedResource&& other) noexcept {
        // The other owner is emptied before this one closes its old value, so the handle never has
        // two owners.
        if (this != &other) Reset(other.Release());
        return *this;
    }

    T Get() const { return value_; }
    bool IsValid() const { return value_ != Traits::Empty(); }
    explicit operator bool() const { return IsValid(); }
    // Gives up the value without closing it; from here the caller, or whatever took the handle
    // over, must see to that.
    T Release() { return std::exchange(value_, Traits::Empty()); }
    // Closes the old value before taking the new one, so it must not be given the handle it
    // already holds: that would be closed and then kept.
    void Reset(T value = Traits::Empty()) {
        if (IsValid()) Traits::Close(value_);
        value_ = value;
    }

private:
    T value_ = Traits::Empty();
};

// Empty is null, which suits calls that fail with null, such as CreateFileMappingW.
// INVALID_HANDLE_VALUE, CreateFileW's failure result, would count as a held handle.
struct KernelHandleTraits {
    static HANDLE Empty() { return nullptr; }
    static void Close(HANDLE h) { ::CloseHandle(h); }
};
// FreeLibrary drops one reference, so this is for modules from LoadLibrary; GetModuleHandle adds
// no reference to give back.
struct ModuleTraits {
    static HMODULE Empty() { return nullptr; }
    static void Close(HMODULE h) { ::FreeLibrary(h); }
};
struct ViewTraits {
    static void* Empty() { return nullptr; }
    static void Close(void* p) { ::UnmapViewOfFile(p); }
};
// GDI does not delete a pen, brush, font or bitmap properly while it is selected into a context;
// it has to be deselected, or the context deleted, first.
template <typename T>
struct GdiObjectTraits {
    static T Empty() { return nullptr; }
    static void Close(T h) { ::DeleteObject(h); }
};
// For contexts made with CreateCompatibleDC or CreateDC; one from GetDC goes back through
// ReleaseDC, as ScopedGetDc does.
struct MemoryDcTraits {
    static HDC Empty() { return nullptr; }
    static void Close(HDC h) { ::DeleteDC(h); }
};
struct IconTraits {
    static HICON Empty() { return nullptr; }
    static void Close(HICON h) { ::DestroyIcon(h); }
};
// A menu attached to a window is destroyed with that window, so it must be released from its owner
// once attached.
struct MenuTraits {
    static HMENU Empty() { return nullptr; }
    static void Close(HMENU h) { ::DestroyMenu(h); }
};
struct GlobalTraits {
    static HGLOBAL Empty() { return nullptr; }
    static void Close(HGLOBAL h) { ::GlobalFree(h); }
};
// After a successful SetWindowRgn the system owns the region, and it must be released here.
struct RegionTraits {
    static HRGN Empty() { return nullptr; }
    static void Close(HRGN h) { ::DeleteObject(h); }
};

using ScopedHandle = ScopedResource<HANDLE, KernelHandleTraits>;
using ScopedModule = ScopedResource<HMODULE, ModuleTraits>;
using ScopedView = ScopedResource<void*, ViewTraits>;
using ScopedBitmap = ScopedResource<HBITMAP, GdiObjectTraits<HBITMAP>>;
using ScopedFont = ScopedResource<HFONT, GdiObjectTraits<HFONT>>;
using ScopedPen = ScopedResource<HPEN, GdiObjectTraits<HPEN>>;
using ScopedBrush = ScopedResource<HBRUSH, GdiObjectTraits<HBRUSH>>;
using ScopedRegion = ScopedResource<HRGN, RegionTraits>;
using ScopedMemoryDc = ScopedResource<HDC, MemoryDcTraits>;
using ScopedIcon = ScopedResource<HICON, IconTraits>;
using ScopedMenu = ScopedResource<HMENU, MenuTraits>;
// Global memory until the clipboard takes it over (Release on success).
using ScopedGlobal = ScopedResource<HGLOBAL, GlobalTraits>;

// Selects a GDI object into a device context and puts the previous one back.
class ScopedSelect {
public:
    // A null object selects nothing, and the destructor then does nothing. Not meant for regions,
    // for which SelectObject returns a complexity code instead of the previous object.
    ScopedSelect(HDC dc, HGDIOBJ obj) : dc_(dc), previous_(obj ? ::SelectObject(dc, obj) : nullptr) {}
    ~ScopedSelect() {
        // Declare the selection after the object's owner, so that it ends first and the object is
        // free to be deleted.
        if (previous_) ::SelectObject(dc_, previous_);
    }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A window's device context from GetDC, released on scope exit.
class ScopedGetDc {
public:
    // A null window gives the screen's context, which is released with the same null window.
    explicit ScopedGetDc(HWND wnd) : wnd_(wnd), dc_(::GetDC(wnd)) {}
    ~ScopedGetDc() {
        if (dc_) ::ReleaseDC(wnd_, dc_);
    }
    ScopedGetDc(const ScopedGetDc&) = delete;
    ScopedGetDc& operator=(const ScopedGetDc&) = delete;
    HDC Get() const { return dc_; }

private:
    HWND wnd_;
    HDC dc_;
};

// BeginPaint/EndPaint pair.
class ScopedPaint {
public:
    // BeginPaint also validates the update region, so this belongs in a WM_PAINT handler, once per
    // message.
    explicit ScopedPaint(HWND wnd) : wnd_(wnd) { ::BeginPaint(wnd_, &ps_); }
    ~ScopedPaint() { ::EndPaint(wnd_, &ps_); }
    ScopedPaint(const ScopedPaint&) = delete;
    ScopedPaint& operator=(const ScopedPaint&) = delete;
    HDC Dc() const { return ps_.hdc; }
    const RECT& Area() const { return ps_.rcPaint; }

private:
    HWND wnd_;
    PAINTSTRUCT ps_{};
};

}  // namespace platform
