#include "game/presentation/lighting/LightSourceBase.h"

#include "platform/engine/Transform.h"

namespace HalvoLighting::Core {

void LightSourceBase::Init() {
    _lightMesh = LightMesh(0);
    _transformComponent = &transform();
    _bounds = Engine::Bounds(transform().position(), Engine::Vector3::one());
}

} // namespace HalvoLighting::Core
