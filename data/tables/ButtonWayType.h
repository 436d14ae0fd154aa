/*
 * Numbers the places a quest's button can lead to.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::Quests {

// Where a quest's go-to button leads.
enum class ButtonWayType : std::int32_t {
    ToTown = 0,
    ToMission = 1,
    ToBombs = 2,
    ToPotions = 3,
    ToTreasury = 4,
    ToStorage = 5,
    ToStash = 6,
    ToSmithy = 7,
    ToDailyQuest = 8,
    ToFerma = 9,
    ToMine = 10,
    ToNowhere = 11,
    ToQuarry = 12,
    ToResearch = 13,
    ToAdvertising = 14,
    ToLottery = 15,
    ToPlayerHelper = 16,
    // Last, not zero: a value-initialised ButtonWayType is ToTown, so Unknown has to be set
    // explicitly.
    Unknown = 17,
};

// Lists the same names as the enum and has to be extended together with it.
HALVO_ENUM(ButtonWayType, ToTown, ToMission, ToBombs, ToPotions, ToTreasury, ToStorage, ToStash, ToSmithy, ToDailyQuest,
           ToFerma, ToMine, ToNowhere, ToQuarry, ToResearch, ToAdvertising, ToLottery, ToPlayerHelper, Unknown)

} // namespace Metagame::MetagameTablesData::Quests
