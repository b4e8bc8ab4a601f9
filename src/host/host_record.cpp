/*
 * Creates or opens the shared record and keeps the host's window, the tool's window and the host's
 * directory in it. The constructor does all the opening and reports no error; afterwards each
 * method asks IsOpen first, so on a closed record setters do nothing and getters return null or
 * empty text.
 */
#include "host/host_record.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "host/shared_record.h"

namespace host {
namespace {

// The handle is cut to its 32 significant bits, and copying bytes puts no alignment demand on the
// offset.
void WriteSlot(void* view, size_t offset, HWND wnd) {
    const uint32_t value = HandleToULong(wnd);
    std::memcpy(static_cast<unsigned char*>(view) + offset, &value, sizeof value);
}

HWND ReadSlot(const void* view, size_t offset) {
    uint32_t value = 0;
    std::memcpy(&value, static_cast<const unsigned char*>(view) + offset, sizeof value);
    return static_cast<HWND>(ULongToHandle(value));
}

}  // namespace

HostRecord::HostRecord() {
    // Created without taking ownership; no method here waits on it.
    mutex_.Reset(::CreateMutexW(nullptr, FALSE, kSharedRecordMutexName));
    // HostLink's default constructor uses the same name and size, so whichever side comes first
    // creates the memory and the other joins it.
    mapping_.Reset(::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                        static_cast<DWORD>(SharedRecordLayout::kSize), kSharedRecordName));
    if (mapping_) view_.Reset(::MapViewOfFile(mapping_.Get(), FILE_MAP_ALL_ACCESS, 0, 0, SharedRecordLayout::kSize));
}

void HostRecord::SetHostWindow(HWND wnd) {
    if (IsOpen()) WriteSlot(view_.Get(), SharedRecordLayout::kHostWindowOffset, wnd);
}

void HostRecord::SetOwnWindowSlot(HWND wnd) {
    if (IsOpen()) WriteSlot(view_.Get(), SharedRecordLayout::kOwnWindowOffset, wnd);
}

HWND HostRecord::HostWindow() const {
    return IsOpen() ? ReadSlot(view_.Get(), SharedRecordLayout::kHostWindowOffset) : nullptr;
}

// Reads the slot that HostLink::SetOwnWindow fills; null means that the slot holds zero or the
// record is not open.
HWND HostRecord::ToolWindow() const {
    return IsOpen() ? ReadSlot(view_.Get(), SharedRecordLayout::kOwnWindowOffset) : nullptr;
}

void HostRecord::SetHostDirectory(const std::wstring& directory) {
    if (!IsOpen()) return;
    unsigned char* field = Bytes() + SharedRecordLayout::kHostDirectoryOffset;
    // Clearing the whole field first removes the tail of a longer former path and supplies the
    // ending zero: 3 units written over 10 leave unit 3 zero, where readers stop.
    std::memset(field, 0, SharedRecordLayout::kHostDirectoryUnits * 2);
    // A longer path is cut, 300 units to 260. At 260 the field has no ending zero, so readers must
    // also stop at its length.
    const size_t units = std::min(directory.size(), SharedRecordLayout::kHostDirectoryUnits);
    for (size_t i = 0; i < units; ++i) {
        const uint16_t unit = static_cast<uint16_t>(directory[i]);
        std::memcpy(field + i * 2, &unit, 2);
    }
}

std::wstring HostRecord::Directory() const {
    if (!IsOpen()) return {};
    const unsigned char* field =
        static_cast<const unsigned char*>(view_.Get()) + SharedRecordLayout::kHostDirectoryOffset;
    std::wstring text;
    // Ends at the first zero or at the end of the field, so a completely filled field is read
    // whole.
    for (size_t i = 0; i < SharedRecordLayout::kHostDirectoryUnits; ++i) {
        uint16_t unit;
        std::memcpy(&unit, field + i * 2, 2);
        if (!unit) break;
        text.push_back(static_cast<wchar_t>(unit));
    }
    return text;
}

}  // namespace host
