/*
 * Gathers in one call the type registrations that weapon components rely on, and adds the weapon
 * components themselves to the component registry.
 */
#include "game/units/weapons/Registration.h"

#include "data/tables/Registration.h"
#include "game/projectiles/Registration.h"
#include "game/units/Registration.h"
#include "game/units/weapons/BombWeapon.h"
#include "game/units/weapons/PeriodicWeaponDamagerEnabler.h"
#include "game/units/weapons/RangeWeaponDamager.h"
#include "game/units/weapons/WeaponDamager.h"
#include "platform/behaviour/Registration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/physics2d/Registration.h"
#include "platform/render/Registration.h"

namespace Game::Units::Weapons {

void RegisterTypes() {
    // The libraries' types are registered ahead of the weapon components, through each library's
    // own RegisterTypes.
    Engine::Behaviour::RegisterTypes();
    Metagame::MetagameTablesData::RegisterTypes();
    Game::Projectiles::RegisterTypes();
    Game::Units::RegisterTypes();
    Engine::Physics2D::RegisterTypes();
    Engine::Render::RegisterTypes();
    // The string is the name the component is registered under, separate from the C++ class name,
    // so renaming a class does not require changing it.
    Engine::ComponentRegistry::Register<WeaponDamager>("WeaponDamager");
    Engine::ComponentRegistry::Register<RangeWeaponDamager>("RangeWeaponDamager");
    Engine::ComponentRegistry::Register<PeriodicWeaponDamagerEnabler>("PeriodicWeaponDamagerEnabler");
    Engine::ComponentRegistry::Register<BombWeapon>("BombWeapon");
}

} // namespace Game::Units::Weapons
