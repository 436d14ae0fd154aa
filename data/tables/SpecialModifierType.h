/*
 * Names the effects a modifier cell can carry. SpecialModifierData::GetParam looks up the first
 * key of a cell among these names, so renaming a member also changes which authored cells can be
 * read.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::GameTournament {

// The effect of one cell of a special modifier row.
enum class SpecialModifierType : std::int32_t {
    // Also the initial effect of a SpecialModifierParamInfo before a cell is read into it.
    EnemyHp = 0,
    EnemyDmg = 1,
    PlayerDmg = 2,
    UseEnergy = 3,
    ChargeCount = 4,
    EnemySpdAttack = 5,
    EnemyWHDmg = 6,
    EnemyWTHDmg = 7,
    TrapDmg = 8,
    UseHelperHeal = 9,
    EnemyHpUp = 10,
    Heal = 11,
    SuperAttack = 12,
    BombDmg = 13,
    SuperAttackHeal = 14,
    TrapBuster = 15,
    RadiusDmg = 16,
    DestroyUpNextAttack = 17,
    EnemyHpChangeDmg = 18,
    EnemyHpDownDmg = 19,
    Unknown = 20,
};

// Repeats the members by hand, so a change to the enum has to be made here too.
HALVO_ENUM(SpecialModifierType, EnemyHp, EnemyDmg, PlayerDmg, UseEnergy, ChargeCount, EnemySpdAttack, EnemyWHDmg,
           EnemyWTHDmg, TrapDmg, UseHelperHeal, EnemyHpUp, Heal, SuperAttack, BombDmg, SuperAttackHeal, TrapBuster,
           RadiusDmg, DestroyUpNextAttack, EnemyHpChangeDmg, EnemyHpDownDmg, Unknown)

} // namespace Metagame::MetagameTablesData::GameTournament
