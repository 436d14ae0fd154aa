/*
 * Runs one timed strike as a coroutine: Apply replaces the running routine, and Strike walks
 * through the three waits, fading the marker in and out before it plays the effect.
 */
#include "game/units/enemies/BossStrike.h"

#include "game/level/SpriteFade.h"

namespace Game::Units::Enemies::BossAttack {

void BossStrike::Awake() {
    _waitFadeInMarker = Engine::WaitForSeconds{_fadeInMarkerTime};
    _waitFadeOutMarker = Engine::WaitForSeconds{_fadeOutMarkerTime};
    _waitStrikeEffect = Engine::WaitForSeconds{_strikeEffectTime};
}

void BossStrike::Apply() {
    StopCoroutine(_routine);
    _routine = StartCoroutine(Strike());
}

void BossStrike::Cancel() {
    FadeMarker(0.0f);
}

Engine::Routine BossStrike::Strike() {
    co_await _waitFadeInMarker;
    FadeMarker(1.0f);
    co_await _waitFadeOutMarker;
    FadeMarker(0.0f);
    co_await _waitStrikeEffect;
    if (Engine::Render::ParticleSystem* effect = _strikeEffect.Get())
        effect->Play();
}

void BossStrike::FadeMarker(float alpha) {
    // One handle serves both fades, so the running one is ended first; two tweens would otherwise
    // write the same alpha.
    _markerFade.Kill();
    if (Engine::Render::SpriteRenderer* marker = _marker.Get())
        _markerFade = Game::Level::FadeSprite(*marker, alpha, _fadeTime);
}

} // namespace Game::Units::Enemies::BossAttack
