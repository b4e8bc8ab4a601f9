/*
 * Reads an XML file into memory and hands it out only if it passes the size and nesting limits.
 * Size is checked twice, first as the file system reports it and then on the bytes read, before
 * the caller can parse anything. Each refusal carries its status and no bytes, so callers can tell
 * a missing file from a rejected one.
 */
#include "catalogue/host_xml_file.h"

#include <windows.h>

#include <algorithm>

#include "catalogue/xml_limits.h"
#include "platform/scoped_win.h"

namespace catalogue {
namespace {

HostXmlFile Refused(HostXmlStatus status) {
    return HostXmlFile{status, {}};
}

}  // namespace

HostXmlFile ReadHostXmlFile(const std::wstring& path) {
    HANDLE opened = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        // Taken at once, because a later Windows call may overwrite the error code.
        const DWORD error = ::GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        // A folder at this path also ends up as Unreadable, since opening it this way is denied.
        return Refused(missing ? HostXmlStatus::Missing : HostXmlStatus::Unreadable);
    }
    platform::ScopedHandle file(opened);
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.Get(), &size)) return Refused(HostXmlStatus::Unreadable);
    if (static_cast<unsigned long long>(size.QuadPart) > kMaxHostXmlBytes) return Refused(HostXmlStatus::TooLarge);

    // One byte more than the size, so that a file that has grown past the limit since
    // its size was taken is still refused below.
    std::string bytes(static_cast<size_t>(size.QuadPart) + 1, '\0');
    size_t filled = 0;
    while (filled < bytes.size()) {
        DWORD read = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<size_t>(bytes.size() - filled, 64 * 1024));
        if (!::ReadFile(file.Get(), &bytes[filled], wanted, &read, nullptr)) return Refused(HostXmlStatus::Unreadable);
        if (read == 0) break;
        filled += read;
    }
    // Cuts the spare byte, and more if the file shrank after its size was taken.
    bytes.resize(filled);

    switch (CheckHostXml(bytes)) {
        case HostXmlCheck::TooLarge:
            return Refused(HostXmlStatus::TooLarge);
        case HostXmlCheck::TooDeep:
            return Refused(HostXmlStatus::TooDeep);
        case HostXmlCheck::Accepted:
            break;
    }
    return HostXmlFile{HostXmlStatus::Accepted, std::move(bytes)};
}

}  // namespace catalogue
