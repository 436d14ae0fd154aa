/*
 * An animation event opens the collider for _timerHit seconds, and a coroutine closes it again,
 * while the action type switches between Hit and Charge in step. Awake finds the collector with
 * which Start registers this object.
 */
#include "game/level/traps/AxeDisableCollider.h"

#include "core/patterns/Services.h"

namespace Game::Traps {

AxeDisableCollider::AxeDisableCollider() {
    RegisterAnimationEvent("EnableCollider", &AxeDisableCollider::EnableCollider);
}

void AxeDisableCollider::Awake() {
    if (auto* locator = Halvo::Game::Patterns::Services::locator())
        _collector = locator->Locate<IObjectCollecter>();
}

void AxeDisableCollider::Start() {
    if (auto* collector = _collector.Get())
        collector->AddObjectToGameController(this);
}

void AxeDisableCollider::OnDestroy() {
    StopCoroutine(_phaseChange);
}

float AxeDisableCollider::GetActionDuration(RechareableActionType chainAxeActionType) {
    // Any type other than Hit gets the charge time.
    return chainAxeActionType == RechareableActionType::Hit ? _timerHit : _timerCharge;
}

Engine::Vector3 AxeDisableCollider::GetPosition() {
    return _profileTransform ? _profileTransform->position() : transform().position();
}

void AxeDisableCollider::EnableCollider() {
    // Stops the wait of an earlier event, which would otherwise close the collider during the new
    // hit. With _timerHit at 1 s and events at 0 and 0.6 s, it closes at 1.6 s, not at 1 s.
    StopCoroutine(_phaseChange);
    if (auto* collider = _collider.Get())
        collider->SetEnabled(true);
    _rechareableActionType = RechareableActionType::Hit;
    _phaseChange = StartCoroutine(DisableAfterHit());
}

Engine::Routine AxeDisableCollider::DisableAfterHit() {
    co_await Engine::WaitForSeconds{_timerHit};
    if (auto* collider = _collider.Get())
        collider->SetEnabled(false);
    _rechareableActionType = RechareableActionType::Charge;
}

} // namespace Game::Traps
