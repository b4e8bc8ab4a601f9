// What became of reading a champion's plans. No Windows headers, so that the plan
// editor model, which acts on it, builds natively too.
#pragma once

namespace plans {

enum class PlanReadStatus {
    Read,        // the section was read; a missing file or Config folder holds no plans
    NoChampion,  // no champion, or one without a key: nothing was done
    // The plans are unknown (not "none"): the file is there but could not be read.
    InUse,       // another program holds the file locked
    ReadFailed,  // any other read error
};

}  // namespace plans
