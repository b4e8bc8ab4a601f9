/*
 * Writes or removes a champion's item set in the config folder. Both operations get their paths
 * from FindCurrentItemSetPaths, so a removal aims at the same file a write produced, and both
 * return that path with the status.
 */
#include "gamefiles/current_item_set_writer.h"

#include "gamefiles/disk_probe.h"
#include "gamefiles/replace_file.h"

namespace gamefiles {

CurrentItemSetResult WriteCurrentItemSet(const std::string& text, const std::wstring& championKey,
                                         const std::wstring& gamePath) {
    const std::optional<CurrentItemSetPaths> paths = FindCurrentItemSetPaths(gamePath, championKey);
    // Returns before any folder is created, with an empty path.
    if (!paths) return {CurrentItemSetStatus::NoConfigFolder, {}};
    // The outcome of these calls is not looked at; whether the file itself can be written decides
    // the result.
    CreateFolderIfMissing(paths->championsFolder);
    CreateFolderIfMissing(paths->championFolder);
    CreateFolderIfMissing(paths->recommendedFolder);
    if (!ReplaceFileContent(paths->itemSetFile, text)) return {CurrentItemSetStatus::Failed, paths->itemSetFile};
    return {CurrentItemSetStatus::Done, paths->itemSetFile};
}

// Deletes only the file; the folders made by WriteCurrentItemSet stay.
CurrentItemSetResult RemoveCurrentItemSet(const std::wstring& championKey, const std::wstring& gamePath) {
    const std::optional<CurrentItemSetPaths> paths = FindCurrentItemSetPaths(gamePath, championKey);
    if (!paths) return {CurrentItemSetStatus::NoConfigFolder, {}};
    if (!DeleteIfPresent(paths->itemSetFile)) return {CurrentItemSetStatus::Failed, paths->itemSetFile};
    return {CurrentItemSetStatus::Done, paths->itemSetFile};
}

}  // namespace gamefiles
