/*
 * Collects one factory for the renderer beside the skeleton and one for each live extra renderer,
 * then wraps them all in a ComplexBoundsFactory. Both lookups start from the skeleton's object,
 * which may be a child of the enemy's root.
 */
#include "game/presentation/culling/BoundsStrategyEnemy.h"

#include "game/presentation/culling/AdditionalRendererBounds.h"
#include "game/presentation/culling/ComplexBounds.h"
#include "game/presentation/culling/RendererBounds.h"
#include "platform/engine/SceneObject.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace GameCamera::FrustumGlue::BoundsStrategy {

std::unique_ptr<FrustumCulling::Core::IBoundsFactory>
BoundsStrategyEnemy::ChooseBounds(Engine::SceneObject& sceneObject) {
    const auto* skeleton = sceneObject.GetComponentInChildren<Engine::Skeleton::SkeletonAnimation>();
    if (!skeleton)
        return nullptr;
    std::vector<std::unique_ptr<FrustumCulling::Core::IBoundsFactory>> factories;
    if (auto* renderer = skeleton->GetComponent<Engine::Render::Renderer>())
        factories.push_back(std::make_unique<FrustumCulling::RendererBoundsFactory>(renderer));
    // Either source alone is enough: with no renderer beside the skeleton and two live extras, the
    // list holds two factories and the box encloses just those two.
    if (const auto* additional = skeleton->GetComponent<AdditionalRendererBounds>())
        for (const auto& renderer : additional->GetBoundsRenderers())
            if (Engine::Render::Renderer* live = renderer.Get())
                factories.push_back(std::make_unique<FrustumCulling::RendererBoundsFactory>(live));
    // A skeleton with nothing drawn beside it has no box to measure.
    if (factories.empty())
        return nullptr;
    // Even a single factory is wrapped, so the caller gets the same kind of bounds either way.
    return std::make_unique<FrustumCulling::ComplexBoundsFactory>(std::move(factories));
}

} // namespace GameCamera::FrustumGlue::BoundsStrategy
