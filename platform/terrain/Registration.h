#pragma once

namespace Engine::Terrain {

// Registers the terrain components with Engine::ComponentRegistry ("TerrainPath"), with the physics components
// terrains collide through, so that scene files and templates can hold terrains. Call it at start-up, before any
// scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Engine::Terrain
