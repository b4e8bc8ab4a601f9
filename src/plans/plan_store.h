// The user's own plans per champion, kept in Config\ItemConfigS3.ini in the host
// directory: one section per champion key, keys "1" to "4" in the order the user sees
// the plans, one plan per value in the text form of plan_codec.h.
//
// Every write reports whether it really happened, and a change that did not happen
// leaves the file exactly as it was (see plan_file.h): a change of several keys is
// one replacement of the file. A plan is never written in a form that would read back
// differently from what the user sees: names with ")", a line marker or a line break,
// ids outside 0 to kLargestStorableItemId, values longer than 255 characters, and (in
// an existing 8-bit file) names the system's code page cannot hold are refused.
//
// With no host directory known there is no plan file: nothing is read, and every
// write answers HostDirectoryUnknown rather than writing beside the current folder.
#pragma once
#include <string>

#include "catalogue/build_plan.h"
#include "catalogue/champion_table.h"
#include "plans/plan_file.h"
#include "plans/plan_write_status.h"

namespace plans {

inline constexpr int kPlanPositions = 4;

class PlanStore {
public:
    // hostDirectory ends with a backslash (HostDirectory()); empty when unknown.
    explicit PlanStore(const std::wstring& hostDirectory, PlanFileSystem& files = SystemPlanFileSystem());

    // Empty when the host directory is unknown.
    const std::wstring& FilePath() const { return file_.Path(); }

    // Replaces the champion's user plans with those in its section, keys 1 to 4 in
    // order, empty keys skipped; sets has-plans when one was read. False, changing
    // nothing, for no champion or an empty key.
    bool LoadPlans(catalogue::ChampionInfo* champion) const;

    // Writes the plan's saved lines under key position+1 of the champion's section.
    PlanWriteStatus SavePlan(const catalogue::BuildPlan& plan, const std::wstring& championKey, int position) const;

    // Leaves key position+1 in the file with an empty value.
    PlanWriteStatus ClearPlan(const std::wstring& championKey, int position) const;

    // Rewrites the section in normal form: the list's plans in keys 1 to n, the other
    // keys empty; all four keys or none. A section already in that form is not written.
    PlanWriteStatus SaveAllPlans(const catalogue::ChampionInfo& champion) const;

    // Removes the plan at the position and closes the gap in the file, in one change:
    // on Written the list has lost the plan too; otherwise neither the file nor the
    // list has changed.
    PlanWriteStatus DeletePlan(catalogue::ChampionInfo& champion, int position) const;

private:
    PlanWriteStatus Change(const std::wstring& championKey, const IniValues& values) const;

    bool hostKnown_;
    PlanFile file_;
};

}  // namespace plans
