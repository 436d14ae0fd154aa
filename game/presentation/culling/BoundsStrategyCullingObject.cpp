/*
 * Lets a component implementing ICullingObject, on the object or below it, name the renderer to
 * measure, which need not sit beside that component.
 */
#include "game/presentation/culling/BoundsStrategyCullingObject.h"

#include "game/presentation/culling/RendererBounds.h"
#include "game/shared/ICullingObject.h"
#include "platform/engine/SceneObject.h"

namespace GameCamera::FrustumGlue::BoundsStrategy {

std::unique_ptr<FrustumCulling::Core::IBoundsFactory>
BoundsStrategyCullingObject::ChooseBounds(Engine::SceneObject& sceneObject) {
    auto* cullingObject = sceneObject.GetComponentInChildren<ICullingObject>();
    if (!cullingObject)
        return nullptr;
    Engine::Render::Renderer* renderer = cullingObject->GetCullingRenderer();
    // A culling object may name no renderer; the object then gets no bounds from here, and further
    // culling objects are not tried.
    if (!renderer)
        return nullptr;
    return std::make_unique<FrustumCulling::RendererBoundsFactory>(renderer);
}

} // namespace GameCamera::FrustumGlue::BoundsStrategy
