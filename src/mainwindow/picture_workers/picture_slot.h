// A record's picture is written once by its worker while the UI thread may already
// read the record, so both sides go through these atomic operations on the shared
// pointer instead of copying or assigning it directly.
#pragma once
#include <memory>

#include "catalogue/picture.h"

namespace mainwindow {

inline void PublishPicture(catalogue::Picture& slot, catalogue::Picture picture) {
    std::atomic_store(&slot, std::move(picture));
}

// The picture as it is now; null while the worker has not reached the record.
inline catalogue::Picture ReadPicture(const catalogue::Picture& slot) {
    return std::atomic_load(&slot);
}

}  // namespace mainwindow
