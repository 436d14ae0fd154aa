#pragma once

namespace Game::Player {

// Registers the library's components (Player, PlayerController, PlayerSpawnPoint, the body driver PhysicsController
// and the hero's sensors) for level and template files.
// Call once at start-up, before any scene loads; again is harmless.
void RegisterTypes();

} // namespace Game::Player
