#pragma once

#include "data/tables/EnemyHelperData.h"
#include "game/projectiles/Projectile.h"
#include "game/units/enemies/IOwnerInfo.h"

#include <functional>

namespace Game {
class GameModifiers;
}

namespace Game::Units::Enemies {

// What a spawn point and the modes use of an enemy's pet, a component at the root of the pet template
// (implemented by the pets' PetController).
class IEnemyPet {
public:
    // A projectile of the given template ready to fire, or null.
    using ProjectileSpawner = std::function<Projectiles::Projectile*(Projectiles::Projectile&)>;

    virtual ~IEnemyPet() = default;
    // Its owner, its row of the enemy-helper table (null when the table has none) and where its shots come from;
    // the shots per second follow the row's attack rate.
    virtual void Init(ProjectileSpawner projectileSpawner, Pets::IOwnerInfo& ownerInfo,
                      const Metagame::MetagameTablesData::EnemyHelperData* enemyHelperData) = 0;
    // The mission's multipliers, from the mode, before the pet's object is announced.
    virtual void SetModifierData(const Game::GameModifiers& gameModifiers) = 0;
};

} // namespace Game::Units::Enemies
