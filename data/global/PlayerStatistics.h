#pragma once

#include "data/models/HeroType.h"
#include "data/tables/MissionType.h"
#include "platform/runtime/DateTime.h"

#include <cstdint>
#include <string>

namespace Game::Statistics {

// The counters of one mission: the hero and the modes count during the battle, the mission controller fills the
// mission's ids at the win and hands the record to the quest and tournament statistics.
class PlayerStatistics {
public:
    std::string MissionID;
    std::string LevelID;
    Metagame::HeroType HeroType{};
    Metagame::MissionType MissionType{};
    // Super attacks picked up at altars.
    std::int32_t PickSuperAttackCount = 0;
    std::int32_t UseSuperAttackCount = 0;
    std::int32_t UsePlayerHelperCount = 0;
    std::int32_t UseBombCount = 0;
    std::int32_t UseHealCount = 0;
    std::int32_t UseReviveCount = 0;
    // Health lost, by cause.
    float EnemyDamage = 0.0f;
    float TrapDamage = 0.0f;
    float FallDamage = 0.0f;
    float HelperDamage = 0.0f;
    // The game clock's time of the last Clear.
    Runtime::DateTime StartDateTime;
    // The auto-attack switch was on at some time of the mission.
    bool UseAutoAttack = false;
    // Roll targets met with the action button, and rolls made.
    std::int32_t PickRollCount = 0;
    std::int32_t UseRollCount = 0;
    std::int32_t EnemyKilledCount = 0;
    // The fail window gave spent potions or bombs back.
    bool RevertItems = false;
    // Gold of the win window's advert bonus.
    std::int32_t BonusGold = 0;

    // Starts a mission's count: everything back to zero, the hero Unknown and StartDateTime the game clock's now;
    // LevelID stays.
    void Clear();
};

} // namespace Game::Statistics
