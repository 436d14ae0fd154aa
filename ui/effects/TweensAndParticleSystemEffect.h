#pragma once

#include "ui/effects/ColorSetting.h"
#include "ui/effects/ColorType.h"

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"

#include "platform/engine/ColorJson.h"
#include <vector>

namespace UI::Effects {

// The particle burst and tweens that flash behind a changed text. The last one created is shared by every text.
class TweensAndParticleSystemEffect : public Engine::Component {
public:
    // How long a burst lasts unless the editor sets otherwise.
    static constexpr float DefaultTime = 0.4f;

    // The shared burst, or null when none was created (or it was destroyed).
    static TweensAndParticleSystemEffect* Instance();

    // Bursts behind `target` in the colour of `colorType`; a colour type without a setting does nothing.
    void Play(Engine::SceneObject& target, ColorType colorType);
    float GetTime() const { return _time; }
    // The colour of the burst's child systems and the end colour of its own colour over lifetime.
    void SetColor(Engine::Color color);

    // Editor values.
    void SetColorSettings(std::vector<ColorSetting> colorSettings) { _colorSettings = std::move(colorSettings); }
    void SetParticleSystem(Engine::Render::ParticleSystem* particleSystem) { _particleSystem = particleSystem; }
    void SetAnims(Engine::Transform* anims) { _anims = anims; }
    void SetTime(float time) { _time = time; }

    HALVO_FIELDS(TweensAndParticleSystemEffect, HALVO_FIELD(_colorSettings, "_colorSettings"),
                 HALVO_FIELD(_particleSystem, "_particleSystem"), HALVO_FIELD(_anims, "_anims"),
                 HALVO_FIELD(_time, "_time"))

protected:
    void Awake() override;

private:
    Engine::Routine Burst(Engine::ObjectRef<Engine::SceneObject> target);

    std::vector<ColorSetting> _colorSettings;
    Engine::ObjectRef<Engine::Render::ParticleSystem> _particleSystem;
    Engine::ObjectRef<Engine::Transform> _anims;
    float _time = DefaultTime;
    std::vector<Engine::Tween::Handle> _tweens;
};

} // namespace UI::Effects
