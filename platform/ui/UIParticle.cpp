/*
 * Chooses the material by falling back in order: the graphic's material(), the one held in
 * _ownMaterial, then that of the renderer beside the particle system, or null when there is none.
 */
#include "platform/ui/UIParticle.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"

namespace Engine::UI {

std::shared_ptr<Engine::Render::Material> UIParticle::GetMaterial() {
    if (material())
        return material();
    if (_ownMaterial)
        return _ownMaterial;
    Engine::Render::ParticleSystem* system = _particleSystem.Get();
    if (!system)
        return nullptr;
    auto* renderer = system->sceneObject().GetComponent<Engine::Render::ParticleSystemRenderer>();
    return renderer ? renderer->material() : nullptr;
}

} // namespace Engine::UI
