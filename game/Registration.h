#pragma once

namespace Game::Mission {

// Registers the mission controller GameController, the reward effect GameRewardEffect and the pool keeper
// EffectsManager for level and template files, with the types of the libraries they use (the hero, the loading
// scene, animation). Call once at start-up, before any scene loads; again is harmless.
void RegisterTypes();

} // namespace Game::Mission
