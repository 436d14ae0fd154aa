#pragma once

#include "game/presentation/culling/BoundsStrategyBase.h"

namespace FrustumCulling::Strategy {

// The box of the renderer on the object itself; none without one.
class BoundsStrategyDefault : public BoundsStrategyBase {
public:
    std::unique_ptr<Core::IBoundsFactory> ChooseBounds(Engine::SceneObject& sceneObject) override;

    HALVO_FIELDS_DERIVED(BoundsStrategyDefault, BoundsStrategyBase)
};

} // namespace FrustumCulling::Strategy
