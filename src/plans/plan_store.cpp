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

PlanStore::PlanStore(const std::wstring& hostDirectory) : file_(hostDirectory + L"Config\\ItemConfigS3.ini") {}

bool PlanStore::LoadPlans(catalogue::ChampionInfo* champion) const {
    if (champion == nullptr || champion->Key.empty()) return false;
    champion->userPlans.clear();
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

PlanWriteStatus PlanStore::SavePlan(const catalogue::BuildPlan& plan, const std::wstring& championKey,
                                    int position) const {
    if (!IsValidPosition(position)) return PlanWriteStatus::InvalidPosition;
    const EncodedPlan encoded = EncodePlanValue(plan.name, plan.savedLines);
    if (encoded.status != PlanEncodeStatus::Ok) return StatusOf(encoded.status);
    if (!file_.CanHold(encoded.value)) return PlanWriteStatus::NameNotInCodePage;
    return file_.Write(championKey, KeyName(position), encoded.value) ? PlanWriteStatus::Written
                                                                      : PlanWriteStatus::WriteFailed;
}

bool PlanStore::ClearPlan(const std::wstring& championKey, int position) const {
    return IsValidPosition(position) && file_.Write(championKey, KeyName(position), L"");
}

bool PlanStore::SaveAllPlans(const catalogue::ChampionInfo& champion) const {
    bool allWritten = true;
    for (int position = 0; position < kPlanPositions; ++position) {
        const size_t index = static_cast<size_t>(position);
        const bool written = index < champion.userPlans.size() ? SavePlan(champion.userPlans[index], champion.Key,
                                                                          position) == PlanWriteStatus::Written
                                                               : ClearPlan(champion.Key, position);
        allWritten = allWritten && written;
    }
    return allWritten;
}

bool PlanStore::DeletePlan(catalogue::ChampionInfo& champion, int position) const {
    if (!IsValidPosition(position)) return false;
    if (!ClearPlan(champion.Key, position)) return false;

    std::vector<std::wstring> remaining;
    for (int key = 0; key < kPlanPositions; ++key) {
        std::wstring value = file_.Read(champion.Key, KeyName(key));
        if (!value.empty()) remaining.push_back(std::move(value));
    }
    bool allWritten = true;
    for (int key = 0; key < kPlanPositions; ++key) {
        const size_t index = static_cast<size_t>(key);
        const std::wstring value = index < remaining.size() ? remaining[index] : std::wstring();
        allWritten = file_.Write(champion.Key, KeyName(key), value) && allWritten;
    }

    if (static_cast<size_t>(position) < champion.userPlans.size())
        champion.userPlans.erase(champion.userPlans.begin() + position);
    if (champion.userPlans.empty()) champion.hasPlans = 0;
    return allWritten;
}

}  // namespace plans
