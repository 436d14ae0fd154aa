/*
 * Sets up a scene with one TweensAndParticleSystemEffect and two labels, for tests that burst
 * particles behind a text. Tween, systems and effect are put together under one root between
 * Asleep and Wake, and the closing tick gives the scene a frame before a test begins. At rest the
 * particles hang under that root, so a test can tell from their parent whether a burst is away or
 * at home.
 */
#pragma once

#include "ui/effects/TweensAndParticleSystemEffect.h"

#include "EffectsTestSupport.h"

#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Text.h"

namespace EffectsTest {

// The shared burst: a root system with an active and an inactive child system under the tween root, whose one
// tween animation scales its target to 1.5; and a row of two labels to burst behind.
class BurstFixture : public EffectsTest {
protected:
    BurstFixture() {
        auto* anims = Asleep("anims");
        Engine::Tween::TweenAnimationSettings settings;
        settings.kind = Engine::Tween::TweenAnimationKind::Scale;
        settings.endValue = {1.5f, 1.5f, 1.5f};
        settings.duration = 0.2;
        // Neither the tween nor the systems start by themselves, so whatever plays was started by
        // the effect.
        settings.autoPlay = false;
        scale = anims->AddComponent<Engine::Tween::TweenAnimation>(settings);
        particles = System("particles", anims);
        // Sparks and smoke are children of the particles, not of the root, so they move along when
        // the particles get another parent.
        sparks = System("sparks", &particles->sceneObject());
        smoke = System("smoke", &particles->sceneObject());
        // Lets tests see how a burst treats a child system that is switched off.
        smoke->sceneObject().SetActive(false);
        burst = anims->AddComponent<UI::Effects::TweensAndParticleSystemEffect>();
        burst->SetParticleSystem(particles);
        burst->SetAnims(&anims->transform());
        burst->SetColorSettings({{UI::Effects::ColorType::Blue, Engine::Color{0.0f, 0.0f, 1.0f, 1.0f}}});
        Wake(anims);

        auto* row = Engine::SceneObject::Create("row");
        first = Engine::SceneObject::Create("first", row)->AddComponent<Engine::UI::Text>();
        second = Engine::SceneObject::Create("second", row)->AddComponent<Engine::UI::Text>();
        scenario.Tick();
    }

    // Makes a system that emits 5 particles at time 0 and none after that. They live 0.3 seconds,
    // so the system has run out 0.3 seconds after it starts, a little later than the 0.2 second
    // tween.
    static Engine::Render::ParticleSystem* System(const char* name, Engine::SceneObject* parent) {
        auto* system = Engine::SceneObject::Create(name, parent)->AddComponent<Engine::Render::ParticleSystem>();
        system->main().playOnAwake = false;
        // One puff that outlives no burst.
        system->main().loop = false;
        system->main().duration = 0.3;
        system->main().startLifetime = 0.3;
        system->emission().rateOverTime = 0.0;
        system->emission().bursts = {{0.0, 5}};
        return system;
    }
    // The tween sits on the root itself, so its transform is the parent the particles have at
    // rest.
    Engine::Transform& Home() const { return scale->transform(); }

    Engine::Tween::TweenAnimation* scale = nullptr;
    Engine::Render::ParticleSystem* particles = nullptr;
    Engine::Render::ParticleSystem* sparks = nullptr;
    Engine::Render::ParticleSystem* smoke = nullptr;
    UI::Effects::TweensAndParticleSystemEffect* burst = nullptr;
    Engine::UI::Text* first = nullptr;
    Engine::UI::Text* second = nullptr;
};

} // namespace EffectsTest
