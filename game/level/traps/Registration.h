#pragma once

namespace Game::Traps {

// Registers the traps, doors and door activator with Engine::ComponentRegistry, and the methods their scene
// events call, after the types of the libraries below. Calling it again does nothing.
void RegisterTypes();

} // namespace Game::Traps
