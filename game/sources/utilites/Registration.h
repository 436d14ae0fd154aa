#pragma once

namespace Assets::Sources::Game::Utilites {

// Registers the battle's shared widgets for scene and template files, with the render types they draw with.
// Call it once at start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Assets::Sources::Game::Utilites
