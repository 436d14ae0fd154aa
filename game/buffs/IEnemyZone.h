#pragma once

namespace Game::Buffs {

// A zone ability's trigger zone, which the ability clears at the end of each use. Implemented by
// WillOfTheShamanAbilityHelper and BasiliskAbilityHelper.
class IEnemyZone {
public:
    virtual ~IEnemyZone() = default;
    // Every enemy the zone affected returns to its default behaviour.
    virtual void ClearEnemies() = 0;
};

} // namespace Game::Buffs
