/*
 * Looks for a renderer on the object alone and not in its children, so a parent without its own
 * renderer gets no bounds factory.
 */
#include "game/presentation/culling/BoundsStrategyDefault.h"

#include "game/presentation/culling/RendererBounds.h"
#include "platform/engine/SceneObject.h"

namespace FrustumCulling::Strategy {

std::unique_ptr<Core::IBoundsFactory> BoundsStrategyDefault::ChooseBounds(Engine::SceneObject& sceneObject) {
    auto* renderer = sceneObject.GetComponent<Engine::Render::Renderer>();
    if (!renderer)
        return nullptr;
    return std::make_unique<RendererBoundsFactory>(renderer);
}

} // namespace FrustumCulling::Strategy
