#pragma once

namespace Game::Units::Pets {

// Registers the pet component after the enemies' types. Calling it again does nothing.
void RegisterTypes();

} // namespace Game::Units::Pets
