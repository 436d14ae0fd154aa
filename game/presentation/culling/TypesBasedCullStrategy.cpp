/*
 * Picks the components that culling switches by comparing their types with the names in the
 * configuration. ChooseCullComponents starts at the given object, Collect descends through its
 * active children, and IsCulled decides for each component. The wraps come out parent first, then
 * child by child in transform order.
 */
#include "game/presentation/culling/TypesBasedCullStrategy.h"

#include "game/presentation/culling/ComponentTypeNames.h"
#include "game/presentation/culling/CullStrategyConfig.h"
#include "game/presentation/culling/EnableWrapBehaviour.h"
#include "game/presentation/culling/EnableWrapRenderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace FrustumCulling::Strategy {

std::vector<std::unique_ptr<Core::IEnableWrap>>
TypesBasedCullStrategy::ChooseCullComponents(Engine::SceneObject& sceneObject) {
    std::vector<std::unique_ptr<Core::IEnableWrap>> wraps;
    // Without a configuration the list stays empty, and IsCulled can rely on _config being set.
    if (_config)
        Collect(sceneObject, wraps);
    return wraps;
}

void TypesBasedCullStrategy::Collect(const Engine::SceneObject& sceneObject,
                                     std::vector<std::unique_ptr<Core::IEnableWrap>>& wraps) const {
    for (Engine::Component* component : sceneObject.GetComponents<Engine::Component>()) {
        // The transform has no enabled flag to switch.
        if (dynamic_cast<Engine::Transform*>(component) || !IsCulled(*component))
            continue;
        // A renderer is a component too, so it has to be recognised before the general case or it
        // would get the behaviour wrap.
        if (auto* renderer = dynamic_cast<Engine::Render::Renderer*>(component))
            wraps.push_back(std::make_unique<Wraps::EnableWrapRenderer>(renderer));
        else
            wraps.push_back(std::make_unique<Internal::EnableWrapBehaviour>(component));
    }
    const Engine::Transform& transform = sceneObject.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        const Engine::SceneObject& child = transform.GetChild(i)->sceneObject();
        // An inactive child is skipped with everything beneath it, even where its own children are
        // marked active. The object passed in at the top is not checked.
        if (child.activeSelf())
            Collect(child, wraps);
    }
}

bool TypesBasedCullStrategy::IsCulled(const Engine::Component& component) const {
    // The first match ends the search, so a component matching two names is still wrapped once. An
    // empty name list selects nothing.
    for (const std::string& name : _config->cullTypeNames)
        if (ComponentTypeNames::IsOfType(component, name))
            return true;
    return false;
}

} // namespace FrustumCulling::Strategy
