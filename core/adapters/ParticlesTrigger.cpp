/*
 * Ties particle playback to the component's enabled state; the system is looked up at each switch,
 * and an object without one is skipped.
 */
#include "core/adapters/ParticlesTrigger.h"

#include "platform/render/ParticleSystem.h"

namespace Halvo::Core::AnimatorHelpers {

void ParticlesTrigger::OnEnable() {
    if (auto* particles = GetComponent<Engine::Render::ParticleSystem>())
        particles->Play();
}

void ParticlesTrigger::OnDisable() {
    if (auto* particles = GetComponent<Engine::Render::ParticleSystem>())
        particles->Stop();
}

} // namespace Halvo::Core::AnimatorHelpers
