// Where the catalogue's bytes come from: module resources, files in the host
// directory, and the plan files that say whether a champion has saved plans.
#pragma once
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace catalogue {

// The bytes of resource `id` of type "XML" in the module; nothing when the module
// is null or the resource cannot be found, loaded or locked.
std::optional<std::string> ReadXmlResource(HMODULE module, int id);

// Whether a regular file (not a folder) exists at the path.
bool RegularFileExists(const std::wstring& path);

// The whole file; nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::wstring& path);

// Whether the plan file has a non-empty key "1" in the champion's section.
bool HasSavedPlan(const std::wstring& planFile, const std::wstring& championKey);

// HasSavedPlan for many champions: the file's section names are read once, and
// only a champion with a section of its own is looked up. Each profile read opens
// the file again, and loading the table asked once per champion.
std::function<bool(const std::wstring& championKey)> SavedPlanLookup(const std::wstring& planFile);

}  // namespace catalogue
