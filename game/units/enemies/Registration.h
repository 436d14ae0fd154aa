#pragma once

namespace Game::Units::Enemies {

// Registers the enemies' component and asset types for level and template files, and their behaviour-tree tasks
// and variable kinds for tree files, with the types of the libraries the enemies use (the hero, weapons, units,
// behaviour trees, skeletons, physics). Call once at start-up, before any scene loads; again is harmless.
void RegisterTypes();

} // namespace Game::Units::Enemies
