/*
 * Carries a champion's plans between the list in memory and the four numbered values of one ini
 * section. List positions count from 0 and file keys from 1; KeyOf joins the two. Loading decodes
 * each filled key into a plan and notes that key. Writing goes the other way: each plan is encoded
 * first, and the resulting pairs reach the file in a single call to Change. SaveAllPlans and
 * DeletePlan touch the list only after Written, so that list and file stay in step.
 */
#include "plans/plan_store.h"

#include <map>

#include "plans/plan_codec.h"
#include "platform/code_page.h"

namespace plans {
namespace {

std::wstring KeyName(int key) {
    return std::to_wstring(key);
}

bool IsValidPosition(int position) {
    return position >= 0 && position < kPlanPositions;
}

// A fileKey outside 1 to 4 means that the plan has no key yet; DeletePlan sets 0 for this.
bool IsValidKey(int key) {
    return key >= 1 && key <= kPlanPositions;
}

// Where a plan is stored: the key it was read from or last written to; a plan made
// since its section was read goes to its position, free once the section was put in
// normal form.
int KeyOf(const catalogue::BuildPlan& plan, int position) {
    // At position 1, a plan with fileKey 3 is stored under key 3, and one with fileKey 0 under key
    // 2.
    return IsValidKey(plan.fileKey) ? plan.fileKey : position + 1;
}

PlanWriteStatus StatusOf(PlanEncodeStatus status) {
    switch (status) {
        case PlanEncodeStatus::Ok:
            return PlanWriteStatus::Written;
        case PlanEncodeStatus::NameNotStorable:
            return PlanWriteStatus::NameNotStorable;
        case PlanEncodeStatus::ItemIdNotStorable:
            return PlanWriteStatus::ItemIdNotStorable;
        case PlanEncodeStatus::TooLong:
            return PlanWriteStatus::TooLong;
    }
    // Reached only by a value that is none of the cases above; it must not pass for a success.
    return PlanWriteStatus::WriteFailed;
}

PlanReadStatus ReadStatusOf(DWORD error) {
    if (error == 0) return PlanReadStatus::Read;
    // Windows reports a refused open as a sharing violation and a locked byte range as a lock
    // violation; both mean that the file is in use elsewhere.
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) return PlanReadStatus::InUse;
    return PlanReadStatus::ReadFailed;
}

}  // namespace

// hostKnown_ is declared before file_ and so is initialised first; the path expression depends on
// that order.
PlanStore::PlanStore(const std::wstring& hostDirectory, PlanFileSystem& files)
    : hostKnown_(!hostDirectory.empty()),
      file_(hostKnown_ ? hostDirectory + L"Config\\ItemConfigS3.ini" : std::wstring(), files) {}

// After Read, the callers index values by key - 1, so they count on one value for each key asked
// for, in the same order.
PlanReadStatus PlanStore::ReadKeys(const std::wstring& championKey, std::vector<std::wstring>& values) const {
    std::vector<std::wstring> keys;
    for (int key = 1; key <= kPlanPositions; ++key) keys.push_back(KeyName(key));
    return ReadStatusOf(file_.ReadValues(championKey, keys, values));
}

PlanReadStatus PlanStore::LoadPlans(catalogue::ChampionInfo* champion) const {
    if (champion == nullptr || champion->Key.empty()) return PlanReadStatus::NoChampion;
    // Cleared before anything below can fail, so that plans from an earlier load cannot pass for
    // what the file holds now.
    champion->userPlans.clear();
    if (!hostKnown_) return PlanReadStatus::Read;
    std::vector<std::wstring> values;
    const PlanReadStatus status = ReadKeys(champion->Key, values);
    if (status != PlanReadStatus::Read) return status;
    for (int key = 1; key <= kPlanPositions; ++key) {
        const std::wstring& value = values[static_cast<size_t>(key - 1)];
        if (value.empty()) continue;
        // Line sections are decoded as 8-bit text in the system's code page.
        DecodedPlan decoded = DecodePlanValue(value, platform::ToSystemCodePage);
        catalogue::BuildPlan plan;
        plan.name = MakeStorableName(decoded.name, decoded.lines);
        plan.savedLines = decoded.lines;
        // With keys 1 and 3 filled, the list gets positions 0 and 1 with fileKey 1 and 3. Without
        // this number, saving position 1 would go to key 2.
        plan.fileKey = key;
        champion->userPlans.push_back(std::move(plan));
        // The flag is only raised here; a section with no filled key leaves it unchanged.
        champion->hasPlans = 1;
    }
    return status;
}

// Saving and clearing leave the check for an unknown host directory to this method, so a position
// or plan that is refused earlier is reported first.
PlanWriteStatus PlanStore::Change(const std::wstring& championKey, const IniValues& values) const {
    if (!hostKnown_) return PlanWriteStatus::HostDirectoryUnknown;
    switch (file_.Change(championKey, values).status) {
        case PlanFileStatus::Written:
            return PlanWriteStatus::Written;
        case PlanFileStatus::DiskFull:
            return PlanWriteStatus::DiskFull;
        case PlanFileStatus::Failed:
            break;
    }
    return PlanWriteStatus::WriteFailed;
}

PlanWriteStatus PlanStore::SavePlan(const catalogue::BuildPlan& plan, const std::wstring& championKey,
                                    int position) const {
    if (!IsValidPosition(position)) return PlanWriteStatus::InvalidPosition;
    const EncodedPlan encoded = EncodePlanValue(plan.name, plan.savedLines);
    // A refused plan stops here, before the file is touched.
    if (encoded.status != PlanEncodeStatus::Ok) return StatusOf(encoded.status);
    // The plan is const, so a key worked out from its position is not recorded in it; the next
    // save works it out again.
    return Change(championKey, {{KeyName(KeyOf(plan, position)), encoded.value}});
}

PlanWriteStatus PlanStore::ClearPlan(const std::wstring& championKey, int position) const {
    if (!IsValidPosition(position)) return PlanWriteStatus::InvalidPosition;
    return Change(championKey, {{KeyName(position + 1), L""}});
}

PlanWriteStatus PlanStore::SaveAllPlans(catalogue::ChampionInfo& champion) const {
    IniValues values;
    // Runs over all four keys, not just the list's length: with two plans, keys 3 and 4 get empty
    // values, which overwrite what they held.
    for (int position = 0; position < kPlanPositions; ++position) {
        const size_t index = static_cast<size_t>(position);
        std::wstring value;
        if (index < champion.userPlans.size()) {
            const catalogue::BuildPlan& plan = champion.userPlans[index];
            EncodedPlan encoded = EncodePlanValue(plan.name, plan.savedLines);
            // Nothing has been written at this point, so one plan that cannot be encoded holds
            // back the whole section.
            if (encoded.status != PlanEncodeStatus::Ok) return StatusOf(encoded.status);
            value = std::move(encoded.value);
        }
        values.emplace_back(KeyName(position + 1), std::move(value));
    }
    const PlanWriteStatus status = Change(champion.Key, values);
    if (status != PlanWriteStatus::Written) return status;
    // Plans that had come from keys 1 and 3 now stand under 1 and 2, and later saves must go
    // there.
    for (size_t index = 0; index < champion.userPlans.size(); ++index)
        champion.userPlans[index].fileKey = static_cast<int32_t>(index + 1);
    return status;
}

PlanWriteStatus PlanStore::DeletePlan(catalogue::ChampionInfo& champion, int position) const {
    if (!IsValidPosition(position)) return PlanWriteStatus::InvalidPosition;
    // Tested here because the section is read before Change could make the same test.
    if (!hostKnown_) return PlanWriteStatus::HostDirectoryUnknown;
    const size_t index = static_cast<size_t>(position);
    const bool listed = index < champion.userPlans.size();
    // A position beyond the list still names a key, so a stored value can be removed without a
    // plan in the list.
    const int deletedKey = listed ? KeyOf(champion.userPlans[index], position) : position + 1;

    std::vector<std::wstring> stored;
    // All four keys are rewritten below from what was read, so going on without it would wipe
    // values nobody has seen. InUse and ReadFailed both end as WriteFailed.
    if (ReadKeys(champion.Key, stored) != PlanReadStatus::Read) return PlanWriteStatus::WriteFailed;
    // The stored values move up as they are, whatever the list holds.
    std::map<int, int> movedTo;  // old key -> new key
    IniValues values;
    for (int key = 1; key <= kPlanPositions; ++key) {
        std::wstring& value = stored[static_cast<size_t>(key - 1)];
        if (key == deletedKey || value.empty()) continue;
        // The next free key is one more than the values kept so far. With keys 1, 2 and 4 filled
        // and 2 deleted, key 1 stays 1 and key 4 becomes 2.
        movedTo[key] = static_cast<int>(values.size()) + 1;
        values.emplace_back(KeyName(movedTo[key]), std::move(value));
    }
    // Blanks the keys left over; in that example key 4 would otherwise keep a second copy of the
    // value moved to key 2.
    while (values.size() < static_cast<size_t>(kPlanPositions))
        values.emplace_back(KeyName(static_cast<int>(values.size()) + 1), std::wstring());
    const PlanWriteStatus status = Change(champion.Key, values);
    if (status != PlanWriteStatus::Written) return status;

    std::vector<int> newKeys;
    for (size_t i = 0; i < champion.userPlans.size(); ++i) {
        // Uses positions from before the erase, since a plan without a key is found by its
        // position. A plan whose key held no value gets 0, meaning no key.
        const auto moved = movedTo.find(KeyOf(champion.userPlans[i], static_cast<int>(i)));
        newKeys.push_back(moved == movedTo.end() ? 0 : moved->second);
    }
    for (size_t i = 0; i < champion.userPlans.size(); ++i) champion.userPlans[i].fileKey = newKeys[i];
    if (listed) champion.userPlans.erase(champion.userPlans.begin() + position);
    if (champion.userPlans.empty()) champion.hasPlans = 0;
    return status;
}

}  // namespace plans
