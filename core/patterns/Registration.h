#pragma once

namespace Halvo::Game::Patterns {

// Registers the scene's service registry and event bus components (Services, EventBusComponent), with the types of
// the libraries below. Call it once at start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Halvo::Game::Patterns
