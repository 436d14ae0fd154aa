#pragma once

#include "data/tables/HeroData.h"
#include "data/tables/LevelData.h"
#include "data/tables/MissionType.h"
#include "data/views/RewardInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Metagame {

// The mission record handed to the battle window: what the mission is, what it gives and how it starts.
class BattleMissionInfo {
public:
    using BattleStart = std::function<void(const std::shared_ptr<BattleMissionInfo>&)>;

    BattleMissionInfo(std::string id, MissionType missionType, std::function<std::int32_t()> playerLevelRequirement,
                      std::shared_ptr<const MetagameTablesData::HeroData> heroData,
                      std::shared_ptr<Game::RewardInfo> rewardInfo, std::int32_t playerHelperChargeCount,
                      std::shared_ptr<const MetagameTablesData::LevelData> levelData, std::int32_t missionNumber,
                      std::string missionName, std::string missionDescription, std::int32_t difficulty,
                      BattleStart battleStart, std::int32_t requirementPower, std::function<std::int32_t()> heroPower,
                      std::function<bool()> needShowWarningPopup, std::function<void(bool)> toggleShowWarningPopup)
        : ID(std::move(id))
        , MissionType(missionType)
        , PlayerLevelRequirement(std::move(playerLevelRequirement))
        , HeroData(std::move(heroData))
        , RewardInfo(std::move(rewardInfo))
        , PlayerHelperChargeCount(playerHelperChargeCount)
        , LevelData(std::move(levelData))
        , MissionNumber(missionNumber)
        , MissionName(std::move(missionName))
        , MissionDescription(std::move(missionDescription))
        , Difficulty(difficulty)
        , StartBattle(std::move(battleStart))
        , RequirementPower(requirementPower)
        , HeroPower(std::move(heroPower))
        , NeedShowWarningPopup(std::move(needShowWarningPopup))
        , ToggleShowWarningPopup(std::move(toggleShowWarningPopup)) {}

    // The level's scene path, empty without a level.
    const std::string& ScenePath() const {
        static const std::string none;
        return LevelData ? LevelData->Path() : none;
    }

    std::string ID;
    Metagame::MissionType MissionType;
    std::function<std::int32_t()> PlayerLevelRequirement;
    std::shared_ptr<const MetagameTablesData::HeroData> HeroData;
    std::shared_ptr<Game::RewardInfo> RewardInfo;
    std::int32_t PlayerHelperChargeCount;
    std::shared_ptr<const MetagameTablesData::LevelData> LevelData;
    std::int32_t MissionNumber;
    std::string MissionName;
    std::string MissionDescription;
    std::int32_t Difficulty;
    BattleStart StartBattle;
    std::int32_t RequirementPower;
    std::function<std::int32_t()> HeroPower;
    std::function<bool()> NeedShowWarningPopup;
    std::function<void(bool)> ToggleShowWarningPopup;
    // Written by the map point that shows the mission: its index among the point's ids (-1 when absent) and the
    // number of ids.
    std::int32_t MissionInPointIndex = -1;
    std::int32_t MissionInPointCount = 0;
};

} // namespace Metagame
