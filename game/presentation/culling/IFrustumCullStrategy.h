#pragma once

#include "game/presentation/culling/IEnableWrap.h"

#include <memory>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace FrustumCulling::Strategy {

// Chooses which components of an object culling switches; none: the object is not culled.
class IFrustumCullStrategy {
public:
    virtual ~IFrustumCullStrategy() = default;
    virtual std::vector<std::unique_ptr<Core::IEnableWrap>> ChooseCullComponents(Engine::SceneObject& sceneObject) = 0;
};

} // namespace FrustumCulling::Strategy
