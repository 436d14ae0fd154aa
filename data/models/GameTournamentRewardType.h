#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::GameTournament {

// What a tournament mission pays; the tournament maps each kind to its currency.
enum class GameTournamentRewardType : std::int32_t {
    Gold = 0,
    Tickets = 1,
    Rating = 2,
    Herbage = 3,
    Metal = 4,
    PlayerExperience = 5,
    EquipCards = 6,
    Scrolls = 7,
    Unknown = 8,
};

HALVO_ENUM(GameTournamentRewardType, Gold, Tickets, Rating, Herbage, Metal, PlayerExperience, EquipCards, Scrolls,
           Unknown)

} // namespace Metagame::MetagameTablesData::GameTournament
