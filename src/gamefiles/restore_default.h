// Puts a champion back to the game's own recommended items by deleting every
// item-set file this tool and its relatives leave in the champion's Recommended
// folder, and this program's own file where today's game reads item sets. The
// player's own sets, other tools' and the client's files stay.
#pragma once
#include <string>

namespace gamefiles {

enum class RestoreStatus {
    Restored,    // none of the files is there any more
    NoGamePath,  // nothing was deleted
    KeyRefused,  // the key cannot name files (CheckChampionKey); nothing was deleted
    NotDeleted,  // a file that is there could not be deleted; the others were
};

struct RestoreResult {
    RestoreStatus status = RestoreStatus::Restored;
    std::wstring failedPath;  // the first file that could not be deleted
    explicit operator bool() const { return status == RestoreStatus::Restored; }
};

// Deletes key.json, keySR.json, Kelvokey.json, OBkey.json and aa.json, in that order,
// then RecItem_key.json in the config folder when the game has one, each whether or
// not the others could be. A file that is not there counts as deleted.
RestoreResult RestoreGameDefault(const std::wstring& championKey, const std::wstring& gamePath);

}  // namespace gamefiles
