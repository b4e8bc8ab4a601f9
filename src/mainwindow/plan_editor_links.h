// What the plan editor asks of the world, on the real plan file and game folder:
// the plan store in the host directory, and apply/restore with their notices.
#pragma once
#include <functional>
#include <string>

#include "gamefiles/current_item_set_json.h"
#include "models/plan_editor.h"
#include "platform/message_box.h"

namespace mainwindow {

// The window works in its models' terms.
using namespace models;

// The plan store of the host directory the function gives at the time of each call.
class StorePlanStorage : public IPlanStorage {
public:
    explicit StorePlanStorage(std::function<std::wstring()> hostDirectory) : hostDirectory_(std::move(hostDirectory)) {}

    plans::PlanReadStatus LoadPlans(catalogue::ChampionInfo& champion) override;
    plans::PlanWriteStatus SaveAllPlans(catalogue::ChampionInfo& champion) override;
    plans::PlanWriteStatus SavePlan(const catalogue::BuildPlan& plan, const std::wstring& championKey,
                                    int position) override;
    plans::PlanWriteStatus DeletePlan(catalogue::ChampionInfo& champion, int position) override;

private:
    std::function<std::wstring()> hostDirectory_;
};

// Writes into the game folder the function gives and tells the player what happened.
class NoticeGameFiles : public IGameFiles {
public:
    NoticeGameFiles(std::function<std::wstring()> gamePath, std::function<platform::IMessageBox&()> messages)
        : gamePath_(std::move(gamePath)), messages_(std::move(messages)) {}

    void Apply(const catalogue::ChampionInfo& champion, const catalogue::ItemLines& lines,
               const std::wstring& title) override;
    void Restore(const catalogue::ChampionInfo& champion) override;

private:
    std::function<std::wstring()> gamePath_;
    std::function<platform::IMessageBox&()> messages_;
};

// An item set of the build titled title, its blocks named as the page names them.
gamefiles::ItemSetNames PlanItemSetNames(const std::wstring& title);

}  // namespace mainwindow
