#pragma once

#include "ui/effects/IParticlesActivator.h"
#include "ui/metagame/IAudioSourceWrapper.h"

#include "platform/animation/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Record.h"

#include <functional>
#include <memory>
#include <vector>

namespace UI::Effects {

// Resources that fly as particles from one place to a target: every frame each live particle is pulled towards
// the target's current position by the blend curve at its life progress.
class MoveParticlesToTarget : public Engine::Component, public IParticlesActivator {
public:
    void RegisterActivator(std::function<void(bool)> activator) override;
    // Restarts both systems and the sound and flies particles showing `texture` from `from` to `target`.
    void PlayWithParams(Engine::Transform& from, Engine::Transform& target,
                        std::shared_ptr<Engine::Render::Texture2D> texture);

    // Editor values; the material is copied when the component is created.
    void SetParticleSystems(Engine::Render::ParticleSystem* particleSystem,
                            Engine::Render::ParticleSystem* backgroundParticleSystem) {
        _particleSystem = particleSystem;
        _backgroundParticleSystem = backgroundParticleSystem;
    }
    void SetBlendCurve(Engine::AnimationCurve blendCurve) { _blendCurve = std::move(blendCurve); }
    void SetResourceMaterial(std::shared_ptr<Engine::Render::Material> material) {
        _resourceMaterial = std::move(material);
    }

    HALVO_FIELDS(MoveParticlesToTarget, HALVO_FIELD(_target, "_target"),
                 HALVO_FIELD(_particleSystem, "_particleSystem"),
                 HALVO_FIELD(_backgroundParticleSystem, "_backgroundParticleSystem"),
                 HALVO_FIELD(_blendCurve, "_blendCurve"),
                 HALVO_FIELD(_audioSourceWrapper, "_audioSourceWrapper"),
                 HALVO_FIELD(_resourceMaterial, "_resourceMaterial"))

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Flight(Engine::ObjectRef<Engine::Transform> from,
                           std::shared_ptr<Engine::Render::Texture2D> texture);
    void Pull();
    void Activate(bool value);

    Engine::ObjectRef<Engine::Transform> _target;
    Engine::ObjectRef<Engine::Render::ParticleSystem> _particleSystem;
    Engine::ObjectRef<Engine::Render::ParticleSystem> _backgroundParticleSystem;
    Engine::AnimationCurve _blendCurve;
    std::shared_ptr<Engine::Render::Material> _resourceMaterial;
    std::vector<Engine::Render::Particle> _particles;
    std::shared_ptr<Engine::Render::Material> _resourceMaterialInstance;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::IAudioSourceWrapper> _audioSourceWrapper;
    std::vector<std::function<void(bool)>> _activator;
};

} // namespace UI::Effects
