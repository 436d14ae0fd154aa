#pragma once

namespace Game::Level {

// Registers the level objects with Engine::ComponentRegistry ("PlatformMover", "PlatformAttacher",
// "BeamStopCollider", "LevelContext", "LevelFinish", "Reward", "RewardObject", "RewardSpawnPoint",
// "SuperAttackAltar", "Destructible") and the data asset "LevelModel", with the physics, health and drawing
// components they are built from, so that scene files can hold them; the capture sphere's AddEnemy and RemoveEnemy
// can be bound to a detection zone's events. Calling again does nothing.
void RegisterTypes();

} // namespace Game::Level
