#pragma once

#include "data/views/BaseMissionInfo.h"
#include "data/views/RewardInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Metagame {

// The record of a story, raid or event mission handed to the battle window: what it gives and how it starts.
class BattleMissionInfo : public BaseMissionInfo {
public:
    using StartAction = std::function<void(const std::shared_ptr<BattleMissionInfo>&)>;

    BattleMissionInfo(std::string id, Metagame::MissionType missionType,
                      std::function<std::int32_t()> playerLevelRequirement,
                      std::shared_ptr<const MetagameTablesData::HeroData> heroData,
                      std::shared_ptr<Game::RewardInfo> rewardInfo, std::int32_t playerHelperChargeCount,
                      std::shared_ptr<const MetagameTablesData::LevelData> levelData, std::int32_t missionNumber,
                      std::string missionName, std::string missionDescription, std::int32_t difficulty,
                      StartAction battleStart, std::int32_t missionPower, std::function<std::int32_t()> heroPower,
                      std::function<bool()> needShowWarningPopup, std::function<void(bool)> toggleShowWarningPopup)
        : BaseMissionInfo(missionType, std::move(heroData), std::move(levelData))
        , ID(std::move(id))
        , BattleStart(std::move(battleStart))
        , RewardInfo(std::move(rewardInfo))
        , MissionNumber(missionNumber)
        , MissionName(std::move(missionName))
        , MissionDescription(std::move(missionDescription))
        , MissionPower(missionPower)
        , HeroPower(std::move(heroPower))
        , Difficulty(difficulty)
        , PlayerLevelRequirement(std::move(playerLevelRequirement))
        , PlayerHelperChargeCount(playerHelperChargeCount)
        , NeedShowWarningPopup(std::move(needShowWarningPopup))
        , ToggleShowWarningPopup(std::move(toggleShowWarningPopup)) {}

    std::string ID;
    StartAction BattleStart;
    std::shared_ptr<Game::RewardInfo> RewardInfo;
    // -1 for raids.
    std::int32_t MissionNumber;
    std::string MissionName;
    std::string MissionDescription;
    // The recommended hero power.
    std::int32_t MissionPower;
    std::function<std::int32_t()> HeroPower;
    std::int32_t Difficulty;
    // A positive value is the player level still required, 0 marks the mission unavailable, below 0 it is met.
    std::function<std::int32_t()> PlayerLevelRequirement;
    // The map point that shows the mission rewrites both: the number of missions it shares and this one's index
    // among them (-1 when absent). A record no point has seen stands alone.
    std::int32_t MissionInPointCount = 1;
    std::int32_t MissionInPointIndex = -1;
    std::int32_t PlayerHelperChargeCount;
    std::function<bool()> NeedShowWarningPopup;
    std::function<void(bool)> ToggleShowWarningPopup;
};

} // namespace Metagame
