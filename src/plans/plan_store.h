// The user's own plans per champion, kept in Config\ItemConfigS3.ini in the host
// directory: one section per champion key, keys "1" to "4" in the order the user sees
// the plans, one plan per value in the text form of plan_codec.h.
//
// Every write reports whether it really happened, and a change that did not happen
// leaves the file exactly as it was (see plan_file.h): a change of several keys is
// one replacement of the file. A plan is never written in a form that would read back
// differently from what the user sees: names with ")", a line marker or a line break,
// ids outside 0 to kLargestStorableItemId and values longer than 255 characters are
// refused; a name an existing 8-bit file cannot hold turns the file into UTF-16 text.
//
// Each plan is written and deleted under the key it was read from (BuildPlan::fileKey),
// so that a section left with gaps (its rewrite into normal form failed) never has one
// plan saved over another. A file that cannot be read is not taken for one without
// plans: its plans are unknown, and nothing is written on their behalf.
//
// With no host directory known there is no plan file: nothing is read, and every
// write answers HostDirectoryUnknown rather than writing beside the current folder.
#pragma once
#include <string>
#include <vector>

#include "catalogue/build_plan.h"
#include "catalogue/champion_table.h"
#include "plans/plan_file.h"
#include "plans/plan_read_status.h"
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
    // order, empty keys skipped, each knowing its key; sets has-plans when one was
    // read. NoChampion, changing nothing, for no champion or an empty key. When the
    // file cannot be read (InUse, ReadFailed) the list is left empty and has-plans as
    // it was: the plans are unknown.
    PlanReadStatus LoadPlans(catalogue::ChampionInfo* champion) const;

    // Writes the plan's saved lines under its key, or key position+1 for a plan that
    // has none yet (position 0 to 3).
    PlanWriteStatus SavePlan(const catalogue::BuildPlan& plan, const std::wstring& championKey, int position) const;

    // Leaves key position+1 in the file with an empty value.
    PlanWriteStatus ClearPlan(const std::wstring& championKey, int position) const;

    // Rewrites the section in normal form: the list's plans in keys 1 to n, the other
    // keys empty; all four keys or none. A section already in that form is not written.
    // On Written the plans know their new keys; otherwise they keep the old ones.
    PlanWriteStatus SaveAllPlans(catalogue::ChampionInfo& champion) const;

    // Removes the plan at the position from its key and closes the gap in the file, in
    // one change: on Written the list has lost the plan too and the others know their
    // new keys; otherwise neither the file nor the list has changed.
    PlanWriteStatus DeletePlan(catalogue::ChampionInfo& champion, int position) const;

private:
    // The values of keys 1 to 4 of the section.
    PlanReadStatus ReadKeys(const std::wstring& championKey, std::vector<std::wstring>& values) const;
    PlanWriteStatus Change(const std::wstring& championKey, const IniValues& values) const;

    bool hostKnown_;
    PlanFile file_;
};

}  // namespace plans
