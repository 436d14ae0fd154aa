/*
 * Gives a light its starting state; the mesh and box set here last until the first UpdateMesh
 * replaces them.
 */
#include "game/presentation/lighting/LightSourceBase.h"

#include "platform/engine/Transform.h"

namespace HalvoLighting::Core {

void LightSourceBase::Init() {
    _lightMesh = LightMesh(0);
    _transformComponent = &transform();
    const Engine::Vector3 half{0.5f, 0.5f, 0.5f};
    _boundsMin = transform().position() - half;
    _boundsMax = transform().position() + half;
}

} // namespace HalvoLighting::Core
