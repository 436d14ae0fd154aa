/*
 * Numbers the goals a tournament mission can have, with Unknown last.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::GameTournament {

// The goal of a tournament mission.
enum class GameModeType : std::int32_t {
    FinishTime = 0,
    FoundChest = 1,
    KillEnemy = 2,
    DestroyDestractable = 3,
    KillEnemySuperAttack = 4,
    KillEnemyCloseCombat = 5,
    KillEnemyRange = 6,
    UseHelper = 7,
    // Zero is FinishTime, a real goal, which is why GameTournamentModel sets its mode to Unknown
    // explicitly both at the start and in Clear.
    Unknown = 8,
};

HALVO_ENUM(GameModeType, FinishTime, FoundChest, KillEnemy, DestroyDestractable, KillEnemySuperAttack,
           KillEnemyCloseCombat, KillEnemyRange, UseHelper, Unknown)

} // namespace Metagame::MetagameTablesData::GameTournament
