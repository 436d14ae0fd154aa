#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::Events {

// The seven kinds of timed events; EventsCount is their number, also used as "no event".
enum class GameEventType : std::int32_t {
    BigRacing = 0,
    HorseOnThrone = 1,
    BogatyrTournament = 2,
    LookingForYouth = 3,
    StealGoldGamumu = 4,
    LittleFancyKnyaz = 5,
    PupZemli = 6,
    EventsCount = 7,
};

HALVO_ENUM(GameEventType, BigRacing, HorseOnThrone, BogatyrTournament, LookingForYouth, StealGoldGamumu,
           LittleFancyKnyaz, PupZemli, EventsCount)

} // namespace Metagame::MetagameTablesData::Events
