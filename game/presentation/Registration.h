#pragma once

namespace Game::Presentation {

// Registers the battle presentation's components (the HUD facade GUIController) for level and template files,
// with the types of the libraries they use (the hero's, the metagame UI's, tweens). Call once at start-up, before
// any scene loads; again is harmless.
void RegisterTypes();

} // namespace Game::Presentation
