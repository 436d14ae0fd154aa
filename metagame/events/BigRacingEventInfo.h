#pragma once

#include "data/models/HeroType.h"
#include "data/tables/GameEventType.h"
#include "data/views/BaseRefreshInfo.h"
#include "data/views/BattleMissionInfo.h"
#include "platform/runtime/DateTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Metagame::Events {

// The event window's mission side: the current chapter and its next mission, or empty fields once every chapter
// is won.
class BigRacingEventInfo : public BaseRefreshInfo {
public:
    MetagameTablesData::Events::GameEventType GameEventType = MetagameTablesData::Events::GameEventType::BigRacing;
    std::string ChapterName;
    std::int32_t ChapterMissionCount = 0;
    std::int32_t CompletedChapterMissionCount = 0;
    // Starts the battle of BattleMissionInfo; empty without a current mission.
    std::function<void()> MissionStartAction;
    std::function<float(HeroType)> GetHeroPower;
    std::int32_t PowerRequirements = 0;
    std::shared_ptr<::Metagame::BattleMissionInfo> BattleMissionInfo;
    bool HaveSeen = false;
    std::function<void()> DoHaveSeenAction;
    // Midnight after the event's last day.
    Runtime::DateTime FinishEventDateTime;
    // The story mission the event asks for is not finished yet.
    bool RewardRequirements = false;
    std::string GameEventUrl;
};

} // namespace Metagame::Events
