#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"

namespace Game::Units::Enemies::BossAttack {

// A marked strike for scene and animation events: after _fadeInMarkerTime the warning marker fades in, after
// _fadeOutMarkerTime more it fades out, and _strikeEffectTime later the strike effect plays. The three waits are
// made once, when the component is created. Times count game time.
class BossStrike : public Engine::Component {
public:
    // Restarts the strike from its first wait.
    void Apply();
    // Fades the marker out.
    void Cancel();

    HALVO_FIELDS(BossStrike, HALVO_FIELD(_marker, "_marker"), HALVO_FIELD(_strikeEffect, "_strikeEffect"),
                 HALVO_FIELD(_fadeInMarkerTime, "_fadeInMarkerTime"),
                 HALVO_FIELD(_fadeOutMarkerTime, "_fadeOutMarkerTime"),
                 HALVO_FIELD(_strikeEffectTime, "_strikeEffectTime"), HALVO_FIELD(_fadeTime, "_fadeTime"))

protected:
    void Awake() override;

private:
    Engine::Routine Strike();
    void FadeMarker(float alpha);

    Engine::ObjectRef<Engine::Render::SpriteRenderer> _marker;
    Engine::ObjectRef<Engine::Render::ParticleSystem> _strikeEffect;
    float _fadeInMarkerTime = 0.0f;
    float _fadeOutMarkerTime = 0.0f;
    float _strikeEffectTime = 0.0f;
    float _fadeTime = 0.2f;
    Engine::WaitForSeconds _waitFadeInMarker{0.0};
    Engine::WaitForSeconds _waitFadeOutMarker{0.0};
    Engine::WaitForSeconds _waitStrikeEffect{0.0};
    Engine::Coroutine _routine;
    Engine::Tween::Handle _markerFade;
};

} // namespace Game::Units::Enemies::BossAttack
