// Writes a build into the game as the champion's item-set file and its "Kelvo" copy
// in the champion's Recommended folder, creating the three folders below the game's
// Game\DATA as needed.
#pragma once
#include <string>

#include "catalogue/build_plan.h"

namespace gamefiles {

enum class ItemSetWriteStatus {
    Written,            // both files hold the new text
    NoGamePath,         // nothing was written
    KeyRefused,         // the key cannot name files (CheckChampionKey) or is not ASCII; nothing was written
    ItemSetNotWritten,  // the item-set file could not be replaced; it and the copy are as they were
    CopyNotWritten,     // the item-set file is new, the copy could not be replaced
};

struct ItemSetWriteResult {
    ItemSetWriteStatus status = ItemSetWriteStatus::Written;
    std::wstring failedPath;  // the file that could not be written, when one failed
    explicit operator bool() const { return status == ItemSetWriteStatus::Written; }
};

// Writes the plan's saved lines. gamePath ends with a backslash (GetGamePath).
ItemSetWriteResult WriteItemSet(const catalogue::BuildPlan& plan, const std::wstring& championKey,
                                const std::wstring& gamePath);

}  // namespace gamefiles
