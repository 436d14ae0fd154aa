#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IMaterialGetter.h"

namespace Engine::UI {

// A particle system shown on a canvas. It draws with its own material when it has one, else with the particle
// system's renderer's, and hands that material to whoever animates it (texture scrolling).
class UIParticle final : public Graphic, public IMaterialGetter {
public:
    Engine::Render::ParticleSystem* particleSystem() const { return _particleSystem.Get(); }
    void SetParticleSystem(Engine::Render::ParticleSystem* system) { _particleSystem = system; }

    std::shared_ptr<Engine::Render::Material> GetMaterial() override;

    HALVO_FIELDS_DERIVED(UIParticle, Graphic, HALVO_FIELD(_particleSystem, "particleSystem"),
                         HALVO_FIELD(_ownMaterial, "material"))

private:
    Engine::ObjectRef<Engine::Render::ParticleSystem> _particleSystem;
    std::shared_ptr<Engine::Render::Material> _ownMaterial;
};

} // namespace Engine::UI
