#include "gamefiles/item_set_writer.h"

#include "gamefiles/champion_key.h"
#include "gamefiles/item_set_json.h"
#include "gamefiles/recommended_paths.h"
#include "gamefiles/replace_file.h"

namespace gamefiles {

ItemSetWriteResult WriteItemSet(const catalogue::BuildPlan& plan, const std::wstring& championKey,
                                const std::wstring& gamePath) {
    if (gamePath.empty()) return {ItemSetWriteStatus::NoGamePath, {}};
    const auto paths = BuildRecommendedPaths(gamePath, championKey);
    if (!paths || !IsAsciiChampionKey(championKey)) return {ItemSetWriteStatus::KeyRefused, {}};

    CreateFolderIfMissing(paths->charactersFolder);
    CreateFolderIfMissing(paths->championFolder);
    CreateFolderIfMissing(paths->recommendedFolder);

    // ASCII, so the same in the JSON writer's UTF-8 and in the game's 8-bit code page.
    const std::string text = BuildItemSetText(plan.savedLines, std::string(championKey.begin(), championKey.end()));
    if (!ReplaceFileContent(paths->itemSetFile, text))
        return {ItemSetWriteStatus::ItemSetNotWritten, paths->itemSetFile};
    // The copy comes from the file just written, never from an older one.
    if (!ReplaceWithCopyOf(paths->itemSetFile, paths->copyFile))
        return {ItemSetWriteStatus::CopyNotWritten, paths->copyFile};
    return {};
}

}  // namespace gamefiles
