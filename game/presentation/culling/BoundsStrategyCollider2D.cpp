/*
 * Finds a collider first, then the renderer beside it, and hands that renderer to the factory, so
 * the box comes from what is drawn and not from the collider's shape.
 */
#include "game/presentation/culling/BoundsStrategyCollider2D.h"

#include "game/presentation/culling/RendererBounds.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Collider2D.h"

namespace GameCamera::FrustumGlue::BoundsStrategy {

std::unique_ptr<FrustumCulling::Core::IBoundsFactory>
BoundsStrategyCollider2D::ChooseBounds(Engine::SceneObject& sceneObject) {
    const auto* collider = sceneObject.GetComponentInChildren<Engine::Physics2D::Collider2D>();
    if (!collider)
        return nullptr;
    auto* renderer = collider->GetComponent<Engine::Render::Renderer>();
    // Only the first collider counts: one without a renderer ends the search even if a later child
    // has both.
    if (!renderer)
        return nullptr;
    return std::make_unique<FrustumCulling::RendererBoundsFactory>(renderer);
}

} // namespace GameCamera::FrustumGlue::BoundsStrategy
