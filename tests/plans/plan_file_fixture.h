// A plan file the size of a real one: 61 champions with four plans each, written
// as UTF-16 text the way the profile functions write it, and the means to compare
// every champion's stored plans before and after a change.
#pragma once
#include <string>
#include <vector>

#include "plans/ini_text.h"

namespace plan_fixture {

// "Annie" first (the champion the tests change), "Gappy" (keys 2 and 4 only, so
// opening it rewrites its section), then Champion02 to Champion60.
std::vector<std::wstring> ChampionKeys();
// The stored value of plan `position` of the champion; empty for Gappy's keys 1 and 3.
std::wstring PlanValue(const std::wstring& key, int position);
// The whole file: byte-order mark, then every section in order.
std::string PlanFileBytes();

// The file's content as the profile functions read it (UTF-16 files only).
plans::IniContent ReadContent(const std::wstring& path);
// Every section except `changed` is in `after` exactly as in `before`, and no other
// section was added. Empty when so, else what differs.
std::string OthersUnchanged(const plans::IniContent& before, const plans::IniContent& after,
                            const std::wstring& changed);

}  // namespace plan_fixture
