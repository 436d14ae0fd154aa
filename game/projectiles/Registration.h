#pragma once

namespace Game::Projectiles {

// Registers Projectile for level and template files (pools copy projectiles through the registry), with the unit,
// pool, physics and render types projectiles use. Call once at start-up, before any scene loads; again is harmless.
void RegisterTypes();

} // namespace Game::Projectiles
