/*
 * Computes the particles' world box afresh from the live list on each call.
 */
#include "platform/render/ParticleSystemRenderer.h"

#include "platform/render/ParticleSystem.h"

#include <optional>

namespace Engine::Render {

Bounds ParticleSystemRenderer::bounds() const {
    const auto* system = GetComponent<ParticleSystem>();
    if (!system || system->particleCount() == 0)
        return Bounds(transform().position(), Engine::Vector3::zero());
    // Starts from the first particle's box; growing a default box instead could pull in space that
    // holds no particle.
    std::optional<Bounds> box;
    for (const Particle& particle : system->particles()) {
        const Bounds one(particle.position, Engine::Vector3::one() * particle.startSize);
        if (box)
            box->Encapsulate(one);
        else
            box = one;
    }
    return *box;
}

} // namespace Engine::Render
