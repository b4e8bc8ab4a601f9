// Unicode text on the system clipboard. The clipboard is open only inside each call,
// and memory handed to it is the system's once SetClipboardData has taken it.
#pragma once
#include <windows.h>

#include <cstring>
#include <optional>
#include <string>

#include "platform/scoped_win.h"

namespace platform {

// Another program may hold the clipboard open for a moment (a clipboard manager, a
// remote desktop, a program that is copying): opening is tried a few times over about
// 100 ms before the clipboard counts as busy.
inline constexpr int kClipboardTries = 6;
inline constexpr DWORD kClipboardRetryMilliseconds = 20;

class ScopedClipboard {
public:
    explicit ScopedClipboard(HWND owner) {
        for (int attempt = 0; attempt < kClipboardTries && !open_; ++attempt) {
            if (attempt > 0) ::Sleep(kClipboardRetryMilliseconds);
            open_ = ::OpenClipboard(owner) != FALSE;
        }
    }
    ~ScopedClipboard() {
        if (open_) ::CloseClipboard();
    }
    ScopedClipboard(const ScopedClipboard&) = delete;
    ScopedClipboard& operator=(const ScopedClipboard&) = delete;
    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};

enum class ClipboardStatus {
    Done,
    Busy,    // another program kept it open through every try
    NoText,  // reading: the clipboard holds no text
    Failed,  // writing: the system refused the memory or the data
};

inline ClipboardStatus WriteClipboardText(HWND owner, const std::wstring& text) {
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    ScopedGlobal memory(::GlobalAlloc(GMEM_MOVEABLE, bytes));
    if (!memory) return ClipboardStatus::Failed;
    void* data = ::GlobalLock(memory.Get());
    if (!data) return ClipboardStatus::Failed;
    std::memcpy(data, text.c_str(), bytes);
    ::GlobalUnlock(memory.Get());
    ScopedClipboard clipboard(owner);
    if (!clipboard.IsOpen()) return ClipboardStatus::Busy;
    if (!::EmptyClipboard()) return ClipboardStatus::Failed;
    if (!::SetClipboardData(CF_UNICODETEXT, memory.Get())) return ClipboardStatus::Failed;
    memory.Release();
    return ClipboardStatus::Done;
}

inline bool SetClipboardText(HWND owner, const std::wstring& text) {
    return WriteClipboardText(owner, text) == ClipboardStatus::Done;
}

struct ClipboardText {
    ClipboardStatus status = ClipboardStatus::NoText;
    std::wstring text;  // with Done
};

// The clipboard's text, read no further than maxCharacters + 1 characters (so a
// caller can tell "too long" without copying all of it).
inline ClipboardText ReadClipboardText(HWND owner, size_t maxCharacters) {
    ScopedClipboard clipboard(owner);
    if (!clipboard.IsOpen()) return ClipboardText{ClipboardStatus::Busy, {}};
    HANDLE memory = ::GetClipboardData(CF_UNICODETEXT);
    if (!memory) return ClipboardText{};
    const auto* data = static_cast<const wchar_t*>(::GlobalLock(memory));
    if (!data) return ClipboardText{};
    const size_t capacity = ::GlobalSize(memory) / sizeof(wchar_t);
    size_t length = 0;
    while (length < capacity && length <= maxCharacters && data[length] != L'\0') ++length;
    ClipboardText read{ClipboardStatus::Done, std::wstring(data, length)};
    ::GlobalUnlock(memory);
    return read;
}

// The text alone; nullopt without text or while the clipboard is busy.
inline std::optional<std::wstring> GetClipboardText(HWND owner, size_t maxCharacters) {
    ClipboardText read = ReadClipboardText(owner, maxCharacters);
    if (read.status != ClipboardStatus::Done) return std::nullopt;
    return std::move(read.text);
}

}  // namespace platform
