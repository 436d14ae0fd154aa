#pragma once

#include "data/views/BattleMissionInfo.h"

#include "core/utils/IDisposable.h"

#include "data/models/Price.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Halvo::LocalNotifications {
class INotificationSender;
}

namespace Metagame {
class GameProgressModel;
}

namespace Metagame::Inventory {
class Inventory;
}

namespace Metagame::MetagameTablesData {
class MetagameData;
class StorylineMissionData;
} // namespace Metagame::MetagameTablesData

namespace UI::Metagame {
class IStorylineMissionPositions;
}

namespace Metagame {

// Turns the story mission table and the player's progress into the states of the map's story points, and gives
// each playable point the mission record its button starts. Holds nothing between refreshes: each one rebuilds
// every point from the tables and the saved progress.
class StorylineController final : public Halvo::Core::IDisposable {
public:
    using AdditinalRewardFunc = std::function<std::optional<Price>()>;

    // The tables, inventory and progress are the global data root's and outlive the map scene, and with it every
    // record handed out here; the view is the map scene's and outlives the controller.
    StorylineController(const MetagameTablesData::MetagameData& metagameData,
                        Halvo::LocalNotifications::INotificationSender* notificationSender,
                        Inventory::Inventory& inventory,
                        UI::Metagame::IStorylineMissionPositions* storylineUIController,
                        GameProgressModel& gameProgressModel, BattleMissionInfo::StartAction battleStart,
                        AdditinalRewardFunc additinalRewardFunc);

    // Asks for the permission to notify when exactly the set number of story missions is finished.
    void CheckRequestNotifications(Halvo::LocalNotifications::INotificationSender* notificationSender);
    void Refresh();
    // Drops every reference; a refresh afterwards does nothing.
    void Dispose() override;

private:
    bool IsFinished(const std::string& missionID) const;
    std::shared_ptr<BattleMissionInfo> MakeBattleMissionInfo(const MetagameTablesData::StorylineMissionData& mission,
                                                             const MetagameTablesData::LevelData& level) const;

    UI::Metagame::IStorylineMissionPositions* _storylineUIController;
    const MetagameTablesData::MetagameData* _metagameData;
    Inventory::Inventory* _inventory;
    GameProgressModel* _gameProgressModel;
    BattleMissionInfo::StartAction _battleStart;
    AdditinalRewardFunc _additinalRewardFunc;
};

} // namespace Metagame
