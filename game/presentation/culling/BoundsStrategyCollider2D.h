#pragma once

#include "game/presentation/culling/BoundsStrategyBase.h"

namespace GameCamera::FrustumGlue::BoundsStrategy {

// The box of the renderer on the object of the first 2-D collider in the object or its children; none without a
// collider or without a renderer beside it.
class BoundsStrategyCollider2D : public FrustumCulling::Strategy::BoundsStrategyBase {
public:
    std::unique_ptr<FrustumCulling::Core::IBoundsFactory> ChooseBounds(Engine::SceneObject& sceneObject) override;

    HALVO_FIELDS_DERIVED(BoundsStrategyCollider2D, FrustumCulling::Strategy::BoundsStrategyBase)
};

} // namespace GameCamera::FrustumGlue::BoundsStrategy
