#pragma once

#include "game/presentation/culling/BoundsStrategyBase.h"

namespace GameCamera::FrustumGlue::BoundsStrategy {

// For enemies: one box enclosing the renderer beside the first skeleton in the object or its children and the
// renderers an AdditionalRendererBounds beside that skeleton lists; none without a skeleton.
class BoundsStrategyEnemy : public FrustumCulling::Strategy::BoundsStrategyBase {
public:
    std::unique_ptr<FrustumCulling::Core::IBoundsFactory> ChooseBounds(Engine::SceneObject& sceneObject) override;

    HALVO_FIELDS_DERIVED(BoundsStrategyEnemy, FrustumCulling::Strategy::BoundsStrategyBase)
};

} // namespace GameCamera::FrustumGlue::BoundsStrategy
