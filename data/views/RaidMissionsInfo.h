#pragma once

#include "data/models/Price.h"
#include "data/models/RaidsModel.h"
#include "data/tables/HeroData.h"
#include "data/tables/LevelData.h"
#include "data/tables/RaidMissionData.h"
#include "data/tables/RewardData.h"
#include "data/views/BattleMissionInfo.h"
#include "platform/runtime/DateTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Metagame {

// One raid of the current set, pushed by the raid controller.
class RaidMissionInfo {
public:
    std::shared_ptr<const MetagameTablesData::RaidMissionData> MissionData;
    std::shared_ptr<const MetagameTablesData::LevelData> LevelData;
    std::shared_ptr<const MetagameTablesData::RewardData> RewardData;
    std::shared_ptr<const MetagameTablesData::HeroData> HeroData;
    // The site of the map.
    std::int32_t IndexPosition = -1;
    BattleMissionInfo::StartAction BattleStart;
    std::function<std::int32_t()> GetGoldReward;
    // May be empty.
    std::function<std::optional<Price>()> AdditinalReward;
};

// The raids left in the current set and the refill offer, raised anew by the raid controller after every change.
class RaidMissionsInfo {
public:
    std::vector<std::shared_ptr<RaidMissionInfo>> Missions;
    RaidState State = RaidState::Idle;
    // When the next set arrives, on the game clock.
    Runtime::DateTime DateTime;
    std::function<bool()> HasEmptyChestSlotChecker;
    // Emeralds per minute of an immediate refill; may be empty.
    std::function<float()> GetRefreshPrice;
    std::function<void()> RestartRaids;
};

} // namespace Metagame
