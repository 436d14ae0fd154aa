#pragma once

#include "game/presentation/culling/IBoundsStrategy.h"

namespace FrustumCulling::Strategy {

class CullStrategyConfig;

// Chooses bounds from the object's own components, in their order: a FrustumCullingInstaller chooses for itself;
// otherwise the first configured strategy answering for a component's short type name decides, even when it finds
// nothing. No component matched: none.
class BoundsStrategy final : public IBoundsStrategy {
public:
    // Without a configuration nothing is chosen.
    explicit BoundsStrategy(const CullStrategyConfig* config)
        : _config(config) {}
    std::unique_ptr<Core::IBoundsFactory> ChooseBounds(Engine::SceneObject& sceneObject) override;

private:
    const CullStrategyConfig* _config;
};

} // namespace FrustumCulling::Strategy
