/*
 * Gives each kind of reward a fixed number and a readable name, so that code handling rewards
 * shares one set of values.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Level {

// What a reward marker or a reward flight carries.
enum class RewardType : std::int32_t {
    // The values are written out, so a member added in the middle cannot silently shift the
    // numbers of the others.
    Enemy = 0,
    Destructible = 1,
    CommonChest = 2,
    UncommonChest = 3,
    RareChest = 4,
    EpicChest = 5,
    LegendaryChest = 6,
    Gold = 7,
    UseSupperAttackAltar = 8,
    UseSupperAttackAltar_NewHud = 9,
    EnemyWithPlayerHelperCharge = 10,
    // Values 11 to 16 are the tournament mode's own rewards.
    TournamentModeFoundChest = 11,
    TournamentModeKillEnemy = 12,
    TournamentModeDestroyDestractable = 13,
    TournamentModeKillEnemySuperAttack = 14,
    TournamentModeKillEnemyCloseCombat = 15,
    TournamentModeKillEnemyRange = 16,
};
// This list repeats the members by hand, so a new reward type has to be added here too.
HALVO_ENUM(RewardType, Enemy, Destructible, CommonChest, UncommonChest, RareChest, EpicChest, LegendaryChest, Gold,
           UseSupperAttackAltar, UseSupperAttackAltar_NewHud, EnemyWithPlayerHelperCharge, TournamentModeFoundChest,
           TournamentModeKillEnemy, TournamentModeDestroyDestractable, TournamentModeKillEnemySuperAttack,
           TournamentModeKillEnemyCloseCombat, TournamentModeKillEnemyRange)

} // namespace Game::Level
