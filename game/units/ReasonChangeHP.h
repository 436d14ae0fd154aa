#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Units {

// Why a unit's health changes. Trap is the only reason that raises the received-trap-damage flag; Debug marks
// the kills of HealthController::Kill and PreKill.
enum class ReasonChangeHP : std::int32_t {
    Unknown = 0,
    Player = 1,
    Fall = 2,
    Enemy = 3,
    Trap = 4,
    Heal = 5,
    BuffHeal = 6,
    Debug = 7,
    EnemyHelper = 8,
    Vampire = 9,
    PoisonDebuff = 10,
    UseSuperAttack = 11,
    UsePlayerHelper = 12,
    ShockDebuff = 13,
    SolarDamage = 14,
};
HALVO_ENUM(ReasonChangeHP, Unknown, Player, Fall, Enemy, Trap, Heal, BuffHeal, Debug, EnemyHelper, Vampire,
           PoisonDebuff, UseSuperAttack, UsePlayerHelper, ShockDebuff, SolarDamage)

} // namespace Game::Units
