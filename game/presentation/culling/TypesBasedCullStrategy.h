#pragma once

#include "game/presentation/culling/IFrustumCullStrategy.h"

namespace Engine {
class Component;
}

namespace FrustumCulling::Strategy {

class CullStrategyConfig;

// Switches the components of the object and of its active children whose type, or a base of it, the configuration
// names: renderers through their draw flag, other components through their enabled flag, in component order.
class TypesBasedCullStrategy final : public IFrustumCullStrategy {
public:
    // Without a configuration nothing is switched.
    explicit TypesBasedCullStrategy(const CullStrategyConfig* config)
        : _config(config) {}
    std::vector<std::unique_ptr<Core::IEnableWrap>> ChooseCullComponents(Engine::SceneObject& sceneObject) override;

private:
    void Collect(const Engine::SceneObject& sceneObject, std::vector<std::unique_ptr<Core::IEnableWrap>>& wraps) const;
    bool IsCulled(const Engine::Component& component) const;

    const CullStrategyConfig* _config;
};

} // namespace FrustumCulling::Strategy
