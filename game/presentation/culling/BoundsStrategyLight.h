#pragma once

#include "game/presentation/culling/BoundsStrategyBase.h"

namespace GameCamera::FrustumGlue::BoundsStrategy {

// For lit objects: what the LightCullingInstaller on the object itself chooses; none without one.
class BoundsStrategyLight : public FrustumCulling::Strategy::BoundsStrategyBase {
public:
    std::unique_ptr<FrustumCulling::Core::IBoundsFactory> ChooseBounds(Engine::SceneObject& sceneObject) override;

    HALVO_FIELDS_DERIVED(BoundsStrategyLight, FrustumCulling::Strategy::BoundsStrategyBase)
};

} // namespace GameCamera::FrustumGlue::BoundsStrategy
