#pragma once

#include "data/tables/BigRacingEventData.h"
#include "data/tables/BigRacingRewardData.h"
#include "data/tables/GameEventMissionData.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Metagame::MetagameTablesData {

// The three tables of one event kind: its missions, its chapters and its reward track.
struct GameEventDataInfo {
    std::vector<Events::GameEventMissionData> GameEventMissionsData;
    std::vector<Events::BigRacingEventData> BigRacingEventData;
    std::vector<Events::BigRacingRewardData> BigRacingRewardData;

    HALVO_FIELDS(GameEventDataInfo, HALVO_FIELD(GameEventMissionsData, "GameEventMissionsData"),
                 HALVO_FIELD(BigRacingEventData, "BigRacingEventData"),
                 HALVO_FIELD(BigRacingRewardData, "BigRacingRewardData"))
};

} // namespace Metagame::MetagameTablesData
