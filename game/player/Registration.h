#pragma once

namespace Game::Player {

// Registers the library's components (Player, PlayerController, PlayerSpawnPoint, the body driver PhysicsController
// and the hero's sensors) for level and template files, with the types of the libraries the hero uses (hooks, level
// objects, units, weapons, the battle's utilities, tables, physics, terrain, skeletons, render and UI).
// Call once at start-up, before any scene loads; again is harmless.
void RegisterTypes();

} // namespace Game::Player
