#pragma once

namespace Game::Level {

// Registers the level objects with Engine::ComponentRegistry ("PlatformMover", "PlatformAttacher",
// "BeamStopCollider"), so that scene files can hold them. Calling again does nothing.
void RegisterTypes();

} // namespace Game::Level
