#pragma once

namespace Engine::Terrain {

// Registers the terrain components with Engine::ComponentRegistry ("TerrainPath"), so that scene files and
// templates can hold terrains. Call once at start-up, before any scene loads; calling again does nothing.
void RegisterTerrainComponents();

} // namespace Engine::Terrain
