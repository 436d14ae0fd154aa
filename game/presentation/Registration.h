#pragma once

namespace Game::Presentation {

// Registers the battle presentation's component and asset types, after those of the libraries below it. Call it at
// start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Game::Presentation
