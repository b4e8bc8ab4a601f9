#include "uiframework/gdi_object_count.h"

#include <windows.h>
#include <winternl.h>

namespace test_support {
namespace {

// GCC takes the segment-relative read inside NtCurrentTeb for an array access.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"

// The GDI handle table the process environment block points to: 64K entries,
// each with the object type in one byte (0 for a free entry).
int CountLiveHandleTableEntries() {
#ifdef _WIN64
    constexpr size_t kTableOffset = 0xF8, kEntrySize = 24, kTypeOffset = 14;
#else
    constexpr size_t kTableOffset = 0x94, kEntrySize = 16, kTypeOffset = 10;
#endif
    auto* peb = reinterpret_cast<const BYTE*>(NtCurrentTeb()->ProcessEnvironmentBlock);
    auto* table = *reinterpret_cast<const BYTE* const*>(peb + kTableOffset);
    if (!table) return -1;
    int live = 0;
    for (size_t i = 0; i < 0x10000; ++i) {
        if (table[i * kEntrySize + kTypeOffset]) ++live;
    }
    return live;
}

#pragma GCC diagnostic pop

}  // namespace

int CountGdiObjects() {
    const DWORD reported = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    if (reported) return static_cast<int>(reported);
    return CountLiveHandleTableEntries();
}

int CountProcessWindows() {
    struct Counter {
        DWORD process;
        int windows;
    } counter{::GetCurrentProcessId(), 0};
    static constexpr WNDENUMPROC countChild = [](HWND, LPARAM param) -> BOOL {
        ++reinterpret_cast<Counter*>(param)->windows;
        return TRUE;
    };
    static constexpr WNDENUMPROC countTop = [](HWND wnd, LPARAM param) -> BOOL {
        auto* c = reinterpret_cast<Counter*>(param);
        DWORD owner = 0;
        ::GetWindowThreadProcessId(wnd, &owner);
        if (owner != c->process) return TRUE;
        ++c->windows;
        ::EnumChildWindows(wnd, countChild, param);
        return TRUE;
    };
    ::EnumWindows(countTop, reinterpret_cast<LPARAM>(&counter));
    return counter.windows;
}

}  // namespace test_support
