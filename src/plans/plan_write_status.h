// What became of a write to the plan file. No Windows headers, so that the plan
// editor model, which passes these on, builds natively too.
#pragma once

namespace plans {

enum class PlanWriteStatus {
    Written,
    InvalidPosition,    // not 0 to 3
    NameNotStorable,    // see CheckPlanName
    ItemIdNotStorable,  // an id below 0 or above kLargestStorableItemId
    TooLong,            // the name is too long for the value to fit 255 characters
    WriteFailed,        // the file could not be written (no Config folder, read-only, ...)
    DiskFull,           // the volume holding the file has no room for the change
    HostDirectoryUnknown,
};

}  // namespace plans
