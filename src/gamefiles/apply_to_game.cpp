#include "gamefiles/apply_to_game.h"

#include "app/local_info.h"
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

catalogue::BuildPlan PlanFromShownLines(const catalogue::ItemLines& shownLines) {
    catalogue::BuildPlan plan;
    plan.savedLines = shownLines;
    for (auto& line : plan.savedLines)
        for (int32_t& id : line)
            if (id == plans::EMPTY_SLOT) id = 0;
    return plan;
}

std::wstring ApplyNotice(const std::wstring& key, const catalogue::ItemLines& shownLines,
                         const std::wstring& gamePath) {
    const ItemSetWriteResult result = WriteItemSet(PlanFromShownLines(shownLines), key, gamePath);
    switch (result.status) {
        case ItemSetWriteStatus::Written:
            return kAppliedText;
        case ItemSetWriteStatus::NoGamePath:
            return kApplyNoGamePathText;
        case ItemSetWriteStatus::KeyRefused:
            return kKeyRefusedText + key;
        case ItemSetWriteStatus::ItemSetNotWritten:
        case ItemSetWriteStatus::CopyNotWritten:
            return kNotWrittenText + result.failedPath;
    }
    return {};
}

}  // namespace

void ApplyToGame(const catalogue::ChampionInfo* champion, int viewMode, const catalogue::ItemLines& shownLines,
                 const std::wstring& gamePath, platform::IMessageBox& messageBox) {
    if (champion == nullptr) return;
    const std::wstring notice = viewMode == kViewDefaultBuild ? RestoreNotice(champion->Key, gamePath)
                                                              : ApplyNotice(champion->Key, shownLines, gamePath);
    messageBox.Show(notice, kGameFilesCaption, kGameFilesNoticeStyle);
}

void ApplyToGame(const catalogue::ChampionInfo* champion, int viewMode, const catalogue::ItemLines& shownLines,
                 platform::IMessageBox& messageBox) {
    if (champion == nullptr) return;
    ApplyToGame(champion, viewMode, shownLines, app::GetGamePath(), messageBox);
}

}  // namespace gamefiles
