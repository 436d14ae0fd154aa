#pragma once

namespace Game::Units::Weapons {

// Registers the weapon components (WeaponDamager, RangeWeaponDamager, PeriodicWeaponDamagerEnabler) for level
// and template files. Call once at start-up, before any scene loads; again is harmless.
void RegisterTypes();

} // namespace Game::Units::Weapons
