/*
 * Picks between restoring and applying by view mode, and turns the outcome into a single notice.
 * The file work is left to the restore and writer functions, whose status results choose the text.
 * Applying writes the older files first and today's file second, and the notice is shown once,
 * after all of it.
 */
#include "gamefiles/apply_to_game.h"

#include "gamefiles/current_item_set_json.h"
#include "gamefiles/current_item_set_writer.h"
#include "gamefiles/item_set_writer.h"
#include "gamefiles/restore_default.h"
#include "plans/item_lines.h"

namespace gamefiles {
namespace {

std::wstring RestoreNotice(const std::wstring& key, const std::wstring& gamePath) {
    const RestoreResult result = RestoreGameDefault(key, gamePath);
    switch (result.status) {
        case RestoreStatus::Restored:
            return kRestoredText;
        case RestoreStatus::NoGamePath:
            return kRestoreNoGamePathText;
        case RestoreStatus::KeyRefused:
            return kKeyRefusedText + key;
        case RestoreStatus::NotDeleted:
            return kNotDeletedText + result.failedPath;
    }
    return {};
}

// The editor marks an empty slot with EMPTY_SLOT while the item-set text expects 0, so the ids are
// converted in a copy and the shown lines stay untouched.
catalogue::BuildPlan PlanFromShownLines(const catalogue::ItemLines& shownLines) {
    catalogue::BuildPlan plan;
    plan.savedLines = shownLines;
    for (auto& line : plan.savedLines)
        for (int32_t& id : line)
            if (id == plans::EMPTY_SLOT) id = 0;
    return plan;
}

std::wstring AppliedNotice(const CurrentItemSetResult& current, const std::wstring& gamePath) {
    // Having no config folder is no failure: the older files were written, so the plain text is
    // shown without a second line.
    if (current.status != CurrentItemSetStatus::Done) return kAppliedText;
    // Below the game path (where the path was built from): short enough for one line,
    // and the player knows the game folder.
    return std::wstring(kAppliedText) + L"\n" + kAppliedWhereText + current.path.substr(gamePath.size());
}

// Returns the text for the first problem found, or the applied notice.
std::wstring ApplyNotice(const catalogue::ChampionInfo& champion, const catalogue::ItemLines& shownLines,
                         const ItemSetNames& names, const std::wstring& gamePath) {
    const catalogue::BuildPlan plan = PlanFromShownLines(shownLines);
    const ItemSetWriteResult old = WriteItemSet(plan, champion.Key, gamePath);
    // These two results end the work before today's file is tried, so an unknown path or a refused
    // key never reaches WriteCurrentItemSet.
    if (old.status == ItemSetWriteStatus::NoGamePath) return kApplyNoGamePathText;
    if (old.status == ItemSetWriteStatus::KeyRefused) return kKeyRefusedText + champion.Key;
    // Today's game reads only this one, so it is written even when an old file failed.
    const CurrentItemSetResult current = WriteCurrentItemSet(
        BuildCurrentItemSetText(names, plan.savedLines, champion.numericId), champion.Key, gamePath);
    // When both writes fail, the older file's path is the one reported.
    if (!old) return kNotWrittenText + old.failedPath;
    if (current.status == CurrentItemSetStatus::Failed) return kNotWrittenText + current.path;
    return AppliedNotice(current, gamePath);
}

}  // namespace

void ApplyToGame(const catalogue::ChampionInfo* champion, int viewMode, const catalogue::ItemLines& shownLines,
                 const ItemSetNames& names, const std::wstring& gamePath, platform::IMessageBox& messageBox) {
    // Leaves without a notice too.
    if (champion == nullptr) return;
    // Every mode other than the default build applies the shown lines, so recommended builds and
    // user plans are handled alike.
    const std::wstring notice = viewMode == kViewDefaultBuild ? RestoreNotice(champion->Key, gamePath)
                                                              : ApplyNotice(*champion, shownLines, names, gamePath);
    messageBox.Show(notice, kGameFilesCaption, kGameFilesNoticeStyle);
}

}  // namespace gamefiles
