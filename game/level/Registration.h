#pragma once

namespace Game::Level {

// Registers the level objects with Engine::ComponentRegistry ("PlatformMover", "PlatformAttacher",
// "BeamStopCollider"), with the physics components they move and collide through, so that scene files can hold them.
// Calling again does nothing.
void RegisterTypes();

} // namespace Game::Level
