// Unicode text on the system clipboard. The clipboard is open only inside each call,
// and memory handed to it is the system's once SetClipboardData has taken it.
#pragma once
#include <windows.h>

#include <cstring>
#include <optional>
#include <string>

#include "platform/scoped_win.h"

namespace platform {

class ScopedClipboard {
public:
    explicit ScopedClipboard(HWND owner) : open_(::OpenClipboard(owner) != FALSE) {}
    ~ScopedClipboard() {
        if (open_) ::CloseClipboard();
    }
    ScopedClipboard(const ScopedClipboard&) = delete;
    ScopedClipboard& operator=(const ScopedClipboard&) = delete;
    bool IsOpen() const { return open_; }

private:
    bool open_;
};

inline bool SetClipboardText(HWND owner, const std::wstring& text) {
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    ScopedGlobal memory(::GlobalAlloc(GMEM_MOVEABLE, bytes));
    if (!memory) return false;
    void* data = ::GlobalLock(memory.Get());
    if (!data) return false;
    std::memcpy(data, text.c_str(), bytes);
    ::GlobalUnlock(memory.Get());
    ScopedClipboard clipboard(owner);
    if (!clipboard.IsOpen() || !::EmptyClipboard()) return false;
    if (!::SetClipboardData(CF_UNICODETEXT, memory.Get())) return false;
    memory.Release();
    return true;
}

// The clipboard's text, read no further than maxCharacters + 1 characters (so a
// caller can tell "too long" without copying all of it); nullopt without text.
inline std::optional<std::wstring> GetClipboardText(HWND owner, size_t maxCharacters) {
    ScopedClipboard clipboard(owner);
    if (!clipboard.IsOpen()) return std::nullopt;
    HANDLE memory = ::GetClipboardData(CF_UNICODETEXT);
    if (!memory) return std::nullopt;
    const auto* data = static_cast<const wchar_t*>(::GlobalLock(memory));
    if (!data) return std::nullopt;
    const size_t capacity = ::GlobalSize(memory) / sizeof(wchar_t);
    size_t length = 0;
    while (length < capacity && length <= maxCharacters && data[length] != L'\0') ++length;
    std::wstring text(data, length);
    ::GlobalUnlock(memory);
    return text;
}

}  // namespace platform
