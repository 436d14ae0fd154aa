/*
 * Drives a trap's marker, view and weapon from one coroutine. Init brings all three to rest,
 * StartDamaging launches Damage, and StopDamaging ends it. DestroyOutside bars later starts
 * through _canCreate until RepairOutside lifts the bar.
 */
#include "game/units/enemies/BossTrapWeapon.h"

#include "game/level/SpriteFade.h"

namespace Game::Units::Enemies::BossAttack {

namespace {

void SetAlpha(Engine::Render::SpriteRenderer* renderer, float alpha) {
    if (renderer)
        renderer->SetColor(renderer->color().WithAlpha(alpha));
}

} // namespace

void BossTrapWeapon::Awake() {
    // Half of _rateTime for each phase: at the default 0.5 the weapon is on for 0.25 s and off for
    // 0.25 s, one full cycle per 0.5 s.
    _waiterRateTime = Engine::WaitForSeconds{_rateTime * 0.5};
    _waiterStartDamageTime = Engine::WaitForSeconds{_startDamageTime};
}

void BossTrapWeapon::Init(std::shared_ptr<Units::ChangeHPInfo> changeHPInfo) {
    SetWeapon(false);
    if (Weapons::WeaponDamager* weapon = _weapon.Get())
        weapon->SetDamageInfo(std::move(changeHPInfo));
    // Running fades go first, or they would overwrite the alpha set at once below.
    _markerFade.Kill();
    _viewFade.Kill();
    SetAlpha(_marker.Get(), 0.0f);
    SetAlpha(_view.Get(), 0.0f);
}

void BossTrapWeapon::StartDamaging() {
    if (!_canCreate)
        return;
    // One routine per trap: a second start replaces the first rather than pulsing twice.
    StopCoroutine(_routine);
    _routine = StartCoroutine(Damage());
    _routineStarted = true;
}

void BossTrapWeapon::StopDamaging() {
    if (!_routineStarted)
        return;
    SetWeapon(false);
    StopCoroutine(_routine);
    Fade(_marker, _markerFade, 0.0f);
    Fade(_view, _viewFade, 0.0f);
}

void BossTrapWeapon::DestroyOutside() {
    _canCreate = false;
    StopDamaging();
}

Engine::Routine BossTrapWeapon::Damage() {
    Fade(_marker, _markerFade, 1.0f);
    co_await _waiterStartDamageTime;
    Fade(_marker, _markerFade, 0.0f);
    if (Engine::Render::ParticleSystem* effect = _effect.Get())
        effect->Play();
    Fade(_view, _viewFade, 1.0f);
    SetWeapon(true);
    // The first on-phase stands outside the loop, so the loop can begin by switching the weapon
    // off.
    co_await _waiterRateTime;
    while (true) {
        SetWeapon(false);
        co_await _waiterRateTime;
        SetWeapon(true);
        co_await _waiterRateTime;
    }
}

void BossTrapWeapon::SetWeapon(bool enable) {
    if (Weapons::WeaponDamager* weapon = _weapon.Get())
        weapon->SetEnable(enable);
}

void BossTrapWeapon::Fade(const Engine::ObjectRef<Engine::Render::SpriteRenderer>& renderer,
                          Engine::Tween::Handle& fade, float alpha) {
    fade.Kill();
    if (Engine::Render::SpriteRenderer* sprite = renderer.Get())
        fade = Game::Level::FadeSprite(*sprite, alpha, _switchTime);
}

} // namespace Game::Units::Enemies::BossAttack
