#pragma once

namespace Game::Units::Weapons {

// Registers the weapon components (WeaponDamager, RangeWeaponDamager, PeriodicWeaponDamagerEnabler, BombWeapon)
// for level and template files, with the types of the libraries weapons use (units, projectiles, tables, behaviour
// trees, physics, render). Call once at start-up, before any scene loads; again is harmless.
void RegisterTypes();

} // namespace Game::Units::Weapons
