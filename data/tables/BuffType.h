/*
 * Numbers the battle abilities that a helper's ability row can carry.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::PlayerHelpers {

// The battle ability of a player helper's ability row.
enum class BuffType : std::int32_t {
    // Zero, so a value-initialised BuffType is Unknown and not a real ability.
    Unknown = 0,
    BlockDamage = 1,
    ExchangeDamage = 2,
    HeavyAttacks = 3,
    PeaceEnemy = 4,
    PoisonWeapon = 5,
    VampireWeapon = 6,
    TrapBuff = 7,
    SwampBubble = 8,
    StoneLook = 9,
    BarbedDefense = 10,
    FireRing = 11,
    ChainLightning = 12,
    DrumOfTerror = 13,
    StrengthOak = 14,
    MurmanShell = 15,
    FireHail = 16,
};

// Repeats the enumerators by hand; a new ability has to be added here as well as in the enum.
HALVO_ENUM(BuffType, Unknown, BlockDamage, ExchangeDamage, HeavyAttacks, PeaceEnemy, PoisonWeapon, VampireWeapon,
           TrapBuff, SwampBubble, StoneLook, BarbedDefense, FireRing, ChainLightning, DrumOfTerror, StrengthOak,
           MurmanShell, FireHail)

} // namespace Metagame::MetagameTablesData::PlayerHelpers
