#pragma once

namespace Game::Player {

// Registers the library's components (Player, PlayerController, PlayerSpawnPoint) for level and template files.
// Call once at start-up, before any scene loads; again is harmless.
void RegisterTypes();

} // namespace Game::Player
