/*
 * Flies particles to a target by rewriting their positions every frame. PlayWithParams restarts
 * the systems and launches Flight, which moves this object to the starting place, sets the texture
 * and calls Pull once a frame until the particle system stops playing. Registered activators are
 * told true before the systems start and false when Flight sees them end. _target and the
 * _particles buffer are shared between these steps.
 */
#include "ui/effects/MoveParticlesToTarget.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <span>

namespace UI::Effects {

void MoveParticlesToTarget::Awake() {
    // The texture changes with each flight, so it is set on a private copy; other users of the
    // source material keep theirs. Without a source material the renderer keeps its own and the
    // texture of a flight is not applied.
    if (_resourceMaterial)
        _resourceMaterialInstance = std::make_shared<Engine::Render::Material>(*_resourceMaterial);
    if (auto* system = _particleSystem.Get(); system && _resourceMaterialInstance)
        if (auto* renderer = system->sceneObject().GetComponent<Engine::Render::ParticleSystemRenderer>())
            renderer->SetMaterial(_resourceMaterialInstance);
    _audioSourceWrapper = GetComponent<UI::Metagame::Windows::MainWindow::IAudioSourceWrapper>();
}

void MoveParticlesToTarget::Start() {
    if (auto* system = _particleSystem.Get())
        _particles.resize(static_cast<std::size_t>(std::max(system->main().maxParticles, 0)));
}

void MoveParticlesToTarget::OnDestroy() {
    StopAllCoroutines();
}

void MoveParticlesToTarget::RegisterActivator(std::function<void(bool)> activator) {
    if (activator)
        _activator.push_back(std::move(activator));
}

void MoveParticlesToTarget::Activate(bool value) {
    // A copy: an activator may register another.
    const auto activators = _activator;
    for (const auto& activator : activators)
        activator(value);
}

void MoveParticlesToTarget::PlayWithParams(Engine::Transform& from, Engine::Transform& target,
                                           std::shared_ptr<Engine::Render::Texture2D> texture) {
    auto* system = _particleSystem.Get();
    if (!system) {
        Runtime::Log::Error("MoveParticlesToTarget " + name() + ": no particle system; set it in the editor");
        return;
    }
    Activate(true);
    // The previous flight must be gone before the new one starts, or two coroutines would pull the
    // same particles in one frame.
    StopAllCoroutines();
    system->Stop();
    if (auto* background = _backgroundParticleSystem.Get())
        background->Stop();
    system->Play();
    if (auto* background = _backgroundParticleSystem.Get())
        background->Play();
    if (auto* sound = _audioSourceWrapper.Get())
        sound->Play();
    _target = &target;
    StartCoroutine(Flight(&from, std::move(texture)));
}

Engine::Routine MoveParticlesToTarget::Flight(Engine::ObjectRef<Engine::Transform> from,
                                              std::shared_ptr<Engine::Render::Texture2D> texture) {
    const Engine::Vector3 home = transform().position();
    // If the starting object is gone, the flight begins from where this object stands.
    if (auto* start = from.Get())
        transform().SetPosition(start->position());
    if (_resourceMaterialInstance)
        _resourceMaterialInstance->SetMainTexture(std::move(texture));
    for (;;) {
        auto* system = _particleSystem.Get();
        // A destroyed system ends the flight just as a finished one does, so the activators are
        // still told false.
        if (!system || !system->isPlaying()) {
            Activate(false);
            transform().SetPosition(home);
            co_return;
        }
        Pull();
        co_await Engine::NextFrame{};
    }
}

void MoveParticlesToTarget::Pull() {
    auto* system = _particleSystem.Get();
    auto* target = _target.Get();
    if (!system || !target)
        return;
    // The limit may have grown since the buffer was sized, so it is checked on each pull. The
    // buffer grows but never shrinks, and a negative limit counts as zero.
    const auto needed = static_cast<std::size_t>(std::max(system->main().maxParticles, 0));
    if (_particles.size() < needed)
        _particles.resize(needed);
    const int count = system->GetParticles(_particles);
    const double lifetime = system->main().startLifetime.constant();
    const Engine::Vector3 goal = target->position();
    for (int i = 0; i < count; ++i) {
        Engine::Render::Particle& particle = _particles[static_cast<std::size_t>(i)];
        // Progress runs from 0 at birth to 1 at death: with a lifetime of 2 and 0.5 remaining it
        // is 0.75. A lifetime of zero counts as finished, which also avoids the division.
        const float progress = lifetime > 0.0 ? static_cast<float>(1.0 - particle.remainingLifetime / lifetime) : 1.0f;
        const float weight = std::clamp(_blendCurve.Evaluate(progress), 0.0f, 1.0f);
        // The weight is a share of the distance still left, so pulls add up over frames: with
        // weight 0.25, a goal at 8 and a particle at 0, it goes to 2, then to 3.5 if nothing else
        // moves it. Weight 1 puts it on the goal at once.
        particle.position = particle.position + (goal - particle.position) * weight;
    }
    // Only the first `count` entries were filled by this read; the rest of the buffer is stale and
    // must not be written back.
    system->SetParticles(std::span<const Engine::Render::Particle>(_particles.data(), static_cast<std::size_t>(count)));
}

} // namespace UI::Effects
