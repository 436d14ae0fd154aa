#pragma once

#include "data/models/GameTournamentRewardType.h"
#include "data/tables/LoaderWrapper.h"
#include "data/views/BaseRefreshInfo.h"
#include "data/views/GameTournamentBattleMissionInfo.h"
#include "data/views/GameTournamentMissionState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Metagame {

// One face-down reward of a day's mission. TakeReward is empty once the reward is taken.
struct GTMissionRewardInfo {
    bool Taken = false;
    std::int32_t Amount = 0;
    std::int32_t Position = 0;
    MetagameTablesData::GameTournament::GameTournamentRewardType RewardType =
        MetagameTablesData::GameTournament::GameTournamentRewardType::Gold;
    std::function<void()> TakeReward;
};

// One mission of the day as the tournament window shows it.
class GTMissionRefreshInfo : public BaseRefreshInfo {
public:
    std::int32_t MissionID = 0;
    std::vector<GTMissionRewardInfo> Rewards;
    GameTournamentMissionState MissionState = GameTournamentMissionState::ReadyToStart;
    std::int32_t RequirementMissionID = 0;
    std::shared_ptr<MetagameTablesData::SpriteLoaderWrapper> RequirementHelperSprite;
    // A term.
    std::string RequirementHelperName;
    std::function<std::shared_ptr<GameTournamentBattleMissionInfo>()> GetBattleInfo;
    bool CanTakeReward = false;
    bool Subscribed = false;
    // Set by the view; run after each rebuild.
    std::function<void()> Refresh;
};

// The day's missions; the controller keeps one and reuses its entries by position.
class GameTournamentMissionInfo : public BaseRefreshInfo {
public:
    std::vector<std::shared_ptr<GTMissionRefreshInfo>> MissionInfos;

    void Clear() { MissionInfos.clear(); }
};

} // namespace Metagame
