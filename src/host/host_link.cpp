/*
 * Maps a named block of shared memory and reads or writes window handles and a directory at fixed
 * offsets in it. Construction opens the link and destruction closes it. While nothing is mapped,
 * reads give null or empty text and writing a window returns false.
 */
#include "host/host_link.h"

#include <cstring>

namespace host {

HostLink::HostLink() : HostLink(kSharedRecordName, kSharedRecordMutexName) {}

HostLink::HostLink(const wchar_t* recordName, const wchar_t* mutexName)
    : recordName_(recordName), mutexName_(mutexName) {
    Open();
}

HostLink::~HostLink() {
    Close();
}

// Returns true only when this call made the mapping. On a link already open it returns false and
// changes nothing there, so IsMapped is the way to ask for the state.
bool HostLink::Open() {
    // Held only so the named object lives as long as the link; never waited on.
    if (!mutex_) mutex_.Reset(::CreateMutexW(nullptr, TRUE, mutexName_));
    if (mapping_) return false;

    // INVALID_HANDLE_VALUE means memory backed by the paging file. If the name already exists,
    // this opens that mapping with its contents, so either side may start first.
    mapping_.Reset(::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                        static_cast<DWORD>(SharedRecordLayout::kSize), recordName_));
    if (!mapping_) return false;

    view_.Reset(::MapViewOfFile(mapping_.Get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, SharedRecordLayout::kSize));
    if (!view_) {
        // Without this reset a later Open would stop at the check above and never retry the view.
        mapping_.Reset();
        return false;
    }
    mapped_ = true;
    return true;
}

void HostLink::Close() {
    view_.Reset();
    mapping_.Reset();
    mutex_.Reset();
    mapped_ = false;
}

HWND HostLink::ReadWindow(size_t offset) const {
    if (!mapped_) return nullptr;
    // Window handles have 32 significant bits, so 32-bit and 64-bit processes can share the slot.
    // Volatile forces a fresh read, as another process may change it.
    const auto* slot = reinterpret_cast<const volatile uint32_t*>(static_cast<const uint8_t*>(view_.Get()) + offset);
    return static_cast<HWND>(ULongToHandle(*slot));
}

HWND HostLink::HostWindow() const {
    return ReadWindow(SharedRecordLayout::kHostWindowOffset);
}

HWND HostLink::OwnWindow() const {
    return ReadWindow(SharedRecordLayout::kOwnWindowOffset);
}

bool HostLink::SetOwnWindow(HWND wnd) {
    if (!mapped_) return false;
    auto* slot =
        reinterpret_cast<volatile uint32_t*>(static_cast<uint8_t*>(view_.Get()) + SharedRecordLayout::kOwnWindowOffset);
    *slot = HandleToULong(wnd);
    return true;
}

std::wstring HostLink::RawHostDirectory() const {
    if (!mapped_) return {};
    const auto* base = static_cast<const uint8_t*>(view_.Get()) + SharedRecordLayout::kHostDirectoryOffset;
    std::wstring text;
    for (size_t i = 0; i < SharedRecordLayout::kHostDirectoryUnits; ++i) {
        uint16_t unit;
        // Copies exactly two bytes, whatever the width of wchar_t or the alignment of the field.
        std::memcpy(&unit, base + i * 2, sizeof unit);
        if (unit == 0) break;
        text.push_back(static_cast<wchar_t>(unit));
    }
    return text;
}

}  // namespace host
