// Writes and removes this program's item set where today's game reads it: one file
// in the champion's Recommended folder under the config folder (config_folder.h),
// creating Champions, the champion's folder and Recommended as needed. A game
// without a config folder gets nothing here.
#pragma once
#include <string>

namespace gamefiles {

enum class CurrentItemSetStatus {
    Done,            // written, or removed (or was not there)
    NoConfigFolder,  // the game has no config folder: nothing was touched
    Failed,          // the file could not be written or removed; path names it
};

struct CurrentItemSetResult {
    CurrentItemSetStatus status = CurrentItemSetStatus::Done;
    std::wstring path;  // the file written, removed or failed
};

// text: the document (BuildCurrentItemSetText). gamePath ends with a backslash;
// the key has passed CheckChampionKey.
CurrentItemSetResult WriteCurrentItemSet(const std::string& text, const std::wstring& championKey,
                                         const std::wstring& gamePath);
CurrentItemSetResult RemoveCurrentItemSet(const std::wstring& championKey, const std::wstring& gamePath);

}  // namespace gamefiles
