/*
 * Deletes a champion's item-set files of both formats, carrying on past failures and reporting the
 * first file that could not be deleted.
 */
#include "gamefiles/restore_default.h"

#include "gamefiles/current_item_set_writer.h"
#include "gamefiles/recommended_paths.h"
#include "gamefiles/replace_file.h"

namespace gamefiles {

RestoreResult RestoreGameDefault(const std::wstring& championKey, const std::wstring& gamePath) {
    if (gamePath.empty()) return {RestoreStatus::NoGamePath, {}};
    const auto paths = BuildRecommendedPaths(gamePath, championKey);
    if (!paths) return {RestoreStatus::KeyRefused, {}};

    RestoreResult result;
    for (const std::wstring& file : paths->restoreFiles) {
        // The result converts to true only while nothing has failed, so a later failure cannot
        // replace the first path.
        if (!DeleteIfPresent(file) && result) result = {RestoreStatus::NotDeleted, file};
    }
    const CurrentItemSetResult current = RemoveCurrentItemSet(championKey, gamePath);
    // A missing config folder is no failure: there is nothing to delete.
    if (current.status == CurrentItemSetStatus::Failed && result) result = {RestoreStatus::NotDeleted, current.path};
    return result;
}

}  // namespace gamefiles
