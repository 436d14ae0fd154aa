/*
 * Registers the path component by name and nothing else; the physics types are not registered
 * here.
 */
#include "platform/terrain/TerrainComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/terrain/TerrainPath.h"

namespace Engine::Terrain {

void RegisterTerrainComponents() {
    Engine::ComponentRegistry::Register<TerrainPath>("TerrainPath");
}

} // namespace Engine::Terrain
