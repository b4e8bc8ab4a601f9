#include "plans/plan_store.h"

#include <vector>

#include "plans/plan_codec.h"
#include "platform/code_page.h"

namespace plans {
namespace {

std::wstring KeyName(int position) {
    return std::to_wstring(position + 1);
}

bool IsValidPosition(int position) {
    return position >= 0 && position < kPlanPositions;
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
    return PlanWriteStatus::WriteFailed;
}

}  // namespace

PlanStore::PlanStore(const std::wstring& hostDirectory, PlanFileSystem& files)
    : hostKnown_(!hostDirectory.empty()),
      file_(hostKnown_ ? hostDirectory + L"Config\\ItemConfigS3.ini" : std::wstring(), files) {}

bool PlanStore::LoadPlans(catalogue::ChampionInfo* champion) const {
    if (champion == nullptr || champion->Key.empty()) return false;
    champion->userPlans.clear();
    if (!hostKnown_) return true;
    for (int position = 0; position < kPlanPositions; ++position) {
        const std::wstring value = file_.Read(champion->Key, KeyName(position));
        if (value.empty()) continue;
        // Line sections are decoded as 8-bit text in the system's code page.
        DecodedPlan decoded = DecodePlanValue(value, platform::ToSystemCodePage);
        catalogue::BuildPlan plan;
        plan.name = MakeStorableName(decoded.name, decoded.lines);
        plan.savedLines = decoded.lines;
        champion->userPlans.push_back(std::move(plan));
        champion->hasPlans = 1;
    }
    return true;
}

PlanWriteStatus PlanStore::Change(const std::wstring& championKey, const IniValues& values) const {
    if (!hostKnown_) return PlanWriteStatus::HostDirectoryUnknown;
    std::wstring allText;
    for (const auto& entry : values) allText += entry.second;
    if (!file_.CanHold(allText)) return PlanWriteStatus::NameNotInCodePage;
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
    if (encoded.status != PlanEncodeStatus::Ok) return StatusOf(encoded.status);
    return Change(championKey, {{KeyName(position), encoded.value}});
}

PlanWriteStatus PlanStore::ClearPlan(const std::wstring& championKey, int position) const {
    if (!IsValidPosition(position)) return PlanWriteStatus::InvalidPosition;
    return Change(championKey, {{KeyName(position), L""}});
}

PlanWriteStatus PlanStore::SaveAllPlans(const catalogue::ChampionInfo& champion) const {
    IniValues values;
    for (int position = 0; position < kPlanPositions; ++position) {
        const size_t index = static_cast<size_t>(position);
        std::wstring value;
        if (index < champion.userPlans.size()) {
            const catalogue::BuildPlan& plan = champion.userPlans[index];
            EncodedPlan encoded = EncodePlanValue(plan.name, plan.savedLines);
            if (encoded.status != PlanEncodeStatus::Ok) return StatusOf(encoded.status);
            value = std::move(encoded.value);
        }
        values.emplace_back(KeyName(position), std::move(value));
    }
    return Change(champion.Key, values);
}

PlanWriteStatus PlanStore::DeletePlan(catalogue::ChampionInfo& champion, int position) const {
    if (!IsValidPosition(position)) return PlanWriteStatus::InvalidPosition;
    if (!hostKnown_) return PlanWriteStatus::HostDirectoryUnknown;
    // The stored values move up as they are, whatever the list holds.
    std::vector<std::wstring> remaining;
    for (int key = 0; key < kPlanPositions; ++key) {
        std::wstring value = key == position ? std::wstring() : file_.Read(champion.Key, KeyName(key));
        if (!value.empty()) remaining.push_back(std::move(value));
    }
    IniValues values;
    for (int key = 0; key < kPlanPositions; ++key) {
        const size_t index = static_cast<size_t>(key);
        values.emplace_back(KeyName(key), index < remaining.size() ? remaining[index] : std::wstring());
    }
    const PlanWriteStatus status = Change(champion.Key, values);
    if (status != PlanWriteStatus::Written) return status;

    if (static_cast<size_t>(position) < champion.userPlans.size())
        champion.userPlans.erase(champion.userPlans.begin() + position);
    if (champion.userPlans.empty()) champion.hasPlans = 0;
    return status;
}

}  // namespace plans
