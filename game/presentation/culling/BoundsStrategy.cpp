/*
 * Picks an object's bounds factory by walking its components once and asking, for each, the
 * installer it may be or else the configured strategies. The first match's result is returned as
 * it is, so a null from it ends the search.
 */
#include "game/presentation/culling/BoundsStrategy.h"

#include "game/presentation/culling/ComponentTypeNames.h"
#include "game/presentation/culling/CullStrategyConfig.h"
#include "game/presentation/culling/FrustumCullingInstaller.h"
#include "platform/engine/SceneObject.h"

namespace FrustumCulling::Strategy {

std::unique_ptr<Core::IBoundsFactory> BoundsStrategy::ChooseBounds(Engine::SceneObject& sceneObject) {
    for (Engine::Component* component : sceneObject.GetComponents<Engine::Component>()) {
        if (auto* installer = dynamic_cast<FrustumCullingInstaller*>(component))
            return installer->ChooseBounds(sceneObject);
        // Without a configuration the walk still goes on, since an installer may follow.
        if (!_config)
            continue;
        const std::string& typeName = ComponentTypeNames::ShortName(*component);
        // Component order outranks strategy order: an earlier component matched by the last
        // strategy wins over a later one matched by the first.
        for (const auto& strategy : _config->bounds)
            if (BoundsStrategyBase* found = strategy.Get(); found && found->AnswersFor(typeName))
                return found->ChooseBounds(sceneObject);
    }
    return nullptr;
}

} // namespace FrustumCulling::Strategy
