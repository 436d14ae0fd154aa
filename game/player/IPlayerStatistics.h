#pragma once

#include <cstdint>

namespace Game::Player {

// The mission's counters the hero writes. Implemented by the mission's PlayerStatistics record (mission flow).
class IPlayerStatistics {
public:
    virtual ~IPlayerStatistics() = default;
    // Roll targets met with the action button, and rolls made.
    virtual std::int32_t& PickRollCount() = 0;
    virtual std::int32_t& UseRollCount() = 0;
    // Potions drunk.
    virtual std::int32_t& UseHealCount() = 0;
    // The auto-attack switch was on at some time of the mission.
    virtual bool& UseAutoAttack() = 0;
    // Super attacks used.
    virtual std::int32_t& UseSuperAttackCount() = 0;

    // Damage taken and resurrections.
    virtual float& EnemyDamage() = 0;
    virtual float& TrapDamage() = 0;
    virtual float& FallDamage() = 0;
    virtual float& HelperDamage() = 0;
    virtual std::int32_t& UseReviveCount() = 0;
    // Bombs thrown; the fail window may give them back.
    virtual std::int32_t& UseBombCount() = 0;
    // The fail window gave used consumables back.
    virtual bool& RevertItems() = 0;
    // Player-helper uses.
    virtual std::int32_t& UsePlayerHelperCount() = 0;
};

} // namespace Game::Player
