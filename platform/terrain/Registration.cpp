/*
 * Makes the terrain path known by name along with the physics types, since a path adds a collider
 * to its object.
 */
#include "platform/terrain/Registration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/physics2d/Registration.h"
#include "platform/terrain/TerrainPath.h"

namespace Engine::Terrain {

void RegisterTypes() {
    Engine::Physics2D::RegisterTypes();
    Engine::ComponentRegistry::Register<TerrainPath>("TerrainPath");
}

} // namespace Engine::Terrain
