/*
 * Builds the bounds factory of a lit object from the light sources and renderers found in its
 * hierarchy.
 */
#include "game/presentation/culling/LightCullingInstaller.h"

#include "game/presentation/culling/ComplexBounds.h"
#include "game/presentation/culling/LightsBounds.h"
#include "game/presentation/culling/RendererBounds.h"
#include "platform/engine/SceneObject.h"

#include <vector>

namespace GameCamera::FrustumGlue {

std::unique_ptr<FrustumCulling::Core::IBoundsFactory> LightCullingInstaller::ChooseBoundsFactory() {
    std::vector<std::unique_ptr<FrustumCulling::Core::IBoundsFactory>> factories;
    // Two lights and one renderer give three factories, lights first, which end up inside one
    // ComplexBoundsFactory.
    for (HalvoLighting::Core::LightSourceBase* light : GetComponentsInChildren<HalvoLighting::Core::LightSourceBase>())
        factories.push_back(std::make_unique<Lights::LightsBoundsFactory>(light));
    for (Engine::Render::Renderer* renderer : GetComponentsInChildren<Engine::Render::Renderer>())
        factories.push_back(std::make_unique<FrustumCulling::RendererBoundsFactory>(renderer));
    // With nothing to measure the result is null, not an empty composite.
    if (factories.empty())
        return nullptr;
    // A single factory is moved out of the list and returned without the composite around it.
    if (factories.size() == 1)
        return std::move(factories.front());
    return std::make_unique<FrustumCulling::ComplexBoundsFactory>(std::move(factories));
}

} // namespace GameCamera::FrustumGlue
