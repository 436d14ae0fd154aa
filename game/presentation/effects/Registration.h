#pragma once

namespace Game::Presentation::Effects {

// Registers the post effects, the settings-driven scene switches and the colour baking tools, after the types of
// the libraries below. Calling it again does nothing.
void RegisterTypes();

} // namespace Game::Presentation::Effects
