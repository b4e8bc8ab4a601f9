// Reading an XML data file from the host directory within the host-file limits.
#pragma once
#include <string>

namespace catalogue {

enum class HostXmlStatus {
    Accepted,
    Missing,     // no such file
    Unreadable,  // exists but cannot be opened or read
    TooLarge,    // more than kMaxHostXmlBytes; not read at all
    TooDeep,     // elements nested more than kMaxHostXmlDepth deep
};

struct HostXmlFile {
    HostXmlStatus status = HostXmlStatus::Missing;
    std::string bytes;  // only when Accepted
};

// The file's bytes when they are within the limits of xml_limits.h. A file that is
// too large is refused from its size, before anything is read.
HostXmlFile ReadHostXmlFile(const std::wstring& path);

}  // namespace catalogue
