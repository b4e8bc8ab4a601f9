// Replacing a file's whole content so that a reader sees either the old file or the
// complete new one, never a cut one: the bytes go to a temporary file in the same
// folder, which then takes the target's name.
#pragma once
#include <string>
#include <string_view>

namespace gamefiles {

bool ReplaceFileContent(const std::wstring& path, std::string_view bytes);
// The same for a copy of an existing file.
bool ReplaceWithCopyOf(const std::wstring& source, const std::wstring& path);

// Creates the folder when it is not there; only that folder, never its parents, so
// a game path that does not exist stays that way.
void CreateFolderIfMissing(const std::wstring& folder);

// Deletes the file; one that is not there counts as deleted.
bool DeleteIfPresent(const std::wstring& path);

}  // namespace gamefiles
