/*
 * Hands the choice to a LightCullingInstaller found on the object itself, without searching
 * children, and returns its answer unchanged, null included.
 */
#include "game/presentation/culling/BoundsStrategyLight.h"

#include "game/presentation/culling/LightCullingInstaller.h"
#include "platform/engine/SceneObject.h"

namespace GameCamera::FrustumGlue::BoundsStrategy {

std::unique_ptr<FrustumCulling::Core::IBoundsFactory>
BoundsStrategyLight::ChooseBounds(Engine::SceneObject& sceneObject) {
    auto* installer = sceneObject.GetComponent<LightCullingInstaller>();
    if (!installer)
        return nullptr;
    return installer->ChooseBoundsFactory();
}

} // namespace GameCamera::FrustumGlue::BoundsStrategy
