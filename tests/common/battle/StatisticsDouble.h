/*
 * Backs the hero's statistics interface with public fields. Each accessor returns a reference to
 * its field, so code that writes through the interface changes the same variable that a test reads
 * or presets.
 */
#pragma once

#include "game/player/IPlayerStatistics.h"

#include <cstdint>

namespace Halvo::Testing {

// The mission's statistics of the hero, as plain counters a test reads.
class StatisticsDouble : public ::Game::Player::IPlayerStatistics {
public:
    // The reference points into this object, so it must not be used after the double is gone. For
    // example, ++PickRollCount() takes pickRoll from 0 to 1.
    std::int32_t& PickRollCount() override { return pickRoll; }
    std::int32_t& UseRollCount() override { return useRoll; }
    std::int32_t& UseHealCount() override { return useHeal; }
    bool& UseAutoAttack() override { return useAutoAttack; }
    std::int32_t& UseSuperAttackCount() override { return useSuperAttack; }
    float& EnemyDamage() override { return enemyDamage; }
    float& TrapDamage() override { return trapDamage; }
    float& FallDamage() override { return fallDamage; }
    float& HelperDamage() override { return helperDamage; }
    std::int32_t& UseReviveCount() override { return useRevive; }
    std::int32_t& UseBombCount() override { return useBomb; }
    bool& RevertItems() override { return revertItems; }
    // Totals start at zero and nothing here resets them, so they add up for as long as the double
    // lives.
    float enemyDamage = 0.0f;
    float trapDamage = 0.0f;
    float fallDamage = 0.0f;
    float helperDamage = 0.0f;
    std::int32_t useRevive = 0;
    std::int32_t useBomb = 0;
    bool revertItems = false;
    // Consumables.
    std::int32_t& UsePlayerHelperCount() override { return usePlayerHelper; }
    std::int32_t usePlayerHelper = 0;
    std::int32_t pickRoll = 0;
    bool useAutoAttack = false;
    std::int32_t useSuperAttack = 0;
    std::int32_t useRoll = 0;
    std::int32_t useHeal = 0;
};

} // namespace Halvo::Testing
