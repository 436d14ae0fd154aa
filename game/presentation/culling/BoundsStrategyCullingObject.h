#pragma once

#include "game/presentation/culling/BoundsStrategyBase.h"

namespace GameCamera::FrustumGlue::BoundsStrategy {

// The box of the renderer the first culling object in the object or its children names; none without one.
class BoundsStrategyCullingObject : public FrustumCulling::Strategy::BoundsStrategyBase {
public:
    std::unique_ptr<FrustumCulling::Core::IBoundsFactory> ChooseBounds(Engine::SceneObject& sceneObject) override;

    HALVO_FIELDS_DERIVED(BoundsStrategyCullingObject, FrustumCulling::Strategy::BoundsStrategyBase)
};

} // namespace GameCamera::FrustumGlue::BoundsStrategy
