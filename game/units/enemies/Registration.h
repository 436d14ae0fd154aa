#pragma once

namespace Game::Units::Enemies {

// Registers the enemies' component and asset types and the tree variable kinds their trees use, after those of
// the libraries below. Calling it again does nothing.
void RegisterTypes();

} // namespace Game::Units::Enemies
