/*
 * Names the kinds of mission with fixed integers and repeats the names in HALVO_ENUM, so a new
 * kind has to be added in both lists.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame {

enum class MissionType : std::int32_t {
    Story = 0,
    Raid = 1,
    BigRacingEvent = 2,
    HorseOnThroneEvent = 3,
    BogatyrTournament = 4,
    LookingForYouth = 5,
    Tournament_Mode_Racing = 6,
    Tournament_Mode_DefeatGuard = 7,
    Tournament_Mode_KillEnemy = 8,
    Tournament_Mode_Destroy = 9,
    Tournament_Mode_KillSuperAttack = 10,
    Tournament_Mode_KillMeleeEnemy = 11,
    Tournament_Mode_KillRangeEnemy = 12,
    Tournament_Mode_UseHelper = 13,
    StaelGoldGamumu = 14,
    LittleFancyKnyaz = 15,
    PupZemli = 16,
    // Equals the number of kinds above because they run from 0 to 16 without a gap. A new kind
    // takes 17 and moves this to 18.
    MissionTypeCount = 17,
};

HALVO_ENUM(MissionType, Story, Raid, BigRacingEvent, HorseOnThroneEvent, BogatyrTournament, LookingForYouth,
           Tournament_Mode_Racing, Tournament_Mode_DefeatGuard, Tournament_Mode_KillEnemy, Tournament_Mode_Destroy,
           Tournament_Mode_KillSuperAttack, Tournament_Mode_KillMeleeEnemy, Tournament_Mode_KillRangeEnemy,
           Tournament_Mode_UseHelper, StaelGoldGamumu, LittleFancyKnyaz, PupZemli, MissionTypeCount)

} // namespace Metagame
