#pragma once

#include "data/global/PlayerStatistics.h"
#include "game/shared/MissionCompleteType.h"

#include <cstdint>

namespace Game {
class MissionProgressModel;
}

namespace Metagame {
class GameProgressModel;
class StoreStatisticsModel;
class StorylineStatisticsModel;
} // namespace Metagame

namespace Metagame::Inventory {
class Inventory;
}

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Game {

// The analytics report of one mission end: "mission_complete", "mission_complete_2",
// "spend_resources_before_mission" and the story tutorial steps. Any source may be missing; its values are then 0
// or empty.
class MissionCompleteAnalytics {
public:
    struct Sources {
        const MissionProgressModel* mission = nullptr;
        const Statistics::PlayerStatistics* statistics = nullptr;
        const Metagame::Inventory::Inventory* inventory = nullptr;
        const Metagame::MetagameTablesData::MetagameData* tables = nullptr;
        const Metagame::GameProgressModel* gameProgress = nullptr;
        const Metagame::StoreStatisticsModel* storeStatistics = nullptr;
        // Cleared once reported.
        Metagame::StorylineStatisticsModel* storylineStatistics = nullptr;
        bool tournament = false;
        float multiplierGoldAdsReward = 0.0f;
        std::int32_t totalSuperAttackAltars = 0;
    };

    static void Send(Data::MissionCompleteType type, const Sources& sources);
};

} // namespace Game
