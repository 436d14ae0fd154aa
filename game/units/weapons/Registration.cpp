#include "game/units/weapons/Registration.h"

#include "game/units/weapons/BombWeapon.h"
#include "game/units/weapons/PeriodicWeaponDamagerEnabler.h"
#include "game/units/weapons/RangeWeaponDamager.h"
#include "game/units/weapons/WeaponDamager.h"
#include "platform/engine/ComponentRegistry.h"

namespace Game::Units::Weapons {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<WeaponDamager>("WeaponDamager");
    Engine::ComponentRegistry::Register<RangeWeaponDamager>("RangeWeaponDamager");
    Engine::ComponentRegistry::Register<PeriodicWeaponDamagerEnabler>("PeriodicWeaponDamagerEnabler");
    Engine::ComponentRegistry::Register<BombWeapon>("BombWeapon");
}

} // namespace Game::Units::Weapons
