#pragma once

#include "game/presentation/culling/IBounds.h"

#include <memory>

namespace Engine {
class SceneObject;
}

namespace FrustumCulling::Strategy {

// Chooses how an object's extent is measured; none: the object is not culled.
class IBoundsStrategy {
public:
    virtual ~IBoundsStrategy() = default;
    virtual std::unique_ptr<Core::IBoundsFactory> ChooseBounds(Engine::SceneObject& sceneObject) = 0;
};

} // namespace FrustumCulling::Strategy
