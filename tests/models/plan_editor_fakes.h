// What the plan editor's tests stand on: a plan file and game folder in memory, and
// three champions whose plans and builds cover the cases (see Fixture).
#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "models/plan_editor.h"

namespace models::fakes {

using catalogue::BuildPlan;
using catalogue::ChampionInfo;
using catalogue::ItemLines;
using plans::PlanWriteStatus;

// This id has to stay out of kKnownItems: the Fixture's lookup must answer false for it, and the
// unknown-id cases rest on that.
inline constexpr int32_t kUnknownItem = 9999;
// The lookup given to the editor accepts just these ids, so an id that a test wants placed in a
// slot has to be listed here.
inline const std::set<int32_t> kKnownItems = {1001, 1004, 2003, 3006, 3020, 3031, 3089, 3157};

// What a stored plan is: its name and saved lines.
struct StoredPlan {
    std::wstring name;
    ItemLines lines{};
    // Name and lines are both compared, so a write that changed one of them and should not have
    // shows up in a test.
    bool operator==(const StoredPlan& other) const { return name == other.name && lines == other.lines; }
};
using StoredSection = std::array<std::optional<StoredPlan>, 4>;

// GoogleTest finds this by argument-dependent lookup, so it has to stay in StoredPlan's namespace.
// It prints the length of the name because a narrow stream cannot print a wide string as text.
inline void PrintTo(const StoredPlan& plan, std::ostream* out) {
    *out << "plan of " << plan.name.size() << " characters:";
    for (const auto& line : plan.lines)
        for (int32_t id : line) *out << ' ' << id;
}

// The plan file: one section per champion key, four keys each. Writes can be made to
// fail, and every write is counted.
class FakePlanFile : public IPlanStorage {
public:
    // Reading a key that has no entry through operator[] creates a section of four empty places,
    // so a champion without stored plans needs no setup.
    std::map<std::wstring, StoredSection> sections;
    bool failWrites = false;
    // What the rewrite into normal form answers when writes do not fail.
    PlanWriteStatus rewriteAnswer = PlanWriteStatus::Written;
    plans::PlanReadStatus readStatus = plans::PlanReadStatus::Read;
    // Counts attempts that get as far as Writable(), failed ones included. A position that is out
    // of range or listed in refusedPositions is turned away earlier and not counted.
    int writes = 0;

    // The old plans go first, so a failed read leaves the champion with none. Empty keys are
    // skipped, which closes gaps: a section with key 1 empty and key 2 set gives userPlans[0] from
    // key 2.
    plans::PlanReadStatus LoadPlans(ChampionInfo& champion) override {
        champion.userPlans.clear();
        if (readStatus != plans::PlanReadStatus::Read) return readStatus;
        for (const auto& stored : sections[champion.Key]) {
            if (!stored) continue;
            BuildPlan plan;
            plan.name = stored->name;
            plan.savedLines = stored->lines;
            champion.userPlans.push_back(plan);
        }
        return plans::PlanReadStatus::Read;
    }
    // Stores plan i under key i, which removes gaps from the section. failWrites wins over
    // rewriteAnswer, and the attempt is counted in both cases. The champion may hold at most four
    // plans, the size of a section.
    PlanWriteStatus SaveAllPlans(ChampionInfo& champion) override {
        if (!Writable()) return PlanWriteStatus::WriteFailed;
        if (rewriteAnswer != PlanWriteStatus::Written) return rewriteAnswer;
        StoredSection section{};
        for (size_t i = 0; i < champion.userPlans.size(); ++i)
            section[i] = StoredPlan{champion.userPlans[i].name, champion.userPlans[i].savedLines};
        sections[champion.Key] = section;
        return PlanWriteStatus::Written;
    }
    // Positions whose plan the file refuses, and why.
    std::map<int, PlanWriteStatus> refusedPositions;

    // Writes one key and leaves the other three alone. The range and refusal checks come before
    // Writable(), so they answer even when failWrites is set.
    PlanWriteStatus SavePlan(const BuildPlan& plan, const std::wstring& key, int position) override {
        if (position < 0 || position > 3) return PlanWriteStatus::InvalidPosition;
        if (refusedPositions.count(position)) return refusedPositions.at(position);
        if (!Writable()) return PlanWriteStatus::WriteFailed;
        sections[key][static_cast<size_t>(position)] = StoredPlan{plan.name, plan.savedLines};
        return PlanWriteStatus::Written;
    }
    // The position must be that of an existing plan. A failed write returns before either the
    // section or the champion's list is touched.
    PlanWriteStatus DeletePlan(ChampionInfo& champion, int position) override {
        if (!Writable()) return PlanWriteStatus::WriteFailed;
        StoredSection& section = sections[champion.Key];
        section[static_cast<size_t>(position)].reset();
        // Packing keeps keys and list positions equal after the erase below: deleting position 1
        // from a, b, c, d leaves a, c, d and an empty fourth key.
        StoredSection packed{};
        size_t next = 0;
        for (const auto& stored : section)
            if (stored) packed[next++] = stored;
        section = packed;
        champion.userPlans.erase(champion.userPlans.begin() + position);
        return PlanWriteStatus::Written;
    }

private:
    // Counts before it answers, so a test can tell a write that was tried and failed from one
    // never tried.
    bool Writable() {
        ++writes;
        return !failWrites;
    }
};

class FakeGameFiles : public IGameFiles {
public:
    std::optional<ItemLines> applied;
    std::wstring appliedTitle;
    int restores = 0;
    // Apply and Restore both raise this, so zero proves that the game folder was not touched at
    // all.
    int calls = 0;
    void Apply(const ChampionInfo&, const ItemLines& lines, const std::wstring& title) override {
        ++calls;
        applied = lines;
        appliedTitle = title;
    }
    void Restore(const ChampionInfo&) override {
        ++calls;
        ++restores;
    }
};

// Slots not named stay 0, so comparing with the result checks the whole grid and not just the
// listed items. Named slots must lie inside the grid.
inline ItemLines Lines(std::initializer_list<std::pair<SlotRef, int32_t>> items) {
    ItemLines lines{};
    for (const auto& [slot, id] : items) lines[slot.row][slot.position] = id;
    return lines;
}

inline BuildPlan Plan(const std::wstring& name, const ItemLines& lines) {
    BuildPlan plan;
    plan.name = name;
    plan.savedLines = lines;
    return plan;
}

// Champions: Annie has two stored plans (the second holding an id the item table
// lacks) and no recommended builds; Brand has none and two recommended builds; Corki
// has four plans.
struct Fixture {
    // The file and the game folder are declared before the editor because it is constructed from
    // them, and members are built in declaration order.
    FakePlanFile file;
    FakeGameFiles game;
    std::map<std::wstring, std::unique_ptr<ChampionInfo>> champions;
    PlanEditor editor{file, game, [](int32_t id) { return kKnownItems.count(id) != 0; }};

    Fixture() {
        Add(L"Annie", Plan(L"", Lines({{{0, 0}, 1001}})), {});
        Add(L"Brand", Plan(L"", Lines({{{1, 0}, 3020}})),
            {Plan(L"推荐一", Lines({{{0, 0}, 1004}})), Plan(L"推荐二", Lines({{{2, 1}, 3089}}))});
        Add(L"Corki", Plan(L"", {}), {});
        // Two entries for a section of four: the remaining two keys are left empty.
        file.sections[L"Annie"] = {StoredPlan{L"出门", Lines({{{0, 0}, 1001}, {{0, 1}, 2003}})},
                                   StoredPlan{L"后期", Lines({{{1, 0}, 3031}, {{1, 1}, kUnknownItem}})}};
        file.sections[L"Corki"] = {StoredPlan{L"a", Lines({{{0, 0}, 1001}})}, StoredPlan{L"b", {}},
                                   StoredPlan{L"c", Lines({{{4, 5}, 2003}})}, StoredPlan{L"d", {}}};
    }
    // Sets no user plans. They come from the file when the champion is opened, so a test can still
    // change the section before that.
    void Add(const std::wstring& key, const BuildPlan& defaultBuild, std::vector<BuildPlan> recommended) {
        auto champion = std::make_unique<ChampionInfo>();
        champion->Key = key;
        champion->Name = key + L" name";
        champion->defaultBuild = defaultBuild;
        champion->recommendedBuilds = std::move(recommended);
        champions[key] = std::move(champion);
    }
    // The returned pointer stays owned by the fixture, so it can be checked after another champion
    // is opened. A key that was never added would open a null champion.
    ChampionInfo* Open(const std::wstring& key) {
        ChampionInfo* champion = champions[key].get();
        editor.OpenChampion(champion);
        return champion;
    }
};

}  // namespace models::fakes
