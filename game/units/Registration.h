#pragma once

namespace Game::Units {

// Registers the unit components (HealthController), with the physics components units are made of, for level and
// template files. Call once at start-up, before any scene loads; again is harmless.
void RegisterTypes();

} // namespace Game::Units
